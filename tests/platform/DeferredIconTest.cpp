// Icons made when first drawn: the deferred icon draws as the icon its maker
// gives, made once for it and its copies; the program's style defers only the
// extension buttons' icons, which look as the base style's own.

#include "platform/desktop/DeferredIconEngine.h"
#include "platform/desktop/Icons.h"
#include "platform/desktop/ProgramStyle.h"
#include "tests/support/QtTestApplication.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace hb {
namespace {

class DeferredIconTest : public testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }
};

TEST_F(DeferredIconTest, TheMakerRunsOnceAtTheFirstDrawingForTheIconAndItsCopies)
{
    const QIcon real = ProgramIcon();
    int made = 0;
    DeferredIconEngine engine([&] {
        ++made;
        return real;
    });
    const std::unique_ptr<QIconEngine> clone(engine.clone());
    EXPECT_EQ(made, 0);

    EXPECT_EQ(engine.pixmap(QSize(22, 22), QIcon::Normal, QIcon::Off).toImage(), real.pixmap(22).toImage());
    EXPECT_EQ(clone->availableSizes(QIcon::Normal, QIcon::Off), real.availableSizes());
    EXPECT_EQ(clone->actualSize(QSize(40, 40), QIcon::Normal, QIcon::Off), real.actualSize(QSize(40, 40)));
    EXPECT_EQ(made, 1);

    const QIcon icon = DeferredIcon([&] {
        ++made;
        return real;
    });
    const QIcon copy = icon;
    EXPECT_EQ(made, 1);
    EXPECT_EQ(copy.pixmap(48).toImage(), real.pixmap(48).toImage());
    EXPECT_EQ(icon.pixmap(48).toImage(), real.pixmap(48).toImage());
    EXPECT_EQ(made, 2);
}

TEST_F(DeferredIconTest, TheProgramStyleDrawsEveryIconAsItsBaseStyle)
{
    ProgramStyle style;
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        const QIcon own = style.baseStyle()->standardIcon(icon);
        EXPECT_EQ(style.standardIcon(icon, nullptr, nullptr).pixmap(16).toImage(), own.pixmap(16).toImage()) << icon;
        EXPECT_EQ(style.standardIcon(icon, nullptr, nullptr).availableSizes(), own.availableSizes()) << icon;
    }
}

} // namespace
} // namespace hb
