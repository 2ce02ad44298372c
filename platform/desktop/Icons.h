#pragma once
// The program's pictures, compiled in at every rendered size: the window
// icon and the punch icons.

#include <QIcon>
#include <QPixmap>

namespace hb {

QIcon ProgramIcon();

// The picture of icon kIconPunchedIn or kIconPunchedOut as the window paints
// it (32 by 32 pixels); a null pixmap for any other id.
QPixmap PunchIcon(int id);

// The same look at every size, for places that pick their own size; the
// program's icon for any other id.
QIcon PunchLookIcon(int id);

} // namespace hb
