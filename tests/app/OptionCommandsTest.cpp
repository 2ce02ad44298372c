/*
 * Tests the Status box and the two number options, icon label length and reminder interval. Each
 * command's dialog is scripted through the desktop, and then the window, the stored settings and
 * any message boxes are checked. Each test starts through the edit fixture on a database of two
 * projects. Dialog scripts and message answers are queued on the desktop before the command runs
 * and are used in the order queued. Status texts are read as the box showed them at the moment it
 * opened, keyed by control id.
 */
#include "EditCommandsFixture.h"

#include <QPushButton>

namespace hb {
namespace {

using test::PressButton;
using test::TypeThenPress;
using Texts = std::vector<std::string>;

class OptionCommandsTest : public test::EditCommandsFixture {
protected:
    // Starts on the fixture's two projects as they are made, with nothing added.
    void StartOnTwo()
    {
        StartOn([](CProject&, CProject&) {});
    }

    // Checks that the last dialog opened was the status box, then returns its texts as they were
    // at open.
    const std::map<int, std::string>& StatusTexts() const
    {
        EXPECT_EQ(desktop.dialogs.back().templateName, "STATUSBOX");
        return desktop.dialogs.back().textsAtOpen;
    }
};

TEST_F(OptionCommandsTest, StatusButtonShowsTheDatabaseAndPunchState)
{
    StartOn([](CProject& alpha, CProject&) {
        AddSession(alpha, "working", 9, 9);
        // Pointing m_pOpenSession at the session just added makes Alpha punched in, so its start
        // time is shown.
        alpha.m_pOpenSession = alpha.m_sessions.front().get();
    });
    Window().Button(kIdStatus)->click();
    const auto& texts = StatusTexts();
    EXPECT_EQ(texts.at(kIdStatusDate), "Saturday, December 12, 2026");
    EXPECT_EQ(texts.at(kIdStatusTime), "03:37:00 PM");
    EXPECT_EQ(texts.at(kIdStatusDatabase), "Work");
    EXPECT_EQ(texts.at(kIdStatusFile), path);
    EXPECT_EQ(texts.at(kIdStatusProject), "Alpha");
    EXPECT_EQ(texts.at(kIdStatusPunchedIn), "09:00:00 AM");
}

TEST_F(OptionCommandsTest, StatusWithoutADatabase)
{
    StartWithoutDatabase();
    // The clock is set so the date and time can be checked exactly; 23:59:58 shows as 11:59:58 PM.
    clock.Set(MakeLocalTime(1993, 3, 2, 23, 59, 58));
    Window().RunCommand(kIdStatus);
    const auto& texts = StatusTexts();
    EXPECT_EQ(texts.at(kIdStatusDate), "Tuesday, March 02, 1993");
    EXPECT_EQ(texts.at(kIdStatusTime), "11:59:58 PM");
    EXPECT_EQ(texts.at(kIdStatusDatabase), "No Database Present");
    EXPECT_EQ(texts.at(kIdStatusFile), "No File Name Set");
    EXPECT_EQ(texts.at(kIdStatusProject), "No Selected Project");
    EXPECT_EQ(texts.at(kIdStatusPunchedIn), "Not punched in.");
}

TEST_F(OptionCommandsTest, IconLabelLengthFourOrMoreIsStoredWithoutAQuestion)
{
    StartOnTwo();
    desktop.dialogScripts.push_back(TypeThenPress(kIdIconLength, "4", kIdOk));
    Choose(kCmdIconLabelLength);
    // The box opens on 100, the length before any change; 4 is stored at once.
    EXPECT_EQ(desktop.dialogs.at(0).textsAtOpen.at(kIdIconLength), "100");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(Window().IconLabelLength(), 4);
    EXPECT_EQ(ReadIconMaxLengthSetting(), 4);
}

TEST_F(OptionCommandsTest, IconLabelLengthBelowFourAsksFirst)
{
    StartOnTwo();
    const std::string question = "FYI: You have entered 3. If you set the icon label length less than 4, you will not "
                                 "be able to see the session elapsed time, Do you want to proceed and use 3?";
    desktop.dialogScripts.push_back(TypeThenPress(kIdIconLength, "3", kIdOk));
    desktop.answers.push_back(MessageAnswer::No);
    Choose(kCmdIconLabelLength);
    EXPECT_EQ(MessagesWithCaptions(), Texts{question});
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(Window().IconLabelLength(), 100);
    // After No, the length stays at 100 and no IconMaxLength section is written.
    EXPECT_EQ(settings.SettingsText().find("[IconMaxLength]"), std::string::npos) << "No writes nothing";

    desktop.messages.clear();
    desktop.dialogScripts.push_back(TypeThenPress(kIdIconLength, "3", kIdOk));
    desktop.answers.push_back(MessageAnswer::Yes);
    Choose(kCmdIconLabelLength);
    EXPECT_EQ(MessagesWithCaptions(), Texts{question});
    EXPECT_EQ(Window().IconLabelLength(), 3);
    EXPECT_EQ(ReadIconMaxLengthSetting(), 3);

    desktop.messages.clear();
    // Text that is not a number is read as 0, which is below 4, so the question names 0; with no
    // answer queued, the length still becomes 0.
    desktop.dialogScripts.push_back(TypeThenPress(kIdIconLength, "abc", kIdOk));
    Choose(kCmdIconLabelLength);
    EXPECT_EQ(desktop.dialogs.back().textsAtOpen.at(kIdIconLength), "3");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messages[0].text.find("You have entered 0."), std::string::npos);
    EXPECT_EQ(Window().IconLabelLength(), 0);
}

TEST_F(OptionCommandsTest, IconLabelLengthCancelKeepsTheLength)
{
    StartOnTwo();
    desktop.dialogScripts.push_back([](Dialog& dialog) {
        dialog.TypeText(kIdIconLength, "2");
        dialog.Press(kIdCancel);
    });
    Choose(kCmdIconLabelLength);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(Window().IconLabelLength(), 100);
}

TEST_F(OptionCommandsTest, ReminderIntervalIsStoredAsTypedAndRestartsTheCount)
{
    StartOnTwo();
    desktop.dialogScripts.push_back([](Dialog& dialog) {
        // Each of these is refused with the same box while the dialog stays open for the next try,
        // giving three boxes in all.
        for (const char* refused : {"0", "-5", "abc"}) {
            dialog.TypeText(kIdReminderSeconds, refused);
            dialog.Press(kIdOk);
        }
        // The text is stored as typed, while the interval takes its leading 45 and the countdown
        // starts again from 45.
        dialog.TypeText(kIdReminderSeconds, "45 minutes");
        dialog.Press(kIdOk);
    });
    Choose(kCmdReminderInterval);
    // The box opens on 32000, the interval before any change.
    EXPECT_EQ(desktop.dialogs.at(0).textsAtOpen.at(kIdReminderSeconds), "32000");
    EXPECT_EQ(MessagesWithCaptions(), Texts(3, "FYI: The reminder interval needs to be at least one second."));
    EXPECT_EQ(Window().Reminder().Interval(), 45);
    EXPECT_EQ(Window().Reminder().Countdown(), 45);
    EXPECT_NE(settings.SettingsText().find("Value=45 minutes"), std::string::npos) << settings.SettingsText();
    EXPECT_EQ(ReadReminderIntervalSetting(), 45);

    desktop.dialogScripts.push_back(TypeThenPress(kIdReminderSeconds, "1", kIdOk));
    Choose(kCmdReminderInterval);
    EXPECT_EQ(desktop.dialogs.at(1).textsAtOpen.at(kIdReminderSeconds), "45 minutes");
    EXPECT_EQ(Window().Reminder().Interval(), 1);
    EXPECT_EQ(ReadReminderIntervalSetting(), 1);
}

TEST_F(OptionCommandsTest, ReminderIntervalCancelWritesNothing)
{
    StartOnTwo();
    const std::int32_t interval = Window().Reminder().Interval();
    desktop.dialogScripts.push_back([](Dialog& dialog) {
        // A refused 0 followed by Cancel leaves the interval as it was and writes no
        // ReminderInterval section.
        dialog.TypeText(kIdReminderSeconds, "0");
        dialog.Press(kIdOk);
        dialog.Press(kIdCancel);
    });
    Choose(kCmdReminderInterval);
    EXPECT_EQ(Window().Reminder().Interval(), interval);
    EXPECT_EQ(settings.SettingsText().find("[ReminderInterval]"), std::string::npos) << settings.SettingsText();
}

} // namespace
} // namespace hb
