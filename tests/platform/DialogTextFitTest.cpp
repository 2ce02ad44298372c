// Every dialog of the program as the real desktop builds it, at the device
// scale that QT_SCALE_FACTOR sets (ctest runs this program at 1 and at 2):
// each label's, button's, check mark's and group box's text needs no more
// width than its control has, the controls stay inside the dialog and apart,
// and every text of a dialog is in the one font of the dialog.

#include "platform/dialogs/DialogWindow.h"
#include "platform/text/DisplayText.h"
#include "resources/DialogTemplate.h"
#include "tests/support/QtTestApplication.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace hb {
namespace {

// The scale is fixed for the whole process before Qt starts; it is the
// test's parameter so that the two runs carry different names.
double ScaleOfThisRun()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

class DialogTextFit : public testing::TestWithParam<double> {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }
};

std::string TextOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text().toStdString();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title().toStdString();
    return {};
}

bool Overlap(const ControlTemplate& a, const ControlTemplate& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(DialogTextFit, EveryTextOfEveryDialogFitsItsControl)
{
    const double scale = GetParam();
    for (const DialogTemplate& dialogTemplate : DialogTemplates()) {
        SCOPED_TRACE(dialogTemplate.name);
        Dialog dialog(dialogTemplate.name);
        DialogWindow window(dialog, nullptr);
        window.show();
        EXPECT_EQ(window.devicePixelRatio(), scale) << "the test runs at the scale it was given";
        const QFont dialogFont = window.font();
        EXPECT_GE(dialogFont.pointSizeF(), QApplication::font().pointSizeF() * 0.8);

        std::vector<QWidget*> widgets;
        for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
            const ControlTemplate& control = dialogTemplate.controls[i];
            QWidget* widget = window.Control(control.id);
            if (control.id == kNoControlId) {
                // Plain labels carry no id: find them by their text.
                for (QLabel* label : window.findChildren<QLabel*>()) {
                    if (label->text() == ToDisplayText(control.text))
                        widget = label;
                }
            }
            ASSERT_NE(widget, nullptr) << control.text;
            widgets.push_back(widget);

            const std::string text = TextOf(*widget);
            EXPECT_LE(NeededTextWidth(*widget), widget->width()) << text;
            if (const auto* label = qobject_cast<QLabel*>(widget)) {
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << text;
            }
            EXPECT_EQ(widget->font().pointSizeF(), dialogFont.pointSizeF()) << text << ": one font per dialog";
            // Inside the dialog, or no further out than the template puts it.
            const PixelRect place =
                DialogUnitsToPixels(control.x, control.y, control.width, control.height, window.FontMetrics());
            const QRect templatePlace(place.x, place.y, place.width, place.height);
            EXPECT_TRUE(window.rect().united(templatePlace).contains(widget->geometry())) << text;
        }
        // Grown controls do not run into each other, unless the template
        // already lays them over each other (a group box and what it holds).
        for (std::size_t a = 0; a < widgets.size(); ++a) {
            for (std::size_t b = a + 1; b < widgets.size(); ++b) {
                if (Overlap(dialogTemplate.controls[a], dialogTemplate.controls[b]))
                    continue;
                EXPECT_FALSE(widgets[a]->geometry().intersects(widgets[b]->geometry()))
                    << TextOf(*widgets[a]) << " / " << TextOf(*widgets[b]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceScale, DialogTextFit, testing::Values(ScaleOfThisRun()),
                         [](const testing::TestParamInfo<double>& run) {
                             return "x" + std::to_string(static_cast<int>(run.param));
                         });

} // namespace
} // namespace hb
