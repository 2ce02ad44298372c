#pragma once
// The program's own clipboard viewer: a window that shows the clipboard's
// text and follows it as it changes. Escape closes it.

#include <QPlainTextEdit>

namespace hb {

class ClipboardViewer : public QPlainTextEdit {
    Q_OBJECT
public:
    ClipboardViewer();

    // Shows the clipboard's text now.
    void Refresh();
};

} // namespace hb
