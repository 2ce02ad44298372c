#include "dialogs/IconLabelLengthDlg.h"
#include "dialogs/PurgeDlg.h"
#include "dialogs/ReminderIntervalDlg.h"
#include "dialogs/StatusDlg.h"

#include "tests/core/ScriptedPrompts.h"
#include "tests/dialogs/RegionalTestEnvironment.h"
#include "tests/support/ScriptedDesktop.h"

#include "core/Clock.h"
#include "core/Database.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hb {
namespace {

using Texts = std::vector<std::string>;

// Joins caption and text as "caption: text" for comparing a whole message sequence in order.
Texts MessageTexts(const test::ScriptedDesktop& desktop)
{
    Texts texts;
    for (const auto& m : desktop.messages)
        texts.push_back(m.caption + ": " + m.text);
    return texts;
}

class StatusDlgTest : public test::RegionalTest {
protected:
    // Fixes the moment shown in the date and time fields: 2 March 1993 is a Tuesday, hence
    // "Tuesday, March 02, 1993" and "03:04:05 PM".
    ScopedManualClock clock{MakeLocalTime(1993, 3, 2, 15, 4, 5)};

    // Reads the six status fields in screen order, so one list comparison checks them all.
    Texts Fields(const CStatusDlg& dialog) const
    {
        Texts texts;
        for (const int id : {kIdStatusDate, kIdStatusTime, kIdStatusDatabase, kIdStatusFile, kIdStatusPunchedIn,
                             kIdStatusProject})
            texts.push_back(dialog.ItemText(id));
        return texts;
    }
};

TEST_F(StatusDlgTest, WithoutADatabase)
{
    // A null database and an empty file name select the placeholder texts in every field but the
    // date and time.
    CStatusDlg dialog(nullptr, "");
    dialog.OnInitDialog();
    EXPECT_EQ(Fields(dialog), (Texts{"Tuesday, March 02, 1993", "03:04:05 PM", "No Database Present", "No File Name Set",
                                     "Not punched in.", "No Selected Project"}));
}

// The status texts are fixed English forms: a 24-hour regional clock and
// another date order do not change them.
TEST_F(StatusDlgTest, WithAPunchedInProjectUnderA24HourClock)
{
    // Asks for a 24-hour clock and a day-first date with dots in the settings file; the expected
    // texts below are unchanged by it.
    WriteIntl("iTime=1\niDate=1\nsDate=.\n");
    CDatabase database("Hours of 1993");
    test::ScriptedDesktop desktop;
    database.AddProject("Gate", desktop);
    database.SelectProject("Gate");
    // Punches in at 08:07:06 and then moves the clock on, so the dialog shows the current time and
    // the punch-in time as two distinct values.
    clock.Set(MakeLocalTime(1993, 3, 2, 8, 7, 6));
    test::ScriptedPrompts prompts;
    // PunchIn needs a prompt source; the scripted prompts stand in for the user.
    ASSERT_TRUE(database.m_pSelected->PunchIn(false, prompts));
    clock.Set(MakeLocalTime(1993, 3, 2, 15, 4, 5));

    CStatusDlg dialog(&database, "/home/user/hours.tim");
    dialog.OnInitDialog();
    EXPECT_EQ(Fields(dialog), (Texts{"Tuesday, March 02, 1993", "03:04:05 PM", "Hours of 1993", "/home/user/hours.tim",
                                     "08:07:06 AM", "Gate"}));
}

TEST_F(StatusDlgTest, WithASelectedProjectNotPunchedIn)
{
    CDatabase database("Hours");
    test::ScriptedDesktop desktop;
    database.AddProject("Gate", desktop);
    database.AddProject("Fence", desktop);
    database.SelectProject("Fence");
    CStatusDlg dialog(&database, "Untitled");
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.ItemText(kIdStatusProject), "Fence");
    EXPECT_EQ(dialog.ItemText(kIdStatusPunchedIn), "Not punched in.");
    EXPECT_EQ(dialog.ItemText(kIdStatusFile), "Untitled");

    // Emptying the selected project's name makes a second dialog show the placeholder, so the text
    // depends on the name being non-empty and not only on a project being selected.
    database.m_pSelected->m_name.clear();
    CStatusDlg unnamed(&database, "");
    unnamed.OnInitDialog();
    EXPECT_EQ(unnamed.ItemText(kIdStatusProject), "No Selected Project");
}

class PurgeDlgTest : public test::RegionalTest {
protected:
    // The clock sits 42 seconds into 3:37 PM, which separates the accepted and refused cut-offs
    // below by one minute.
    ScopedManualClock clock{MakeLocalTime(2026, 12, 12, 15, 37, 42)};
    test::ScriptedDesktop desktop;
    CPurgeDlg dialog{desktop};

    // Every purge test starts from a dialog already set up with its defaults.
    PurgeDlgTest() { dialog.OnInitDialog(); }

    void Type(const std::string& date, const std::string& time)
    {
        dialog.TypeText(kIdPurgeDate, date);
        dialog.TypeText(kIdPurgeTime, time);
    }
};

TEST_F(PurgeDlgTest, OpensOnTheSelectedProjectAnd1980)
{
    // Opens with the selected-project radio checked, which is scope 1; All is scope 0.
    EXPECT_EQ(dialog.CheckState(kIdPurgeSelected), 1);
    EXPECT_EQ(dialog.CheckState(kIdPurgeAll), 0);
    EXPECT_EQ(dialog.ItemText(kIdPurgeDate), "01/01/1980");
    EXPECT_EQ(dialog.ItemText(kIdPurgeTime), "12:00 AM");
    EXPECT_EQ(dialog.ItemText(kIdPurgeDateHint), "Unknown");
    dialog.Press(kIdOk);
    EXPECT_EQ(dialog.Result(), kIdOk);
    EXPECT_EQ(dialog.m_scope, 1);
    EXPECT_EQ(dialog.m_cutoff, MakeLocalTime(1980, 1, 1, 0, 0, 0));
}

TEST_F(PurgeDlgTest, RadioButtonsSetTheScope)
{
    dialog.Press(kIdPurgeAll);
    EXPECT_EQ(dialog.m_scope, 0);
    EXPECT_EQ(dialog.CheckState(kIdPurgeAll), 1);
    EXPECT_EQ(dialog.CheckState(kIdPurgeSelected), 0);
    dialog.Press(kIdPurgeSelected);
    EXPECT_EQ(dialog.m_scope, 1);
    dialog.Press(kIdPurgeAll);
    // The scope follows the last radio pressed, here All, when OK is pressed.
    dialog.Press(kIdOk);
    EXPECT_EQ(dialog.m_scope, 0);
}

TEST_F(PurgeDlgTest, CutOffInTheCurrentMinuteIsAccepted)
{
    // Fields hold minutes only, so 3:37 PM reads as 15:37:00, which is before the clock's 15:37:42
    // and therefore not in the future.
    Type("12/12/2026", "3:37 PM");
    dialog.Press(kIdOk);
    EXPECT_EQ(dialog.Result(), kIdOk);
    EXPECT_EQ(dialog.m_cutoff, MakeLocalTime(2026, 12, 12, 15, 37, 0));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PurgeDlgTest, RefusesAFutureOrUnreadableCutOff)
{
    struct Case {
        const char* date;
        const char* time;
        Texts messages;
    };
    // 3:38 PM reads as 15:38:00, after the clock, and is refused with one notice; a time without
    // AM or PM and a 31st of April are refused by the parser, each followed by the dialog's own
    // notice.
    const Case cases[] = {
        {"12/12/2026", "3:38 PM",
         {"FYI: The date/time you entered is in the future.This program has no physical mechanism to affect future "
          "events."}},
        {"12/12/2026", "3:38", {"Error in Time Entry: Times should look like 3:55 AM or 3:55 PM",
                                "FYI: The program can't parse the date/time that you entered."}},
        {"4/31/2026", "3:00 PM", {"Date Error: April  has 30  days",
                                  "FYI: The program can't parse the date/time that you entered."}},
    };
    for (const Case& c : cases) {
        desktop.messages.clear();
        Type(c.date, c.time);
        dialog.Press(kIdOk);
        EXPECT_EQ(MessageTexts(desktop), c.messages) << c.date << " " << c.time;
        // Every refusal is shown by the purge dialog's template, and the dialog stays open with
        // the typed text kept.
        EXPECT_EQ(desktop.messages.back().owner, "PURGEPROJECT");
        EXPECT_FALSE(dialog.IsEnded());
        EXPECT_EQ(dialog.ItemText(kIdPurgeTime), c.time);
    }
}

TEST(IconLabelLengthDlgTest, HandsBackTheLeadingNumber)
{
    struct Case {
        const char* typed;
        std::int16_t length;
    };
    // The leading number is taken after any leading whitespace and with an optional sign; text
    // without a leading number gives 0, and values outside 16 bits are clamped to 32767 or -32768.
    const Case cases[] = {
        {"12", 12}, {"  7 chars", 7}, {"\t-3", -3}, {"+4", 4}, {"abc", 0}, {"", 0},
        // Held to the 16-bit range rather than wrapped round.
        {"70000", 32767}, {"-70000", -32768},
    };
    for (const Case& c : cases) {
        CIconLabelLengthDlg dialog;
        // Each case starts from 100, so the field shows the member's value at open before the
        // typed text replaces it.
        dialog.m_length = 100;
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.ItemText(kIdIconLength), "100");
        dialog.TypeText(kIdIconLength, c.typed);
        dialog.Press(kIdOk);
        EXPECT_EQ(dialog.Result(), kIdOk);
        EXPECT_EQ(dialog.m_length, c.length) << '"' << c.typed << '"';
    }
}

TEST(IconLabelLengthDlgTest, ShowsNegativeLengthsAsTheyAre)
{
    CIconLabelLengthDlg dialog;
    dialog.m_length = -5;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.ItemText(kIdIconLength), "-5");
}

// The interval as the settings file would keep it, in memory.
class StoredInterval : public ReminderIntervalSetting {
public:
    // Stands in for the setting in memory: ReadText hands back text, and each WriteText is
    // appended to writes so tests can count and compare them.
    std::string text = "32000";
    std::vector<std::string> writes;
    std::string ReadText() override { return text; }
    void WriteText(std::string_view typed) override { writes.emplace_back(typed); }
};

TEST(ReminderIntervalDlgTest, AcceptsOneSecondOrMoreAndStoresTheTextAsTyped)
{
    struct Case {
        const char* typed;
        std::optional<std::int32_t> interval; // nothing: refused
    };
    // A leading number of 1 or more is accepted; 0, negatives, text without a number and an empty
    // field are refused with one notice, and nothing is written.
    const Case cases[] = {
        {"1", 1}, {"45 minutes", 45}, {" 600", 600}, {"0", std::nullopt}, {"-5", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        test::ScriptedDesktop desktop;
        StoredInterval stored;
        stored.text = "120";
        CReminderIntervalDlg dialog(desktop, stored);
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.ItemText(kIdReminderSeconds), "120");
        dialog.TypeText(kIdReminderSeconds, c.typed);
        dialog.Press(kIdOk);
        if (c.interval) {
            EXPECT_EQ(dialog.Result(), kIdOk) << c.typed;
            EXPECT_EQ(dialog.m_interval, *c.interval) << c.typed;
            // The setting receives the text exactly as typed, including leading spaces or trailing
            // words, while m_interval holds only the number.
            EXPECT_EQ(stored.writes, Texts{c.typed});
            EXPECT_TRUE(desktop.messages.empty());
        } else {
            EXPECT_FALSE(dialog.IsEnded()) << c.typed;
            EXPECT_TRUE(stored.writes.empty()) << c.typed;
            EXPECT_EQ(MessageTexts(desktop), Texts{"FYI: The reminder interval needs to be at least one second."});
        }
    }
}

TEST(ReminderIntervalDlgTest, ReadsBackAtMost30Characters)
{
    test::ScriptedDesktop desktop;
    StoredInterval stored;
    CReminderIntervalDlg dialog(desktop, stored);
    dialog.OnInitDialog();
    // 42 characters are typed; only the first 30, "90" followed by 28 letters, are read back,
    // which gives the number 90 and the text written.
    const std::string typed = "90" + std::string(40, 's');
    dialog.TypeText(kIdReminderSeconds, typed);
    dialog.Press(kIdOk);
    EXPECT_EQ(dialog.m_interval, 90);
    EXPECT_EQ(stored.writes, Texts{typed.substr(0, 30)});
}

TEST(ReminderIntervalDlgTest, CancelStoresNothing)
{
    test::ScriptedDesktop desktop;
    StoredInterval stored;
    CReminderIntervalDlg dialog(desktop, stored);
    dialog.OnInitDialog();
    dialog.TypeText(kIdReminderSeconds, "5");
    // Cancel discards the typed "5" and leaves the setting unwritten.
    dialog.Press(kIdCancel);
    EXPECT_EQ(dialog.Result(), kIdCancel);
    EXPECT_TRUE(stored.writes.empty());
}

} // namespace
} // namespace hb
