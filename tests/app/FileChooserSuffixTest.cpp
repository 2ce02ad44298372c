// The real file choosers of the File menu, driven as a user would: typing a
// name without an extension gives the ".tim" file.

#include "app/commands/FileChoosers.h"
#include "platform/desktop/QtDesktop.h"
#include "tests/support/QtTestApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace hb {
namespace {

class FileChooserSuffixTest : public testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    void SetUp() override
    {
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        m_folder = std::filesystem::temp_directory_path() /
                   ("hourbook-chooser-" + test + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder); // the choosers start in the current directory
    }

    void TearDown() override
    {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }

    // Types the name into the chooser once it is up, and presses its OK button;
    // with a filter, picks that filter from the chooser's list first, as a
    // user does.
    static void TypeWhenShown(const QString& typed, int filter = -1)
    {
        QTimer::singleShot(0, [typed, filter] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                if (filter >= 0) {
                    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                    ASSERT_NE(types, nullptr);
                    types->setCurrentIndex(filter);
                    emit types->activated(filter);
                    emit types->textActivated(types->itemText(filter));
                }
                QLineEdit* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(field, nullptr);
                field->setText(typed);
                DismissRefusalWhenShown();
                QMetaObject::invokeMethod(dialog, "accept");
                if (dialog->isVisible())
                    dialog->reject(); // the chooser refused the name: the test sees no file
            }
        });
    }

    // A chooser that refuses the name says so in a message box: closed at once.
    static void DismissRefusalWhenShown()
    {
        QTimer::singleShot(0, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                    box->done(QMessageBox::Cancel);
        });
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_previous;
};

struct SuffixCase {
    const char* command;
    FileChooserOptions (*options)();
    bool save;
    bool fileExists; // the chooser only takes a file that is there
};

class FileChooserSuffixCases : public FileChooserSuffixTest, public testing::WithParamInterface<SuffixCase> {};

TEST_P(FileChooserSuffixCases, ANameTypedWithoutExtensionGivesATimFile)
{
    const SuffixCase& c = GetParam();
    if (c.fileExists)
        std::ofstream(m_folder / "work.tim") << "x";
    QtDesktop desktop;

    TypeWhenShown(QStringLiteral("work"));
    const std::optional<std::string> chosen =
        c.save ? desktop.ChooseSaveFile(c.options()) : desktop.ChooseOpenFile(c.options());

    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(*chosen), m_folder / "work.tim");
}

INSTANTIATE_TEST_SUITE_P(FileMenu, FileChooserSuffixCases,
                         testing::Values(SuffixCase{"New", NewDatabaseFileDialog, true, false},
                                         SuffixCase{"Open", OpenDatabaseFileDialog, false, true},
                                         SuffixCase{"SaveAs", SaveAsDatabaseFileDialog, true, false},
                                         SuffixCase{"Append", AppendDatabaseFileDialog, true, true}),
                         [](const testing::TestParamInfo<SuffixCase>& param) { return std::string(param.param.command); });

// The export chooser: the filter picked decides the suffix of a name typed
// without one, and is handed back with the path.
TEST_F(FileChooserSuffixTest, TheFilterPickedGivesItsSuffixAndIsHandedBack)
{
    QtDesktop desktop;
    const std::vector<FileFilter> filters = ExportFileFilters();
    for (int filter = 0; filter < static_cast<int>(filters.size()); ++filter) {
        TypeWhenShown(QStringLiteral("sessions%1").arg(filter), filter);
        const std::optional<FilteredFileChoice> chosen = desktop.ChooseSaveFileFiltered(ExportFileDialog(), filters);
        ASSERT_TRUE(chosen.has_value()) << filter;
        EXPECT_EQ(chosen->filter, static_cast<std::size_t>(filter));
        EXPECT_EQ(std::filesystem::path(chosen->path),
                  m_folder / ("sessions" + std::to_string(filter) + "." + filters[static_cast<std::size_t>(filter)].suffix));
    }
}

} // namespace
} // namespace hb
