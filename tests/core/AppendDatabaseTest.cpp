/*
 * Checks that AppendDatabase moves every project out of the source. A project whose name matches a
 * destination project exactly, letter case included, has its sessions appended after that
 * project's own. The other projects are appended in source order. The destination keeps its
 * selection and the source is left empty with nothing selected. A manual clock is fixed for each
 * test.
 */
#include "core/Clock.h"
#include "core/DatabaseFile.h"
#include "tests/core/ArchiveTestData.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

class AppendDatabaseTest : public ::testing::Test {
protected:
    ScopedManualClock clock{Timestamp(1'000'000)};

    // A project whose sessions carry the given descriptions, front to back.
    static std::unique_ptr<CProject> Project(const std::string& name, std::vector<std::string> sessions)
    {
        auto project = std::make_unique<CProject>(name);
        for (std::string& description : sessions)
            project->m_sessions.push_back(test::MakeSession(0, 0, std::move(description)));
        return project;
    }

    static std::vector<std::string> Names(const CDatabase& db)
    {
        std::vector<std::string> names;
        for (const auto& p : db.m_projects)
            names.push_back(p->m_name);
        return names;
    }

    static std::vector<std::string> Descriptions(const CProject& project)
    {
        std::vector<std::string> out;
        for (const auto& s : project.m_sessions)
            out.push_back(s->m_description);
        return out;
    }
};

TEST_F(AppendDatabaseTest, MergesEqualNamesAndAppendsTheRestInOrder)
{
    CDatabase destination;
    destination.m_projects.push_back(Project("B", {"dest B new", "dest B old"}));
    destination.m_projects.push_back(Project("C", {"dest C"}));
    // Selecting C at index 1 shows that appending projects does not shift the destination's
    // selection.
    destination.m_nSelected = 1;
    destination.m_pSelected = destination.m_projects[1].get();
    CDatabase source;
    source.m_projects.push_back(Project("A", {"src A"}));
    source.m_projects.push_back(Project("B", {"src B new", "src B old"}));
    source.m_nSelected = 1;
    source.m_pSelected = source.m_projects[1].get();

    AppendDatabase(source, destination);

    // B stays in place and takes the source's sessions, while A goes after C.
    EXPECT_EQ(Names(destination), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(Descriptions(*destination.m_projects[0]),
              (std::vector<std::string>{"dest B new", "dest B old", "src B new", "src B old"}));
    EXPECT_EQ(Descriptions(*destination.m_projects[2]), (std::vector<std::string>{"src A"}));
    EXPECT_EQ(destination.m_nSelected, 1);
    EXPECT_EQ(destination.m_pSelected, destination.m_projects[1].get());
    EXPECT_TRUE(source.m_projects.empty());
    EXPECT_EQ(source.m_nSelected, -1);
    EXPECT_EQ(source.m_pSelected, nullptr);
}

TEST_F(AppendDatabaseTest, TwoSourceProjectsOfOneNameBecomeOne)
{
    CDatabase destination;
    CDatabase source;
    source.m_projects.push_back(Project("A", {"first"}));
    // "a" differs from "A" only in case, so it stays a separate project. The two "A" projects
    // become one, keeping source order.
    source.m_projects.push_back(Project("a", {"other case"}));
    source.m_projects.push_back(Project("A", {"second"}));

    AppendDatabase(source, destination);

    EXPECT_EQ(Names(destination), (std::vector<std::string>{"A", "a"}));
    EXPECT_EQ(Descriptions(*destination.m_projects[0]), (std::vector<std::string>{"first", "second"}));
}

TEST_F(AppendDatabaseTest, OpenSessionsStayOnAppendedProjectsAndCloseOnMergedOnes)
{
    CDatabase destination;
    destination.m_projects.push_back(Project("B", {"dest"}));
    CProject& destB = *destination.m_projects[0];
    destB.m_pOpenSession = destB.m_sessions.front().get();
    CDatabase source;
    source.m_projects.push_back(Project("A", {"open A"}));
    source.m_projects[0]->m_pOpenSession = source.m_projects[0]->m_sessions.front().get();
    source.m_projects.push_back(Project("B", {"open B"}));
    source.m_projects[1]->m_pOpenSession = source.m_projects[1]->m_sessions.front().get();

    AppendDatabase(source, destination);

    // A was appended whole, so its open session stays open.
    const CProject& a = *destination.m_projects[1];
    EXPECT_EQ(a.m_pOpenSession, a.m_sessions.front().get());
    // B's own open session stays the open one. The source's open B session arrives at the back as
    // an ordinary session.
    EXPECT_EQ(destB.m_pOpenSession, destB.m_sessions.front().get());
    EXPECT_EQ(destB.m_sessions.back()->m_description, "open B");
}

} // namespace
} // namespace hb
