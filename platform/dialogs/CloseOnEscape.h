#pragma once
// The Escape key closes a window of the program's own that is no dialog: the
// help window and the clipboard viewer.

class QWidget;

namespace hb {

void CloseOnEscape(QWidget& window);

} // namespace hb
