#pragma once
// An icon made only when it is first drawn or measured. Reading a picture
// file makes Qt load every image format plugin first, as a plugin may read a
// format in place of Qt's own; an icon that is made at start-up but seldom or
// never shown (the menu bar's extension button) then costs that loading
// before the window's first paint. Deferred, it costs it when it is shown.

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <memory>
#include <optional>

namespace hb {

class DeferredIconEngine : public QIconEngine {
public:
    using Maker = std::function<QIcon()>;

    explicit DeferredIconEngine(Maker maker);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    // The icon, made on first need and shared with the clones.
    const QIcon& Icon();

    struct Made {
        Maker maker;
        std::optional<QIcon> icon;
    };
    std::shared_ptr<Made> m_made;
};

// An icon whose maker runs when the icon is first drawn or measured.
QIcon DeferredIcon(DeferredIconEngine::Maker maker);

} // namespace hb
