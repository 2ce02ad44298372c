#pragma once
// A MessageSink for benchmarks: answers OK and counts what it was shown.

#include "core/Messages.h"

namespace hb::bench {

class CountingSink : public MessageSink {
public:
    MessageAnswer ShowMessage(const Message&) override
    {
        ++shown;
        return MessageAnswer::Ok;
    }
    int shown = 0;
};

} // namespace hb::bench
