#pragma once
// Names and descriptions are byte strings: UTF-8 as this program writes them,
// or single-byte Windows-1252 text from files written on older systems. These
// helpers count and cut such text by characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace hb {

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The first maxChars characters of the text: code points when it is UTF-8,
// bytes otherwise. Never cuts inside a character.
std::string LimitToCharacters(std::string_view text, std::size_t maxChars);

} // namespace hb
