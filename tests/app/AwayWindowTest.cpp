// Time away from the computer in the running window, with a presence watch
// driven by the test: the return question and its description dialogs, the
// question waiting for an open dialog, the punch out before a power down, and
// the settings dialog of the Options menu.

#include "FakePresenceWatch.h"
#include "ShellFixture.h"

#include "app/AwayFromDesk.h"
#include "app/AwaySettings.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QDialog>

namespace hb {
namespace {

using test::PressButton;
using test::TypeThenPress;

// Seconds in a minute, used for the manual clock and for the threshold the fake watch records.
constexpr int kMinute = 60;

class AwayWindowTest : public test::ShellFixture {
protected:
    // Starts on Alpha, selected and punched in an hour ago, with the watch.
    void StartPunchedIn(const AwayOptions& options, bool comments = false)
    {
        // Alpha and Beta, with Alpha selected. The settings are written first so that the window
        // starts with them.
        path = WriteDatabase({"Alpha", "Beta"}, "Alpha", true);
        WriteDatabaseFileSetting(path);
        WriteCommentBoxSetting(comments);
        WriteAwayOptions(options);
        StartWithWatch();
    }

    void StartWithWatch(bool withWatch = true)
    {
        // The raw pointer is kept before ownership moves. Without a watch, the fake is destroyed
        // when this function returns and the pointer is cleared, so the app runs with none.
        auto fake = std::make_unique<test::FakePresenceWatch>();
        watch = fake.get();
        app = std::make_unique<CMainApp>(desktop);
        if (withWatch)
            app->SetPresenceWatch(std::move(fake));
        else
            watch = nullptr;
        app->InitInstance();
    }

    // The user locks the screen now and unlocks it after the given minutes.
    void AwayFor(int minutes)
    {
        // Calls the window's listener as a watch would, with times from the manual clock: the user
        // leaves now and is back after the given minutes.
        watch->listener->UserLeft(AwayCause::Locked, Now());
        clock.Advance(minutes * kMinute);
        watch->listener->UserReturned(AwayCause::Locked, Now());
    }

    const CSession& SavedSession(std::size_t index = 0)
    {
        // Rereads the file into saved, so the returned reference is valid only until the next
        // call. Index 0 is the newest session, and index must be below the session count.
        saved = ReadBack(path);
        EXPECT_TRUE(saved);
        auto it = saved->FindProject("Alpha")->m_sessions.begin();
        std::advance(it, index);
        return **it;
    }

    std::vector<std::string> DialogNames() const
    {
        std::vector<std::string> names;
        // The names come in the order the dialogs were opened.
        for (const test::DialogRun& run : desktop.dialogs)
            names.push_back(run.templateName);
        return names;
    }

    // Ask after the default minutes, without punch-out on sleep.
    static AwayOptions Asking() { return {true, kDefaultAwayMinutes, false}; }

    std::string path;
    test::FakePresenceWatch* watch = nullptr;
    std::unique_ptr<CDatabase> saved;
};

TEST_F(AwayWindowTest, StoredSettingsAreInForceFromStartUp)
{
    // 25 minutes reach the watch as 1500 seconds, and the third field makes it hold its sleep
    // lock.
    StartPunchedIn({true, 25, true});
    EXPECT_EQ(watch->threshold, 25 * kMinute);
    EXPECT_TRUE(watch->holding);
    EXPECT_EQ(watch->listener, Window().Away());
}

TEST_F(AwayWindowTest, WithTheDefaultsNothingIsWatchedOrAsked)
{
    path = WriteDatabase({"Alpha"}, "Alpha", true);
    WriteDatabaseFileSetting(path);
    StartWithWatch();
    // With no stored options the watch gets a zero threshold and no hold. Neither an hour's lock
    // nor a sleep then asks or saves anything.
    EXPECT_EQ(watch->threshold, 0);
    EXPECT_FALSE(watch->holding);
    const std::string before = FileBytes(path);
    AwayFor(60);
    watch->listener->PoweringDown(PowerDown::Sleep);
    EXPECT_TRUE(desktop.dialogs.empty());
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(settings.SettingsText().find("[Away]"), std::string::npos) << "nothing written by default";
}

TEST_F(AwayWindowTest, PunchOutAndInAgainWithCommentsAsksBothDescriptions)
{
    StartPunchedIn(Asking(), true);
    const Timestamp left = Now();
    // Three answers in order: punch out and in, then the description of the closing session, then
    // that of the new one.
    desktop.dialogScripts.push_back(PressButton(kIdReturnPunchOutAndIn));
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "before lunch", kIdOk));
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "after lunch", kIdOk));
    AwayFor(15);

    EXPECT_EQ(DialogNames(), (std::vector<std::string>{"AWAYRETURN", "SESSIONCOMMENT", "SESSIONCOMMENT"}));
    // The first description dialog opens with the running session's text, the second one empty.
    EXPECT_EQ(desktop.dialogs[1].textsAtOpen.at(kIdSessionComment), "started earlier");
    EXPECT_EQ(desktop.dialogs[2].textsAtOpen.at(kIdSessionComment), "");
    // Index 0 is the new session, timed in at the return; index 1 is the old one, ended at the
    // moment the user left.
    const CSession& now = SavedSession(0);
    EXPECT_EQ(now.m_description, "after lunch");
    EXPECT_EQ(now.m_timeIn, Now());
    EXPECT_TRUE(saved->FindProject("Alpha")->IsPunchedIn());
    const CSession& before = SavedSession(1);
    EXPECT_EQ(before.m_description, "before lunch");
    EXPECT_EQ(before.m_timeOut, left);
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedIn);
}

TEST_F(AwayWindowTest, CancelledDescriptionLeavesTheSessionRunningAndPunchesNothingIn)
{
    StartPunchedIn(Asking(), true);
    const std::string before = FileBytes(path);
    desktop.dialogScripts.push_back(PressButton(kIdReturnPunchOutAndIn));
    // Cancelling the first description drops the whole answer: no second dialog appears, the file
    // keeps its bytes and Alpha stays punched in.
    desktop.dialogScripts.push_back(PressButton(kIdCancel));
    AwayFor(15);
    EXPECT_EQ(DialogNames(), (std::vector<std::string>{"AWAYRETURN", "SESSIONCOMMENT"}));
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_TRUE(Window().OpenDatabase()->FindProject("Alpha")->IsPunchedIn());
}

TEST_F(AwayWindowTest, QuestionWaitsUntilTheOpenDialogHasClosed)
{
    StartPunchedIn(Asking());
    // An open dialog of the window holds the question back, so it waits instead of opening on top.
    QDialog dialog(&Window());
    dialog.open();
    const Timestamp left = Now();
    AwayFor(20);
    EXPECT_TRUE(desktop.dialogs.empty());
    EXPECT_TRUE(Window().Away()->IsQuestionWaiting());

    // Five more minutes pass before the dialog closes; the test then asks the waiting question
    // itself.
    clock.Advance(5 * kMinute);
    dialog.reject();
    desktop.dialogScripts.push_back(PressButton(kIdReturnPunchOut));
    Window().Away()->AskWaitingQuestion();
    ASSERT_EQ(DialogNames(), std::vector<std::string>{"AWAYRETURN"});
    EXPECT_FALSE(Window().Away()->IsQuestionWaiting());
    EXPECT_EQ(SavedSession().m_timeOut, left) << "the span is the one of the absence, not of the wait";
}

struct PowerDownCase {
    // dialogOpen means a dialog of the window is open when the power goes down, and then nothing
    // is punched out.
    const char* name;
    bool punchOutOnSleep;
    bool dialogOpen;
    bool punchedOut;
};

class AwayPowerDownTest : public AwayWindowTest, public ::testing::WithParamInterface<PowerDownCase> {};

TEST_P(AwayPowerDownTest, PunchesOutNowWithoutADescriptionWhenChosen)
{
    StartPunchedIn({false, kDefaultAwayMinutes, GetParam().punchOutOnSleep}, true);
    QDialog dialog(&Window());
    if (GetParam().dialogOpen)
        dialog.open();
    // The shutdown shows no dialog. reject closes the test's dialog whether or not it was opened.
    watch->listener->PoweringDown(PowerDown::Shutdown);
    dialog.reject();
    EXPECT_TRUE(desktop.dialogs.empty()) << "nobody is there to describe the session";
    const CSession& session = SavedSession();
    EXPECT_EQ(saved->FindProject("Alpha")->IsPunchedIn(), !GetParam().punchedOut);
    if (GetParam().punchedOut) {
        // Out at the moment of the power down, with the description left unchanged.
        EXPECT_EQ(session.m_timeOut, Now());
        EXPECT_EQ(session.m_description, "started earlier");
    }
}

// Chosen punches out; without the option, or with a dialog open, Alpha stays punched in.
INSTANTIATE_TEST_SUITE_P(Cases, AwayPowerDownTest, ::testing::Values(
    PowerDownCase{"Chosen", true, false, true},
    PowerDownCase{"NotChosen", false, false, false},
    PowerDownCase{"DialogOpen", true, true, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(AwayWindowTest, OptionsShowTheStoredSettingsAndTheSourcesAndPutChangesInForce)
{
    StartPunchedIn({false, 10, false});
    std::map<int, std::string> texts;
    // Reads the stored texts, turns asking on, types 15 minutes, turns punch-out on sleep on, and
    // accepts.
    desktop.dialogScripts.push_back([&texts](Dialog& d) {
        test::ReadTextsThenPress(texts, kIdAwayAsk)(d);
        d.TypeText(kIdAwayMinutes, "15");
        d.Press(kIdAwayPunchOutOnSleep);
        d.Press(kIdOk);
    });
    QAction* item = Window().MenuAction(kCmdAwayOptions);
    ASSERT_NE(item, nullptr);
    item->trigger();

    ASSERT_EQ(DialogNames(), std::vector<std::string>{"AWAYOPTIONS"});
    EXPECT_EQ(texts.at(kIdAwayMinutes), "10");
    // The source lines reflect the fake watch's sources.
    EXPECT_EQ(texts.at(kIdAwayLockSource), "Screen lock and sleep: reported by logind.");
    EXPECT_EQ(texts.at(kIdAwayIdleSource), "Idle time: reported by the screen saver service.");
    EXPECT_EQ(ReadAwayOptions(), (AwayOptions{true, 15, true}));
    // The new minutes reach the watch at once, as 900 seconds.
    EXPECT_EQ(watch->threshold, 15 * kMinute);
    EXPECT_TRUE(watch->holding);
}

TEST_F(AwayWindowTest, OptionsRefuseMinutesOutsideTheRangeAndCancelKeepsTheSettings)
{
    StartPunchedIn({false, 10, false});
    desktop.dialogScripts.push_back([](Dialog& d) {
        d.Press(kIdAwayAsk);
        // Zero, non-digits and 1441 each leave the dialog open with a message owned by it, three
        // messages in all.
        for (const char* typed : {"0", "abc", "1441"}) {
            d.TypeText(kIdAwayMinutes, typed);
            d.Press(kIdOk);
            EXPECT_FALSE(d.IsEnded()) << typed;
        }
        d.Press(kIdCancel);
    });
    Window().RunCommand(kCmdAwayOptions);
    ASSERT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(desktop.messages[0].text, "The time away needs to be from 1 to 1440 minutes.");
    EXPECT_EQ(desktop.messages[0].owner, "AWAYOPTIONS");
    // Cancel keeps the stored options, and with asking off the watch still has no threshold.
    EXPECT_EQ(ReadAwayOptions(), (AwayOptions{false, 10, false}));
    EXPECT_EQ(watch->threshold, 0);
}

struct SourcesCase {
    const char* name;
    // Lock source first, idle source second; an empty text means that source is missing.
    PresenceSources sources;
    bool askEnabled;
    bool sleepEnabled;
    const char* lockText;
    const char* idleText;
};

class AwayOptionsSourcesTest : public AwayWindowTest, public ::testing::WithParamInterface<SourcesCase> {};

TEST_P(AwayOptionsSourcesTest, OptionsSayWhatThisDesktopOffers)
{
    StartWithWatch();
    watch->sources = GetParam().sources;
    bool askEnabled = false;
    bool sleepEnabled = false;
    std::map<int, std::string> texts;
    desktop.dialogScripts.push_back([&](Dialog& d) {
        // Asking counts as enabled only when both its toggle and the minutes field are enabled.
        askEnabled = d.IsItemEnabled(kIdAwayAsk) && d.IsItemEnabled(kIdAwayMinutes);
        sleepEnabled = d.IsItemEnabled(kIdAwayPunchOutOnSleep);
        test::ReadTextsThenPress(texts, kIdCancel)(d);
    });
    Window().RunCommand(kCmdAwayOptions);
    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(texts.at(kIdAwayLockSource), GetParam().lockText);
    EXPECT_EQ(texts.at(kIdAwayIdleSource), GetParam().idleText);
    EXPECT_EQ(askEnabled, GetParam().askEnabled);
    EXPECT_EQ(sleepEnabled, GetParam().sleepEnabled);
}

constexpr char kNoLock[] = "Screen lock and sleep: not reported by this desktop.";
constexpr char kNoIdle[] = "This desktop offers no idle information.";

// Asking needs at least one source, while punch-out on sleep needs the lock source.
INSTANTIATE_TEST_SUITE_P(Cases, AwayOptionsSourcesTest, ::testing::Values(
    SourcesCase{"Both", {"logind", "the X11 screen-saver extension"}, true, true,
                "Screen lock and sleep: reported by logind.", "Idle time: reported by the X11 screen-saver extension."},
    SourcesCase{"LogindOnly", {"logind", ""}, true, true, "Screen lock and sleep: reported by logind.", kNoIdle},
    SourcesCase{"IdleOnly", {"", "the Mutter idle monitor"}, true, false, kNoLock,
                "Idle time: reported by the Mutter idle monitor."},
    SourcesCase{"None", {"", ""}, false, false, kNoLock, kNoIdle}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(AwayWindowTest, WithoutAnyWatchTheOptionsSayThereIsNoIdleInformation)
{
    // No watch at all reads the same as a watch that reports no idle source.
    StartWithWatch(false);
    std::map<int, std::string> texts;
    desktop.dialogScripts.push_back(test::ReadTextsThenPress(texts, kIdCancel));
    Window().RunCommand(kCmdAwayOptions);
    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(texts.at(kIdAwayIdleSource), kNoIdle);
}

} // namespace
} // namespace hb
