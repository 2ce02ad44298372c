/*
 * Tests the punch commands as run against a recording FakePunchTarget in PunchFixture. The
 * target's steps list the calls made on it in order. Its prompts hand out scripted descriptions
 * and answers, and they record the messages and description dialogs that were shown. Each case
 * checks the punch state, the saved sessions and that order of steps, including refusals,
 * cancellations, a failed save, the item limit, selection changes and the end of a windows
 * session.
 */
#include "core/PunchCommands.h"

#include "PunchFixture.h"

namespace hb {
namespace {

// Collects the message texts in the order they were shown, and checks along the way that every
// message carries the "FYI" caption.
class PunchCommandsTest : public test::PunchFixture {
protected:
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const Message& m : target.prompts.messages) {
            EXPECT_EQ(m.caption, "FYI");
            texts.push_back(m.text);
        }
        return texts;
    }
};

// The fixture's clock reads 1,700,000,000, so that is the expected time in. The expected order is
// a save first, then the icon, then the buttons.
TEST_F(PunchCommandsTest, PunchInWithoutCommentsStartsSessionThenSavesThenShowsState)
{
    EXPECT_TRUE(RunPunchIn(target));
    ASSERT_TRUE(alpha->IsPunchedIn());
    EXPECT_EQ(alpha->m_pOpenSession->m_timeIn, Timestamp(1'700'000'000));
    EXPECT_TRUE(target.prompts.descriptionsShown.empty());
    EXPECT_EQ(target.steps, (Steps{"save", "icon in", "buttons in"}));
}

// With comments on, the description dialog opens with an empty text, and what is entered becomes
// the open session's description.
TEST_F(PunchCommandsTest, PunchInWithCommentsAsksEmptyAndKeepsTheText)
{
    target.comments = true;
    target.prompts.descriptions.push_back("fixing the gate");
    EXPECT_TRUE(RunPunchIn(target));
    EXPECT_EQ(target.prompts.descriptionsShown, (Steps{""}));
    EXPECT_EQ(alpha->m_pOpenSession->m_description, "fixing the gate");
}

// A nullopt description stands for a cancelled dialog. The command returns false, adds no session
// and makes no call on the target.
TEST_F(PunchCommandsTest, CancelledDescriptionChangesAndSavesNothing)
{
    target.comments = true;
    target.prompts.descriptions.push_back(std::nullopt);
    EXPECT_FALSE(RunPunchIn(target));
    EXPECT_FALSE(alpha->IsPunchedIn());
    EXPECT_TRUE(alpha->m_sessions.empty());
    EXPECT_TRUE(target.steps.empty());
}

// Advancing the clock by 3,900 seconds makes a session of exactly 1 h 5 min. The dialog opens
// empty because the punch-in was made with comments off.
TEST_F(PunchCommandsTest, PunchOutEndsSessionAtTheTimeTakenFirst)
{
    ASSERT_TRUE(RunPunchIn(target));
    target.steps.clear();
    clock.Advance(3900);
    target.comments = true;
    target.prompts.descriptions.push_back("done");
    EXPECT_TRUE(RunPunchOut(target));
    EXPECT_FALSE(alpha->IsPunchedIn());
    const CSession& session = *alpha->m_sessions.front();
    EXPECT_EQ(session.m_timeOut - session.m_timeIn, 3900);
    EXPECT_EQ(session.m_description, "done");
    EXPECT_EQ(target.prompts.descriptionsShown, (Steps{""}));
    EXPECT_EQ(target.steps, (Steps{"save", "icon out", "buttons out"}));
}

// The punch-out dialog opens with the description given at punch-in, "first". Cancelling it leaves
// the project punched in, and the only call on the target is to redraw the buttons, with no save.
TEST_F(PunchCommandsTest, CancelledPunchOutStaysPunchedInWithoutSaving)
{
    target.prompts.descriptions.push_back("first");
    target.comments = true;
    ASSERT_TRUE(RunPunchIn(target));
    target.steps.clear();
    target.prompts.descriptions.push_back(std::nullopt);
    EXPECT_FALSE(RunPunchOut(target));
    EXPECT_TRUE(alpha->IsPunchedIn());
    EXPECT_EQ(target.prompts.descriptionsShown.back(), "first");
    EXPECT_EQ(target.steps, (Steps{"buttons in"}));
}

// A failed save still returns true and shows the punched-in state, so the punch is not undone.
TEST_F(PunchCommandsTest, FailedSaveKeepsThePunchAndShowsTheNewState)
{
    target.saveSucceeds = false;
    EXPECT_TRUE(RunPunchIn(target));
    EXPECT_TRUE(alpha->IsPunchedIn());
    EXPECT_EQ(target.steps, (Steps{"save", "icon in", "buttons in"}));
}

// Each refusal is checked in turn: no database, no selection, punching out while not punched in,
// and punching in twice. The texts are expected word for word, with the original spacing and
// capitals kept.
TEST_F(PunchCommandsTest, RefusalsShowTheirMessageAndChangeNothing)
{
    target.database = nullptr;
    EXPECT_FALSE(RunPunchIn(target));
    EXPECT_FALSE(RunPunchOut(target));
    target.database = &database;
    database.m_pSelected = nullptr;
    database.m_nSelected = -1;
    EXPECT_FALSE(RunPunchIn(target));
    EXPECT_FALSE(RunPunchOut(target));
    database.SelectProject("Alpha");
    EXPECT_FALSE(RunPunchOut(target));
    ASSERT_TRUE(RunPunchIn(target));
    target.steps.clear();
    EXPECT_FALSE(RunPunchIn(target));

    EXPECT_EQ(MessageTexts(),
              (Steps{"Can't Punch in. No database has been read in or created. Use \"File\" menu \"Open\" or \"New\" commands",
                     "You can't punch out. No database has been read in or created. Use \"File\" menu \"Open\" or \"New\" commands",
                     "You can't punch in. There is no project selected.",
                     "You can't punch out. There is no project selected.",
                     "You can't punch out.\nYou haven't punched in yet.",
                     "You can't punch in twice.You are already punched on: Alpha"}));
    // None of the refusals touches the target, and the only session is the one from the single
    // punch-in that went through.
    EXPECT_TRUE(target.steps.empty());
    EXPECT_EQ(alpha->m_sessions.size(), 1u);
}

TEST_F(PunchCommandsTest, PunchInAtTheItemLimitIsRefusedBeforeTheDialog)
{
    // 2 + (1 + 2 projects) + (1 + 32,759 sessions) = 32,765 items: full.
    for (int i = 0; i < 32759; ++i)
        beta->AddSessionAtFront(std::make_unique<CSession>());
    // Comments are on, so the empty list of shown dialogs proves that the refusal came before the
    // description dialog.
    target.comments = true;
    EXPECT_FALSE(RunPunchIn(target));
    EXPECT_EQ(MessageTexts(), (Steps{kDatabaseFullText}));
    EXPECT_TRUE(target.prompts.descriptionsShown.empty());
    EXPECT_TRUE(target.steps.empty());
    EXPECT_TRUE(alpha->m_sessions.empty());

    // Removing one session frees one item, which is enough for the punch-in to go through.
    beta->RemoveSession(beta->m_sessions.front().get());
    EXPECT_TRUE(RunPunchIn(target));
    EXPECT_TRUE(alpha->IsPunchedIn());
}

// Changing the selection first punches Alpha out, with the same save, icon and buttons steps, and
// then asks for an update.
TEST_F(PunchCommandsTest, SelectingAnotherProjectPunchesOutFirst)
{
    ASSERT_TRUE(RunPunchIn(target));
    target.steps.clear();
    ChangeSelectedProject(target, "Beta");
    EXPECT_FALSE(alpha->IsPunchedIn());
    EXPECT_EQ(database.m_pSelected, beta);
    EXPECT_EQ(target.steps, (Steps{"save", "icon out", "buttons out", "update"}));
}

// The selection moves even when the punch-out is cancelled. Alpha stays punched in, and Beta can
// then be punched in as well, so two projects are open at once.
TEST_F(PunchCommandsTest, CancelledPunchOutOnSelectionStillMovesTheSelection)
{
    ASSERT_TRUE(RunPunchIn(target));
    target.comments = true;
    target.prompts.descriptions.push_back(std::nullopt);
    ChangeSelectedProject(target, "Beta");
    EXPECT_TRUE(alpha->IsPunchedIn());
    EXPECT_EQ(database.m_pSelected, beta);
    target.comments = false;
    EXPECT_TRUE(RunPunchIn(target)) << "the new project can be punched in too";
    EXPECT_TRUE(beta->IsPunchedIn());
}

// The name is matched exactly, so "alpha" finds nothing. The old selection stays, a message is
// shown and an update still follows. Without a database nothing happens at all.
TEST_F(PunchCommandsTest, SelectionWithoutMatchingProjectKeepsTheOldOne)
{
    ChangeSelectedProject(target, "alpha");
    EXPECT_EQ(database.m_pSelected, alpha);
    EXPECT_EQ(MessageTexts(), (Steps{"Can't select this project for an unknown reason?"}));
    EXPECT_EQ(target.steps, (Steps{"update"}));

    target.database = nullptr;
    target.steps.clear();
    ChangeSelectedProject(target, "Beta");
    EXPECT_TRUE(target.steps.empty());
}

// QueryEndSession lets the session end in every case shown here. It asks a Yes/No question only
// while a project is punched in. No keeps the punch, and Yes with a cancelled description keeps it
// as well. Only a Yes whose punch-out goes through leaves Alpha punched out.
TEST_F(PunchCommandsTest, EndOfSessionOffersToPunchOut)
{
    EXPECT_TRUE(QueryEndSession(target));
    EXPECT_TRUE(target.prompts.messages.empty()) << "not punched in: nothing asked";

    ASSERT_TRUE(RunPunchIn(target));
    target.prompts.answers.push_back(MessageAnswer::No);
    EXPECT_TRUE(QueryEndSession(target));
    ASSERT_EQ(target.prompts.messages.size(), 1u);
    EXPECT_EQ(target.prompts.messages[0].text,
              "You are punched on a Hourbook project named: Alpha. Do you want to punch out before your windows "
              "session is ended?");
    EXPECT_EQ(target.prompts.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(alpha->IsPunchedIn());

    target.comments = true;
    target.prompts.answers.push_back(MessageAnswer::Yes);
    target.prompts.descriptions.push_back(std::nullopt);
    EXPECT_TRUE(QueryEndSession(target)) << "a cancelled punch-out still lets the session end";
    EXPECT_TRUE(alpha->IsPunchedIn());

    target.prompts.answers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(QueryEndSession(target));
    EXPECT_FALSE(alpha->IsPunchedIn());
}

} // namespace
} // namespace hb
