/*
 * Checks the label built from the selected project: its name alone when not punched in, otherwise
 * the name, a space and the elapsed time as hours and two-digit minutes. A non-negative maxLength
 * keeps only that many characters from the end. There is no label at all without a database, a
 * selected project or a name, or when the punch-in lies after now. Each table row rebuilds the
 * punch-in from kNow less its elapsed seconds.
 */
#include "app/IconLabel.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

constexpr Timestamp kNow(1'000'000'000);

struct LabelCase {
    const char* what;
    TimeSpan elapsed;      // < 0: not punched in
    std::int16_t maxLength;
    const char* expected;
};

const LabelCase kLabelCases[] = {
    {"name only when not punched in", -1, 100, "Garden"},
    {"one hour five minutes", 3600 + 5 * 60 + 59, 100, "Garden 1:05"},
    {"minutes of ten or more without padding", 10 * 60, 100, "Garden 0:10"},
    {"hours without limit", 123 * 3600 + 4 * 60, 100, "Garden 123:04"},
    {"length 4 keeps the last four", 3600 + 5 * 60, 4, "1:05"},
    {"length 3 keeps the last three", 3600 + 5 * 60, 3, ":05"},
    {"length 0 empties the label", 3600 + 5 * 60, 0, ""},
    {"a negative length never shortens", 3600 + 5 * 60, -1, "Garden 1:05"},
    {"just punched in", 0, 100, "Garden 0:00"},
};

class IconLabelTest : public testing::Test {
protected:
    CDatabase database;
    CProject* project = nullptr;

    void SetUp() override
    {
        database.m_projects.push_back(std::make_unique<CProject>("Garden"));
        project = database.m_projects.back().get();
        database.SelectProject("Garden");
    }

    // Adds a session whose time in and time out both equal start at the front of the project, and
    // makes it the open one.
    void PunchedInAt(Timestamp start)
    {
        auto session = std::make_unique<CSession>();
        session->m_timeIn = start;
        session->m_timeOut = start;
        project->m_pOpenSession = session.get();
        project->AddSessionAtFront(std::move(session));
    }
};

TEST_F(IconLabelTest, NameAndElapsedTimeCutFromTheFront)
{
    for (const LabelCase& c : kLabelCases) {
        SCOPED_TRACE(c.what);
        // Both are reset for each row, so one case's punch-in never carries into the next.
        project->DeleteAllSessions();
        project->m_pOpenSession = nullptr;
        if (c.elapsed >= 0)
            PunchedInAt(kNow - c.elapsed);
        EXPECT_EQ(IconLabelText(&database, kNow, c.maxLength), std::optional<std::string>(c.expected));
    }
}

TEST_F(IconLabelTest, LabelStaysWhenThereIsNothingToShow)
{
    EXPECT_EQ(IconLabelText(nullptr, kNow, 100), std::nullopt);

    PunchedInAt(kNow + 1);
    EXPECT_EQ(IconLabelText(&database, kNow, 100), std::nullopt) << "punch-in later than now";

    project->m_name.clear();
    EXPECT_EQ(IconLabelText(&database, kNow, 100), std::nullopt) << "empty name";

    database.m_pSelected = nullptr;
    database.m_nSelected = -1;
    EXPECT_EQ(IconLabelText(&database, kNow, 100), std::nullopt) << "no selected project";
}

} // namespace
} // namespace hb
