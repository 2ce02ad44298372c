/*
 * Defers making an icon. Each drawing or measuring call first asks Icon(), which runs the maker
 * once and keeps the result in state shared by every clone, then forwards the call to that icon.
 */
#include "platform/desktop/DeferredIconEngine.h"

namespace hb {

// The maker and the icon sit behind a shared pointer, so clones made by Qt reuse the icon instead
// of making it again.
DeferredIconEngine::DeferredIconEngine(Maker maker) : m_made(std::make_shared<Made>(Made{std::move(maker), {}})) {}

const QIcon& DeferredIconEngine::Icon()
{
    if (!m_made->icon)
        m_made->icon = m_made->maker();
    return *m_made->icon;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Icon().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // QIcon's pixmap overload that takes a scale expects the device pixel ratio as its second
    // argument.
    return Icon().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return Icon().availableSizes(mode, state);
}

QString DeferredIconEngine::key() const { return QStringLiteral("DeferredIconEngine"); }

QIconEngine* DeferredIconEngine::clone() const { return new DeferredIconEngine(*this); }

QIcon DeferredIcon(DeferredIconEngine::Maker maker) { return QIcon(new DeferredIconEngine(std::move(maker))); }

} // namespace hb
