/*
 * Forwards the client widget's paint and resize events to the main window, which does the drawing
 * and the layout.
 */
#include "ClientArea.h"

#include "MainWindow.h"

#include <QPainter>
#include <QResizeEvent>

namespace hb {

ClientArea::ClientArea(CMainWindow& window)
    : m_window(window)
{
    // Qt fills the background from the palette before each paint, so Paint draws only the content.
    setAutoFillBackground(true);
}

void ClientArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_window.Paint(painter);
}

void ClientArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_window.OnClientResized(event->size().width(), event->size().height());
}

} // namespace hb
