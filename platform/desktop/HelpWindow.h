#pragma once
// The help window: the program's help pages, compiled in, opened at the index
// or at a numbered topic. It is a top-level window of its own, so that it
// stays usable while a dialog is open; Escape closes it.

#include <QTextBrowser>

namespace hb {

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    HelpWindow();

    void ShowContext(int context);
};

} // namespace hb
