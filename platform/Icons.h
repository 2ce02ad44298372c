#pragma once
// The program's pictures, compiled in: the window icon and the punch icons.

#include <QIcon>
#include <QPixmap>

namespace hb {

QIcon ProgramIcon();

// The picture of icon kIconPunchedIn or kIconPunchedOut; a null pixmap for
// any other id.
QPixmap PunchIcon(int id);

} // namespace hb
