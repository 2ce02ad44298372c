// Memory running out while the window reads a database: at start-up, in
// File > Open and in File > Append. The window keeps running, shows the
// memory message and keeps what it had. This program replaces the global
// operator new, so that the read's one allocation of a chosen size fails.

#include "FileCommandsFixture.h"

#include "tests/core/FailingAllocation.h"

namespace hb {
namespace {

class WindowMemoryTest : public test::FileCommandsFixture {
protected:
    static constexpr std::size_t kLength = 40'000;

    // A database whose one description of kLength bytes is the allocation
    // that fails.
    std::string WriteLongDatabase()
    {
        CDatabase database("Long");
        database.m_projects.push_back(std::make_unique<CProject>("Gamma"));
        auto session = std::make_unique<CSession>(std::string(kLength, 'd'));
        database.m_projects[0]->AddSessionAtFront(std::move(session));
        const std::string path = DatabasePath("long.tim");
        test::ScriptedDesktop quiet;
        EXPECT_TRUE(SaveDatabaseFile(path, database, quiet, SaveOptions{false}));
        return path;
    }

    static void FailTheLongDescription() { test::FailAllocationOfSize(kLength); }
};

TEST_F(WindowMemoryTest, StartUpGoesOnWithoutADatabase)
{
    const std::string path = WriteLongDatabase();
    WriteDatabaseFileSetting(path);
    FailTheLongDescription();
    Start();
    ASSERT_TRUE(test::AllocationFailed());
    ASSERT_EQ(MessageTexts(), (Texts{"CMemory Exception in reading long.tim"}));
    EXPECT_EQ(desktop.messages[0].caption, "Error");
    EXPECT_EQ(Title(), "Specify a database file.");
    EXPECT_EQ(Window().OpenDatabase(), nullptr);
    EXPECT_EQ(ReadDatabaseFileSetting(), path);

    // The window runs on: another file opens.
    desktop.openAnswers.push_back(WriteDatabase({"alpha"}, "alpha"));
    Choose(kCmdOpen);
    ASSERT_NE(Window().OpenDatabase(), nullptr);
    EXPECT_EQ(ListEntries(), (Texts{"alpha"}));
}

TEST_F(WindowMemoryTest, OpenShowsTheMemoryMessageAndOpensNothing)
{
    StartWith(WriteDatabase({"alpha"}, "alpha"));
    desktop.openAnswers.push_back(WriteLongDatabase());
    FailTheLongDescription();
    Choose(kCmdOpen);
    ASSERT_TRUE(test::AllocationFailed());
    ASSERT_EQ(MessageTexts(), (Texts{"CMemory Exception in reading long.tim"}));
    EXPECT_EQ(desktop.messages[0].caption, "Error");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Title(), "Specify a database file.");
    EXPECT_EQ(Window().OpenDatabase(), nullptr);
    EXPECT_TRUE(ListEntries().empty());
}

TEST_F(WindowMemoryTest, AppendKeepsTheOpenDatabaseAndItsFile)
{
    const std::string work = WriteDatabase({"alpha"}, "alpha");
    const std::string bytes = FileBytes(work);
    StartWith(work);
    desktop.answers.push_back(MessageAnswer::Yes);
    desktop.openAnswers.push_back(WriteLongDatabase());
    FailTheLongDescription();
    Choose(kCmdAppend);
    ASSERT_TRUE(test::AllocationFailed());
    EXPECT_EQ(MessageTexts(), (Texts{"Do you wish to append a file to the one that is open?",
                                     "CMemory Exception in reading long.tim"}));
    EXPECT_EQ(ListEntries(), (Texts{"alpha"}));
    EXPECT_EQ(FileBytes(work), bytes);
}

} // namespace
} // namespace hb
