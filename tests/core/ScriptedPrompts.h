#pragma once
// A UserPrompts for tests: records every message and description request and
// answers them from queues set up by the test.

#include "core/Messages.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace hb::test {

class ScriptedPrompts : public UserPrompts {
public:
    std::vector<Message> messages;
    std::deque<MessageAnswer> answers;                       // default: Ok
    std::deque<std::optional<std::string>> descriptions;     // nullopt: Cancel
    std::vector<std::string> descriptionsShown;              // text each dialog opened with

    MessageAnswer ShowMessage(const Message& message) override
    {
        messages.push_back(message);
        if (answers.empty())
            return MessageAnswer::Ok;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }

    bool AskSessionDescription(std::string& description) override
    {
        descriptionsShown.push_back(description);
        if (descriptions.empty())
            return true;
        const std::optional<std::string> answer = descriptions.front();
        descriptions.pop_front();
        if (!answer)
            return false;
        description = *answer;
        return true;
    }
};

} // namespace hb::test
