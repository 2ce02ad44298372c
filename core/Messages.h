#pragma once
// What the time-log data needs from the desktop: message boxes and the
// session description dialog. The shell provides the real one; tests script it.

#include <string>
#include <vector>

namespace hb {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Exclamation, Information, Question, Stop };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
    std::string text;
    std::string caption; // empty: the application's name "HOURBOOK" is shown
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

// Memory ran out: "Out of memory.", caption "FYI", exclamation icon.
inline Message OutOfMemoryMessage()
{
    return {"Out of memory.", "FYI", MessageButtons::Ok, MessageIcon::Exclamation};
}

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual MessageAnswer ShowMessage(const Message& message) = 0;
};

// Keeps every message shown through it, in order, and passes it on to
// another sink when given one; without one, answers OK.
class KeptMessages : public MessageSink {
public:
    explicit KeptMessages(MessageSink* passOn = nullptr) : m_passOn(passOn) {}
    MessageAnswer ShowMessage(const Message& message) override
    {
        kept.push_back(message);
        return m_passOn ? m_passOn->ShowMessage(message) : MessageAnswer::Ok;
    }

    std::vector<Message> kept;

private:
    MessageSink* m_passOn;
};

class UserPrompts : public MessageSink {
public:
    // Shows the session description dialog with the given text; true and the
    // typed text when it ends with OK, false otherwise.
    virtual bool AskSessionDescription(std::string& description) = 0;
};

} // namespace hb
