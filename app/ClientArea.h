#pragma once
// The main window's client area: it holds the controls at the places the
// layout gives and paints the texts and the punch icon.

#include <QWidget>

namespace hb {

class CMainWindow;

class ClientArea : public QWidget {
    Q_OBJECT
public:
    explicit ClientArea(CMainWindow& window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CMainWindow& m_window;
};

} // namespace hb
