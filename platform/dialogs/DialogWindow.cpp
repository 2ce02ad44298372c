/*
 * Builds a Qt dialog from a Dialog's template and keeps its widgets in step with that Dialog. The
 * constructor measures the window font in dialog units; Build then makes one widget per template
 * control, FitTexts sizes them (shrinking the font if needed), and ControlChanged copies each
 * control's state from the Dialog into its widget. User input reaches the Dialog through
 * RunHandler, which catches anything a handler throws, ends the window and keeps the exception for
 * RethrowHandlerFailure. The window attaches itself as the Dialog's view after building and
 * detaches in its destructor.
 */
#include "platform/dialogs/DialogWindow.h"

#include "platform/dialogs/DialogFit.h"
#include "platform/text/DisplayText.h"
#include "platform/dialogs/OwnerModality.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace hb {

int NeededTextWidth(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        // Measured afresh in the button's font, as its size hint may be kept
        // from an earlier font.
        QStyleOptionButton option;
        option.initFrom(button);
        // Qt::TextShowMnemonic measures the text as shown, with the '&' shortcut markers left out.
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        // Check boxes are the default case; radio buttons and push buttons switch to their own
        // contents type below.
        QStyle::ContentsType contents = QStyle::CT_CheckBox;
        if (const auto* push = qobject_cast<const QPushButton*>(button)) {
            // The text inside the style's frame and margins. The option holds
            // no text, which leaves out the least width that some styles give
            // every button with a text: that is a look, not room the text needs.
            contents = QStyle::CT_PushButton;
            // The style may frame a default button differently, so the flag is set before
            // measuring.
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
        } else {
            // With the text in the option, the style adds its indicator and spacing to the text's
            // size.
            option.text = button->text();
            if (qobject_cast<const QRadioButton*>(button))
                contents = QStyle::CT_RadioButton;
        }
        return button->style()->sizeFromContents(contents, &option, text, button).width();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->minimumSizeHint().width();
    if (qobject_cast<const QLabel*>(&control))
        return control.sizeHint().width();
    return 0;
}

DialogFontMetrics MeasureDialogFont(const QFont& font)
{
    // The average width of the letters, rounded, as dialog units define it.
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Rounds the average to the nearest pixel: an advance of 390 for the 52 letters gives 390 / 26
    // = 15, then (15 + 1) / 2 = 8 for a true average of 7.5.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

namespace {

// Labels are always top-aligned; only the horizontal edge follows the template.
Qt::Alignment LabelAlignment(TextAlign align)
{
    switch (align) {
    case TextAlign::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case TextAlign::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Text keeps its side of a control as it grows: labels as the template
// aligns them, buttons centred, the texts of check boxes, radio buttons and
// group boxes at their left.
TextAlign TextSide(const ControlTemplate& control)
{
    switch (control.kind) {
    case ControlKind::Label:
        return control.align;
    case ControlKind::PushButton:
    case ControlKind::DefaultButton:
        return TextAlign::Center;
    default:
        break;
    }
    return TextAlign::Left;
}

// The room kept between a grown control and its neighbours, in dialog units.
constexpr int kFitGapUnits = 2;
// The dialog's font shrinks by this many points at a time, to no less than
// this share of its size.
constexpr double kFontStep = 0.25;
constexpr double kSmallestFontShare = 0.8;

} // namespace

DialogWindow::DialogWindow(Dialog& dialog, QWidget* parent)
    : QDialog(parent)
    , m_dialog(dialog)
    , m_metrics(MeasureDialogFont(font()))
{
    // Build uses m_metrics, so the font is measured in the initialiser list first. m_metrics keeps
    // the desktop font's measures even if FitTexts later shrinks the font, which keeps every place
    // in the desktop's dialog units.
    Build();
    m_dialog.AttachView(this);
}

DialogWindow::~DialogWindow()
{
    m_dialog.AttachView(nullptr);
}

QWidget* DialogWindow::Control(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void DialogWindow::Open()
{
    m_dialog.OnInitDialog();
}

void DialogWindow::PlaceOver(QWidget* owner)
{
    if (!owner)
        return;
    const DialogTemplate& dialog = m_dialog.Template();
    // The template's x and y are an offset in dialog units from the owner's top-left corner.
    move(owner->geometry().topLeft()
         + QPoint(DialogUnitsToPixelsX(dialog.x, m_metrics), DialogUnitsToPixelsY(dialog.y, m_metrics)));
    // A top-level window has no Qt parent to stay above, so winId() creates its native window
    // (windowHandle() is null until then) and the owner's window is set as its transient parent.
    if (!parentWidget()) {
        winId();
        if (windowHandle() && owner->window()->windowHandle())
            windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
}

void DialogWindow::reject()
{
    // QDialog::reject is not called, so Escape or the close box only reach the Dialog's Cancel;
    // the window closes when the Dialog ends it through DialogEnded, or when the handler throws.
    RunHandler([this] { m_dialog.Press(kIdCancel); });
}

template <class Handler>
void DialogWindow::RunHandler(Handler handler)
{
    // Nothing a handler throws unwinds through Qt's event loop; a later failure replaces an
    // earlier one not yet rethrown, and done ends the window.
    try {
        handler();
    } catch (...) {
        m_handlerFailure = std::current_exception();
        done(QDialog::Rejected);
    }
}

void DialogWindow::RethrowHandlerFailure()
{
    // The exchange clears the stored failure, so each one is rethrown once.
    if (std::exception_ptr failure = std::exchange(m_handlerFailure, nullptr))
        std::rethrow_exception(failure);
}

void DialogWindow::Build()
{
    const DialogTemplate& dialog = m_dialog.Template();
    setWindowTitle(ToDisplayText(dialog.caption));
    // Modality is set before the window is shown.
    if (dialog.modal)
        MakeModalToOwner(*this);
    const PixelRect frame = DialogUnitsToPixels(dialog.x, dialog.y, dialog.width, dialog.height, m_metrics);
    // The frame's pixel size comes from the desktop font's dialog units and stays fixed even if
    // FitTexts shrinks the font.
    setFixedSize(frame.width, frame.height);
    PlaceOver(parentWidget());

    std::vector<QWidget*> widgets;
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = BuildControl(control);
        widgets.push_back(widget);
        // Controls without an id are built and placed but cannot be found by Control or updated by
        // ControlChanged.
        if (control.id != kNoControlId)
            m_controls[control.id] = widget;
    }
    // widgets follow the template's order, which FitTexts relies on to pair each widget with its
    // template.
    const std::vector<PixelRect> places = FitTexts(widgets, frame.width);
    for (std::size_t i = 0; i < widgets.size(); ++i)
        widgets[i]->setGeometry(places[i].x, places[i].y, places[i].width, places[i].height);
    for (const auto& [id, widget] : m_controls)
        ControlChanged(id);
}

std::vector<PixelRect> DialogWindow::FitTexts(const std::vector<QWidget*>& widgets, int dialogWidth)
{
    const std::vector<ControlTemplate>& templates = m_dialog.Template().controls;
    std::vector<FitControl> controls;
    for (const ControlTemplate& control : templates) {
        controls.push_back({DialogUnitsToPixels(control.x, control.y, control.width, control.height, m_metrics), 0,
                            TextSide(control), control.kind == ControlKind::GroupBox});
    }
    // The gap is in pixels of the desktop font.
    const int gap = DialogUnitsToPixelsX(kFitGapUnits, m_metrics);
    // Texts that the free room cannot hold make the whole dialog's font
    // smaller, evenly for every control; the places stay those of the
    // dialog units of the desktop's font.
    const QFont desktopFont = font();
    const double desktopSize = desktopFont.pointSizeF();
    std::vector<PixelRect> places;
    // Each pass measures every text in the current font. With a 10 pt desktop font the sizes tried
    // are 10, 9.75 and so on down to 8.0 (80 percent); at 8.0 the next step would fall below the
    // floor, so the loop stops after measuring there.
    for (double size = desktopSize;; size -= kFontStep) {
        for (std::size_t i = 0; i < widgets.size(); ++i)
            controls[i].neededWidth = NeededTextWidth(*widgets[i]);
        places = GrowIntoFreeRoom(controls, dialogWidth, gap);
        // pointSizeF is -1 for a font set in pixels; then only the first pass runs.
        if (EveryTextFits(controls, places) || desktopSize <= 0 || size - kFontStep < desktopSize * kSmallestFontShare)
            break;
        QFont smaller = desktopFont;
        smaller.setPointSizeF(size - kFontStep);
        // Qt passes the dialog's font on to child widgets that have none of their own, so the next
        // pass measures them in the smaller font.
        setFont(smaller);
    }
    // The last pass's places, whether or not every text fits.
    return places;
}

QWidget* DialogWindow::BuildControl(const ControlTemplate& control)
{
    const QString text = ToDisplayText(control.text);
    const int id = control.id;
    switch (control.kind) {
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(control.readOnly);
        // textEdited fires only on the user's typing, not on setText, so ControlChanged's updates
        // are not sent back.
        connect(edit, &QLineEdit::textEdited, this,
                [this, id](const QString& typed) { RunHandler([&] { m_dialog.TypeText(id, FromDisplayText(typed)); }); });
        return edit;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(text, this);
        // Without auto-default, focusing another push button does not make it the Enter key's
        // button; only the template's default button is.
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefaultButton);
        connect(button, &QPushButton::clicked, this, [this, id] { RunHandler([&] { m_dialog.Press(id); }); });
        return button;
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        QAbstractButton* button = control.kind == ControlKind::CheckBox
            ? static_cast<QAbstractButton*>(new QCheckBox(text, this))
            : static_cast<QAbstractButton*>(new QRadioButton(text, this));
        // The Dialog decides the check marks; the widget only shows them.
        button->setAutoExclusive(false);
        // Qt has already toggled the mark on click; it is put back to the Dialog's state first, so
        // only the Dialog's answer changes it.
        connect(button, &QAbstractButton::clicked, this, [this, id, button] {
            button->setChecked(m_dialog.CheckState(id) != 0);
            RunHandler([&] { m_dialog.Press(id); });
        });
        return button;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, this);
    case ControlKind::ListBox: {
        auto* list = new QListWidget(this);
        connect(list, &QListWidget::currentRowChanged, this,
                [this, id](int row) { m_dialog.SetListSelection(id, row); });
        return list;
    }
    case ControlKind::Label:
        break;
    }
    // Labels, and any kind the switch does not return for, become a top-aligned QLabel.
    auto* label = new QLabel(text, this);
    label->setAlignment(LabelAlignment(control.align));
    return label;
}

void DialogWindow::ControlChanged(int id)
{
    QWidget* widget = Control(id);
    if (!widget)
        return;
    // Blocks the widget's signals so that clearing and refilling a list, or setting a check mark,
    // does not call back into the Dialog.
    const QSignalBlocker blocker(widget);
    widget->setEnabled(m_dialog.IsItemEnabled(id));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        const QString text = ToDisplayText(m_dialog.ItemText(id));
        // setText is skipped when nothing changed, since it would reset the cursor.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->clear();
        for (const std::string& item : m_dialog.ListItems(id))
            list->addItem(ToDisplayText(item));
        list->setCurrentRow(m_dialog.ListSelection(id));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(ToDisplayText(m_dialog.ItemText(id)));
        // Only check boxes and radio buttons are checkable; push buttons take just the text.
        if (button->isCheckable())
            button->setChecked(m_dialog.CheckState(id) != 0);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(ToDisplayText(m_dialog.ItemText(id)));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(ToDisplayText(m_dialog.ItemText(id)));
    }
}

void DialogWindow::DialogEnded(int result)
{
    // Ends the window with the Dialog's result.
    done(result);
}

} // namespace hb
