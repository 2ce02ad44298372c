/*
 * Shows a Dialog's template as Qt widgets and keeps them in step with it. Build lays out every
 * control in pixels from dialog units, registers the ones that have ids, and then pulls each one's
 * state from the Dialog. User actions reach the Dialog through RunHandler, and ControlChanged
 * copies the Dialog's state back with signals blocked. An exception from a handler ends the dialog
 * as rejected and waits in m_handlerFailure until RethrowHandlerFailure is called.
 */
#include "platform/DialogWindow.h"

#include "platform/DisplayText.h"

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
#include <QWindow>

#include <algorithm>
#include <utility>

namespace hb {

DialogFontMetrics MeasureDialogFont(const QFont& font)
{
    // The average width of the letters, rounded, as dialog units define it.
    const QFontMetrics metrics(font);
    // The width of the 52 letters over 26 is twice the average width; adding one and halving
    // rounds it. For example, 364 px gives 14 and then 7, and 390 px gives 15 and then 8.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

namespace {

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

// Labels hold one line. The desktop's font can be wider than the one the
// templates were laid out for, so a label too narrow for its text first takes
// a slightly smaller font; if that is not enough it grows away from the edge
// it is aligned to, as far as the dialog's edges allow.
PixelRect FitLabel(QWidget& label, PixelRect place, TextAlign align, int dialogWidth)
{
    constexpr double kSmallestScale = 0.8;
    const QFont original = label.font();
    QFont font = original;
    const double pointSize = font.pointSizeF();
    // The loop steps down by 0.25 pt to 80% of the size. A font given in pixels reports no point
    // size and skips the loop.
    for (double size = pointSize - 0.25;
         pointSize > 0 && size >= pointSize * kSmallestScale && label.sizeHint().width() > place.width;
         size -= 0.25) {
        font.setPointSizeF(size);
        label.setFont(font);
    }
    // A shrink that still does not fit is undone, so the label keeps its font and grows instead.
    if (label.sizeHint().width() > place.width)
        label.setFont(original);
    const int textWidth = label.sizeHint().width();
    const int grow = textWidth - place.width;
    if (grow <= 0)
        return place;
    int left = place.x;
    if (align == TextAlign::Right)
        left -= grow;
    else if (align == TextAlign::Center)
        left -= grow / 2;
    // Example: x 50, width 100, text 120, right-aligned in a 300-wide dialog gives left 30, right
    // 150 and width 120. Text wider than the dialog is pinned to 0 and cut to the dialog's width.
    left = std::max(0, std::min(left, dialogWidth - textWidth));
    const int right = std::min(dialogWidth, left + textWidth);
    return {left, place.y, std::max(place.width, right - left), place.height};
}

} // namespace

DialogWindow::DialogWindow(Dialog& dialog, QWidget* parent)
    : QDialog(parent)
    , m_dialog(dialog)
    , m_metrics(MeasureDialogFont(font()))
{
    // Build needs m_metrics, set above, and the Dialog is attached only once every control exists.
    Build();
    m_dialog.AttachView(this);
}

DialogWindow::~DialogWindow()
{
    // Detaching keeps the Dialog from reaching this window after it is gone.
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
    // The template's x and y are an offset from the owner's top-left corner.
    move(owner->geometry().topLeft()
         + QPoint(DialogUnitsToPixelsX(dialog.x, m_metrics), DialogUnitsToPixelsY(dialog.y, m_metrics)));
    if (!parentWidget()) {
        // Creating the native window gives windowHandle a value, so a dialog without a parent
        // widget can still be kept above its owner's window.
        winId();
        if (windowHandle() && owner->window()->windowHandle())
            windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
}

void DialogWindow::reject()
{
    // Escape and the close button become a Cancel press, so the Dialog decides whether and how it
    // ends.
    RunHandler([this] { m_dialog.Press(kIdCancel); });
}

template <class Handler>
void DialogWindow::RunHandler(Handler handler)
{
    try {
        handler();
    } catch (...) {
        // The exception is kept instead of leaving through Qt's event loop; RethrowHandlerFailure
        // raises it once and clears it.
        m_handlerFailure = std::current_exception();
        done(QDialog::Rejected);
    }
}

void DialogWindow::RethrowHandlerFailure()
{
    if (std::exception_ptr failure = std::exchange(m_handlerFailure, nullptr))
        std::rethrow_exception(failure);
}

void DialogWindow::Build()
{
    const DialogTemplate& dialog = m_dialog.Template();
    setWindowTitle(ToDisplayText(dialog.caption));
    setModal(dialog.modal);
    const PixelRect frame = DialogUnitsToPixels(dialog.x, dialog.y, dialog.width, dialog.height, m_metrics);
    setFixedSize(frame.width, frame.height);
    PlaceOver(parentWidget());

    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = BuildControl(control);
        PixelRect place = DialogUnitsToPixels(control.x, control.y, control.width, control.height, m_metrics);
        if (control.kind == ControlKind::Label)
            place = FitLabel(*widget, place, control.align, frame.width);
        widget->setGeometry(place.x, place.y, place.width, place.height);
        if (control.id != kNoControlId) {
            m_controls[control.id] = widget;
        }
    }
    // This runs after every control is registered, so each widget starts with the Dialog's text,
    // enabling, check marks and list contents.
    for (const auto& [id, widget] : m_controls)
        ControlChanged(id);
}

QWidget* DialogWindow::BuildControl(const ControlTemplate& control)
{
    const QString text = ToDisplayText(control.text);
    const int id = control.id;
    switch (control.kind) {
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(control.readOnly);
        connect(edit, &QLineEdit::textEdited, this,
                [this, id](const QString& typed) { RunHandler([&] { m_dialog.TypeText(id, FromDisplayText(typed)); }); });
        return edit;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(text, this);
        // Only a DefaultButton is the default; turning autoDefault off keeps focus from making
        // another button take Enter.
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
        connect(button, &QAbstractButton::clicked, this, [this, id, button] {
            // Qt has already toggled the mark, so it is put back to the Dialog's state before the
            // press is handled.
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
    // Labels, and any kind not handled above, become a label.
    auto* label = new QLabel(text, this);
    label->setAlignment(LabelAlignment(control.align));
    return label;
}

void DialogWindow::ControlChanged(int id)
{
    QWidget* widget = Control(id);
    if (!widget)
        return;
    // Blocking signals keeps these updates from calling the Dialog's handlers back.
    const QSignalBlocker blocker(widget);
    widget->setEnabled(m_dialog.IsItemEnabled(id));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        const QString text = ToDisplayText(m_dialog.ItemText(id));
        // Setting the text only when it has changed keeps the cursor where the user is typing.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->clear();
        for (const std::string& item : m_dialog.ListItems(id))
            list->addItem(ToDisplayText(item));
        list->setCurrentRow(m_dialog.ListSelection(id));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(ToDisplayText(m_dialog.ItemText(id)));
        // Push buttons are not checkable, so they take only the text.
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
    // The Dialog's result becomes the QDialog result that ends it.
    done(result);
}

} // namespace hb
