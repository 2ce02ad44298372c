/*
 * Tests AnswerExchange, which decides how the service at one topic answers a single exchange
 * transaction, given the topic, format and item the client asked for and the open database (or
 * none). The fixture builds five projects, fixes the clock at kNoon and passes everything through
 * Ask. A table of Request cases checks how the topic, format and item are matched and how hours
 * are formatted. Further tests check the open session being brought up to the clock, Connect,
 * WildConnect, AdviseStart, the remaining transactions and ExchangeTopic.
 */
#include "app/DataExchangeLogic.h"
#include "core/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hb {
namespace {

constexpr char kTopic[] = "/home/user/Work/Hours.tim";
// 1'700'000'000 % 86'400 is 80'000, so the first part is the whole day 1'699'920'000; adding
// 43'200 gives 1'699'963'200, half a day past a multiple of 86'400.
constexpr std::int32_t kNoon = 1'700'000'000 - 1'700'000'000 % 86'400 + 12 * 3600;

// The session goes in front of the project's list. A session with in equal to out, later made the
// project's m_pOpenSession, serves as a running one.
void AddSession(CProject& project, std::int32_t in, std::int32_t out)
{
    auto session = std::make_unique<CSession>();
    session->m_timeIn = Timestamp(in);
    session->m_timeOut = Timestamp(out);
    project.AddSessionAtFront(std::move(session));
}

// The reference stays valid while the project's unique_ptr stays in db.m_projects.
CProject& AddProject(CDatabase& db, const std::string& name)
{
    db.m_projects.push_back(std::make_unique<CProject>(name));
    return *db.m_projects.back();
}

class DataExchangeLogicTest : public ::testing::Test {
protected:
    DataExchangeLogicTest()
    {
        // The session runs from 7200 to 1800 seconds before noon: 5400 seconds, which Request
        // shows as "    1.50".
        AddSession(AddProject(db, "Alpha"), kNoon - 7200, kNoon - 1800); // 1.5 hours
        AddProject(db, "Empty");
        AddSession(AddProject(db, "Old"), -100'000, -90'000); // before the default period in every zone
        // A name of exactly 254 characters with one hour, used to check that an item is cut to 254
        // characters before the lookup.
        AddSession(AddProject(db, std::string(254, 'n')), kNoon - 3600, kNoon);
        // 360'000'000 / 3600 = 100'000 hours, wider than the eight characters the smaller totals
        // are padded to.
        AddSession(AddProject(db, "Huge"), 2 * 86'400, 2 * 86'400 + 360'000'000); // 100000 hours
    }

    // The service's own topic is always kTopic; topic is what the client asks for, and
    // withDatabase false stands for no open database (a null pointer).
    ExchangeAnswer Ask(ExchangeTransaction transaction, std::string_view item, std::string_view topic = kTopic,
                       std::string_view format = kExchangeTextFormat, bool withDatabase = true)
    {
        return AnswerExchange(kTopic, transaction, format, topic, item, withDatabase ? &db : nullptr);
    }

    // Holds Now() at kNoon until a test calls Advance.
    ScopedManualClock clock{Timestamp(kNoon)};
    CDatabase db;
};

struct RequestCase {
    const char* what;
    std::string item;
    std::string topic;
    std::string format;
    bool withDatabase;
    ExchangeAnswer answer;
};

// Totals are padded to eight characters with two decimals. A refusal is the default
// ExchangeAnswer. The topic is matched ignoring letter case, the format exactly and the item with
// case. Without a database every item of the right topic gets "    0.00", but the topic is still
// checked.
TEST_F(DataExchangeLogicTest, Requests)
{
    const std::string longName(254, 'n');
    const RequestCase cases[] = {
        {"hours in period", "Alpha", kTopic, kExchangeTextFormat, true, {true, "    1.50"}},
        {"no database", "Alpha", kTopic, kExchangeTextFormat, false, {true, "    0.00"}},
        {"no database, unknown name", "Nobody", kTopic, kExchangeTextFormat, false, {true, "    0.00"}},
        {"unknown project refused", "Nobody", kTopic, kExchangeTextFormat, true, {}},
        {"names compared with case", "alpha", kTopic, kExchangeTextFormat, true, {}},
        {"project without sessions", "Empty", kTopic, kExchangeTextFormat, true, {true, "    0.00"}},
        {"sessions only before the period", "Old", kTopic, kExchangeTextFormat, true, {true, "    0.00"}},
        {"100000 hours not cut", "Huge", kTopic, kExchangeTextFormat, true, {true, "100000.00"}},
        {"topic in other letter case", "Alpha", "/HOME/USER/work/hours.TIM", kExchangeTextFormat, true,
         {true, "    1.50"}},
        {"other topic refused", "Alpha", "/home/user/Work/Other.tim", kExchangeTextFormat, true, {}},
        {"other topic refused without database", "Alpha", "Untitled", kExchangeTextFormat, false, {}},
        {"wrong format refused", "Alpha", kTopic, "text/html", true, {}},
        {"format compared exactly", "Alpha", kTopic, "TEXT/PLAIN", true, {}},
        {"item cut to 254 characters", longName + "tail", kTopic, kExchangeTextFormat, true, {true, "    1.00"}},
        {"item of 254 characters", longName, kTopic, kExchangeTextFormat, true, {true, "    1.00"}},
    };
    for (const RequestCase& c : cases) {
        // Names the failing case in the assertion's message.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Ask(ExchangeTransaction::Request, c.item, c.topic, c.format, c.withDatabase), c.answer);
    }
}

// The selected project has a session open since noon. Request moves its time out to the clock
// before it counts: 1800 s gives "    0.50", and 1860 s is 0.5167 hours, shown rounded as "
// 0.52".
TEST_F(DataExchangeLogicTest, RequestCountsThePunchedInSelectedProjectUpToNow)
{
    CProject& running = AddProject(db, "Running");
    ASSERT_TRUE(db.SelectProject("Running"));
    AddSession(running, kNoon, kNoon);
    running.m_pOpenSession = running.m_sessions.front().get();

    clock.Advance(1800);
    EXPECT_EQ(Ask(ExchangeTransaction::Request, "Running").text, "    0.50");
    EXPECT_EQ(running.m_pOpenSession->m_timeOut, Timestamp(kNoon + 1800));
    clock.Advance(60);
    EXPECT_EQ(Ask(ExchangeTransaction::Request, "Running").text, "    0.52");

    // Asking for another project refreshes the selected one all the same.
    clock.Advance(60);
    // At 1920 s the selected project's session is moved forward even though the request names
    // Alpha, whose 1.50 is unchanged.
    EXPECT_EQ(Ask(ExchangeTransaction::Request, "Alpha").text, "    1.50");
    EXPECT_EQ(running.m_pOpenSession->m_timeOut, Timestamp(kNoon + 1920));
}

// Connect needs only the topic to match, ignoring letter case. It needs neither a database nor a
// format, as the call with nullptr and an empty format shows. A topic one letter short, or an
// empty one, is refused. WildConnect gets the default answer even with an empty topic.
TEST_F(DataExchangeLogicTest, ConnectAcceptsOnlyTheTopicAndWildcardOffersNothing)
{
    EXPECT_TRUE(Ask(ExchangeTransaction::Connect, "").accepted);
    EXPECT_TRUE(Ask(ExchangeTransaction::Connect, "", "/home/user/work/HOURS.tim").accepted);
    EXPECT_TRUE(AnswerExchange(kTopic, ExchangeTransaction::Connect, "", kTopic, "", nullptr).accepted);
    EXPECT_FALSE(Ask(ExchangeTransaction::Connect, "", "/home/user/Work/Hours.ti").accepted);
    EXPECT_FALSE(Ask(ExchangeTransaction::Connect, "", "").accepted);
    EXPECT_EQ(Ask(ExchangeTransaction::WildConnect, ""), ExchangeAnswer{});
    EXPECT_EQ(Ask(ExchangeTransaction::WildConnect, "", ""), ExchangeAnswer{});
}

// AdviseStart applies the same checks as Request (an existing project after cutting to 254
// characters, a database, the topic and the format), but it leaves the open session's time out
// where it was.
TEST_F(DataExchangeLogicTest, AdviseStart)
{
    CProject& running = AddProject(db, "Running");
    ASSERT_TRUE(db.SelectProject("Running"));
    AddSession(running, kNoon - 60, kNoon - 60);
    running.m_pOpenSession = running.m_sessions.front().get();

    EXPECT_TRUE(Ask(ExchangeTransaction::AdviseStart, "Empty").accepted);
    EXPECT_TRUE(Ask(ExchangeTransaction::AdviseStart, std::string(254, 'n') + "x").accepted);
    EXPECT_FALSE(Ask(ExchangeTransaction::AdviseStart, "Nobody").accepted);
    EXPECT_FALSE(Ask(ExchangeTransaction::AdviseStart, "Alpha", kTopic, kExchangeTextFormat, false).accepted);
    EXPECT_FALSE(Ask(ExchangeTransaction::AdviseStart, "Alpha", "Other").accepted);
    EXPECT_FALSE(Ask(ExchangeTransaction::AdviseStart, "Alpha", kTopic, "text/html").accepted);
    EXPECT_TRUE(Ask(ExchangeTransaction::AdviseStart, "Running").accepted);
    EXPECT_EQ(running.m_pOpenSession->m_timeOut, Timestamp(kNoon - 60)); // not refreshed
}

// The eleven remaining transactions each get the default answer. The cast prints which one failed.
TEST_F(DataExchangeLogicTest, EveryOtherTransactionGetsNothing)
{
    for (const ExchangeTransaction t :
         {ExchangeTransaction::ConnectConfirm, ExchangeTransaction::AdviseRequest, ExchangeTransaction::AdviseStop,
          ExchangeTransaction::AdviseData, ExchangeTransaction::Execute, ExchangeTransaction::Poke,
          ExchangeTransaction::Register, ExchangeTransaction::Unregister, ExchangeTransaction::Disconnect,
          ExchangeTransaction::TransactionComplete, ExchangeTransaction::Error}) {
        EXPECT_EQ(Ask(t, "Alpha"), ExchangeAnswer{}) << static_cast<int>(t);
    }
}

// An empty database path gives the topic "Untitled"; any other path is the topic as it stands.
// This is why a client asking for "Untitled" is refused by a service whose topic is kTopic.
TEST(DataExchangeText, TopicOfTheService)
{
    EXPECT_EQ(ExchangeTopic(""), "Untitled");
    EXPECT_EQ(ExchangeTopic("/x/y.tim"), "/x/y.tim");
}

} // namespace
} // namespace hb
