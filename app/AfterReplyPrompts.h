#pragma once
// The window's prompts while it runs a command that came over the bus: the
// caller waits for the answer, so nothing may wait for the user. A message
// is shown once the event loop runs again, after the answer has gone out; a
// question gets its cautious answer (No, or Cancel) at once, and no
// description is asked for.

#include "core/Messages.h"

#include <QObject>

namespace hb {

class AfterReplyPrompts : public QObject, public UserPrompts {
public:
    explicit AfterReplyPrompts(UserPrompts& shown) : m_shown(shown) {}

    MessageAnswer ShowMessage(const Message& message) override;
    bool AskSessionDescription(std::string& description) override;

private:
    UserPrompts& m_shown;
};

} // namespace hb
