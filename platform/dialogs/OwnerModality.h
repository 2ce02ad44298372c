#pragma once
// How the program's dialogs, message boxes and choosers are modal: to the
// window that owns them (the main window, or the dialog they are shown over),
// and not to the whole program. The windows of the program's own that stand
// beside the main window, the help window and the clipboard viewer, stay
// usable while one is up. Without an owner a window blocks the whole program.

#include <QWidget>

namespace hb {

inline void MakeModalToOwner(QWidget& window)
{
    window.setWindowModality(window.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
}

} // namespace hb
