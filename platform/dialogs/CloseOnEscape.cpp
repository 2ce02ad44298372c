/*
 * Makes a window close on a bare Escape press by installing an event filter object parented to the
 * window, so the filter is deleted with it.
 */
#include "platform/dialogs/CloseOnEscape.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace hb {
namespace {

// Watches the window's own key presses; it lives as the window's child.
class EscapeCloser : public QObject {
public:
    explicit EscapeCloser(QWidget& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            // Escape with a modifier held reaches the window as usual; returning true keeps a bare
            // Escape from reaching it.
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                m_window.close();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
};

} // namespace

void CloseOnEscape(QWidget& window)
{
    window.installEventFilter(new EscapeCloser(window));
}

} // namespace hb
