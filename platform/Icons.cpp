/*
 * Pictures come from the compiled-in Qt resources; a punch id other than the two known ones gives
 * a null pixmap.
 */
#include "platform/Icons.h"

#include "resources/ResourceIds.h"

namespace hb {

QIcon ProgramIcon()
{
    return QIcon(QStringLiteral(":/icons/hourbook.png"));
}

QPixmap PunchIcon(int id)
{
    if (id == kIconPunchedIn)
        return QPixmap(QStringLiteral(":/icons/punched-in.png"));
    if (id == kIconPunchedOut)
        return QPixmap(QStringLiteral(":/icons/punched-out.png"));
    return {};
}

} // namespace hb
