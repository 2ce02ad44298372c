#include "core/DatabaseCapacity.h"

#include "core/ArchiveError.h"
#include "core/ArchiveRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hb {
namespace {

// A database of `projects` projects whose sessions all belong to the first.
std::unique_ptr<CDatabase> DatabaseOf(std::size_t projects, std::size_t sessions)
{
    auto database = std::make_unique<CDatabase>("Work");
    for (std::size_t i = 0; i < projects; ++i)
        database->m_projects.push_back(std::make_unique<CProject>("P" + std::to_string(i)));
    for (std::size_t i = 0; i < sessions; ++i)
        database->m_projects.front()->AddSessionAtFront(std::make_unique<CSession>());
    return database;
}

bool WriterRefuses(const CDatabase& database)
{
    try {
        WriteDatabaseArchive(database);
        return false;
    } catch (const ArchiveError& error) {
        return error.GetCause() == ArchiveError::TooManyItems;
    }
}

struct Shape {
    const char* name;
    std::size_t projects;
    std::size_t sessions;
    bool roomForSession;
    bool roomForProject;
};

class DatabaseCapacityTest : public testing::TestWithParam<Shape> {};

// The count agrees with the writer: what it counts as full, the writer still
// writes, and one item more the writer refuses.
TEST_P(DatabaseCapacityTest, CountAgreesWithTheWriter)
{
    const Shape& shape = GetParam();
    const auto database = DatabaseOf(shape.projects, shape.sessions);
    const std::size_t items = ArchiveItemCount(*database);
    EXPECT_EQ(WriterRefuses(*database), items > kMaxArchiveItems);
    EXPECT_EQ(HasRoomForSession(*database), shape.roomForSession);
    EXPECT_EQ(HasRoomForProject(*database), shape.roomForProject);

    const auto withSession = DatabaseOf(shape.projects, shape.sessions + 1);
    EXPECT_EQ(WriterRefuses(*withSession), !shape.roomForSession);
    const auto withProject = DatabaseOf(shape.projects + 1, shape.sessions);
    EXPECT_EQ(WriterRefuses(*withProject), !shape.roomForProject);
}

// Items: the database's class record and object, then the project and the
// session class records with their objects.
INSTANTIATE_TEST_SUITE_P(Shapes, DatabaseCapacityTest,
                         testing::Values(Shape{"SessionsAtTheLimit", 1, 32760, false, false},
                                         Shape{"OneBelowTheLimit", 1, 32759, true, true},
                                         Shape{"ManyProjectsAtTheLimit", 100, 32661, false, false},
                                         // The first session brings its class record: two items.
                                         Shape{"ProjectsOnlyOneBelow", 32761, 0, false, true},
                                         Shape{"ProjectsOnlyTwoBelow", 32760, 0, true, true},
                                         Shape{"Empty", 1, 0, true, true}),
                         [](const testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

TEST(DatabaseCapacity, NearlyFullFrom95PercentOfTheItems)
{
    // 95 % of 32,765 is 31,126.75: 31,127 items are nearly full.
    EXPECT_FALSE(IsNearlyFull(*DatabaseOf(1, 31126 - 5)));
    EXPECT_TRUE(IsNearlyFull(*DatabaseOf(1, 31127 - 5)));
    EXPECT_EQ(ArchiveItemCount(*DatabaseOf(1, 31127 - 5)), 31127u);
}

TEST(DatabaseCapacity, TextsUpTo65535BytesFit)
{
    EXPECT_TRUE(FitsInFile(std::string(65535, 'x')));
    EXPECT_FALSE(FitsInFile(std::string(65536, 'x')));
}

} // namespace
} // namespace hb
