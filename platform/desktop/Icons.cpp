#include "platform/desktop/Icons.h"

#include "resources/ResourceIds.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

namespace hb {
namespace {

// Where the build puts the pictures: ":/hicolor/<size>x<size>/<context>/<name>.png",
// the layout of the icon theme they are also installed into.
const QString kRenderedRoot = QStringLiteral(":/hicolor/");
const QString kProgramPicture = QStringLiteral("apps/org.hourbook.Hourbook.png");
const QString kPaintedSize = QStringLiteral("32x32/");

QString PunchPicture(int id)
{
    if (id == kIconPunchedIn)
        return QStringLiteral("status/org.hourbook.Hourbook-punched-in.png");
    if (id == kIconPunchedOut)
        return QStringLiteral("status/org.hourbook.Hourbook-punched-out.png");
    return {};
}

QIcon RenderedIcon(const QString& picture)
{
    QIcon icon;
    for (const QString& size : QDir(kRenderedRoot).entryList(QDir::Dirs)) {
        const QString file = kRenderedRoot + size + QLatin1Char('/') + picture;
        if (QFile::exists(file))
            icon.addFile(file);
    }
    return icon;
}

} // namespace

QIcon ProgramIcon()
{
    return RenderedIcon(kProgramPicture);
}

QPixmap PunchIcon(int id)
{
    const QString picture = PunchPicture(id);
    if (picture.isEmpty())
        return QPixmap();
    // Read as PNG by name: told nothing, the reader would load every image
    // format plugin first to ask whether one reads it, in the window's first
    // paint.
    QImageReader reader(kRenderedRoot + kPaintedSize + picture, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon PunchLookIcon(int id)
{
    const QString picture = PunchPicture(id);
    return picture.isEmpty() ? ProgramIcon() : RenderedIcon(picture);
}

} // namespace hb
