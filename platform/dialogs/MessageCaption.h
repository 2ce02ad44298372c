#pragma once
// The caption a message box shows: its own, or the program's name.

#include "core/Messages.h"

#include <string_view>

namespace hb {

inline constexpr std::string_view kDefaultCaption = "HOURBOOK";

inline std::string_view CaptionShown(const Message& message)
{
    return message.caption.empty() ? kDefaultCaption : std::string_view(message.caption);
}

} // namespace hb
