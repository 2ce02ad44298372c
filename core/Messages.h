#pragma once
// What the time-log data needs from the desktop: message boxes and the
// session description dialog. The shell provides the real one; tests script it.

#include <string>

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

class UserPrompts : public MessageSink {
public:
    // Shows the session description dialog with the given text; true and the
    // typed text when it ends with OK, false otherwise.
    virtual bool AskSessionDescription(std::string& description) = 0;
};

} // namespace hb
