/*
 * Answers each prompt at once without waiting for the user: questions get No or Cancel, and a
 * message with only an Ok button goes to the wrapped prompts on a later event-loop turn.
 */
#include "AfterReplyPrompts.h"

#include <QTimer>

namespace hb {

MessageAnswer AfterReplyPrompts::ShowMessage(const Message& message)
{
    switch (message.buttons) {
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
    case MessageButtons::Ok: break;
    }
    // The message is captured by value because the caller's Message is gone by the time the
    // zero-delay timer fires.
    QTimer::singleShot(0, this, [this, message] { m_shown.ShowMessage(message); });
    return MessageAnswer::Ok;
}

bool AfterReplyPrompts::AskSessionDescription(std::string&)
{
    return false;
}

} // namespace hb
