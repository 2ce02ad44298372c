#pragma once
// The one builder that turns a dialog's template into widgets, and the window
// that shows them. The Dialog keeps the controls' state; this window mirrors
// it in the widgets and passes the user's typing and clicks back to it.
// Escape and the close box press Cancel; the window closes when the Dialog
// ends. A modal dialog blocks its owner, not the program's help window.

#include "platform/dialogs/DialogUnits.h"
#include "platform/dialogs/Dialog.h"

#include <QDialog>
#include <QFont>

#include <exception>
#include <map>
#include <vector>

class QWidget;

namespace hb {

// Average character width and height of a font, the measures of dialog units.
DialogFontMetrics MeasureDialogFont(const QFont& font);

// The width a control needs to show its whole text in its own font: a
// label's text, a button's text inside its frame, a check box's or radio
// button's mark and text, a group box's title. 0 for controls without a text.
int NeededTextWidth(const QWidget& control);

class DialogWindow : public QDialog, private DialogView {
    Q_OBJECT
public:
    DialogWindow(Dialog& dialog, QWidget* parent);
    ~DialogWindow() override;

    // The widget of a control, or nullptr for an id the template lacks.
    QWidget* Control(int id) const;
    const DialogFontMetrics& FontMetrics() const { return m_metrics; }

    // Runs the dialog's open handler; the widgets then show what it set.
    void Open();

    // Places the window at the template's position from the owner's corner
    // and keeps it above the owner.
    void PlaceOver(QWidget* owner);

    void reject() override;

    // An exception that a handler of the Dialog threw while the window ran
    // ends the window instead of passing through the desktop's event loop,
    // which it must not cross; this throws it again, once the loop is left.
    void RethrowHandlerFailure();

private:
    template <class Handler>
    void RunHandler(Handler handler);
    void Build();
    // The controls' places with room for every text (see DialogFit.h); the
    // dialog's font is made smaller when the room is not enough.
    std::vector<PixelRect> FitTexts(const std::vector<QWidget*>& widgets, int dialogWidth);
    QWidget* BuildControl(const ControlTemplate& control);
    void ControlChanged(int id) override;
    void DialogEnded(int result) override;

    Dialog& m_dialog;
    DialogFontMetrics m_metrics;
    std::map<int, QWidget*> m_controls;
    std::exception_ptr m_handlerFailure;
};

} // namespace hb
