/*
 * Checks writing and reading of database archives against the 110-byte worked-example fixture and
 * against hand-built byte strings. The tests cover round trips, the length prefix of texts, one
 * class-name record per class, a null first tag, and ignored trailing bytes. They also cover
 * reading from a PiecewiseSource in pieces of many sizes, the moving back of times on reading and
 * the limit of 32,765 numbered items. Most tests use the same check: writing what was read must
 * give the same bytes again.
 */
#include "core/ArchiveError.h"
#include "core/ArchiveReader.h"
#include "core/ArchiveRecords.h"
#include "core/Clock.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/PiecewiseSource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hb {
namespace {

using test::Hex;

// The fifteen-byte CDatabase class-record head; an empty database adds seven bytes to it, giving
// 22.
const std::string kDatabaseHead = Hex("FF FF 00 00 09 00") + "CDatabase";

class ArchiveTest : public ::testing::Test {
protected:
    ScopedManualClock clock{Timestamp(1'000'000)};
};

TEST_F(ArchiveTest, WorkedExampleWritesTheFixtureBytes)
{
    const std::string fixture = test::ReadBytes(test::DataFile("worked-example.tim"));
    // Guards the size so that a wrong or missing fixture fails here rather than as a byte mismatch
    // below.
    ASSERT_EQ(fixture.size(), 110u);
    EXPECT_EQ(WriteDatabaseArchive(*test::MakeWorkedExample()), fixture);
}

TEST_F(ArchiveTest, WorkedExampleReadsBackAndWritesTheSameBytes)
{
    const std::string fixture = test::ReadBytes(test::DataFile("worked-example.tim"));
    const std::unique_ptr<CDatabase> db = ReadDatabaseArchive(fixture);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->m_name, "Home");
    ASSERT_EQ(db->m_projects.size(), 2u);
    EXPECT_EQ(db->m_nSelected, 1);
    // The selected pointer must be the very project at the selected index.
    EXPECT_EQ(db->m_pSelected, db->m_projects[1].get());

    const CProject& alpha = *db->m_projects[0];
    EXPECT_EQ(alpha.m_name, "Alpha");
    ASSERT_EQ(alpha.m_sessions.size(), 2u);
    EXPECT_EQ(alpha.m_sessions.front()->m_timeIn.Count(), 0x2B900000);
    EXPECT_EQ(alpha.m_sessions.front()->m_timeOut.Count(), 0x2B900E10);
    EXPECT_EQ(alpha.m_sessions.front()->m_description, "Docs");
    EXPECT_EQ(alpha.m_sessions.back()->m_timeIn.Count(), 0x2B8F0000);
    EXPECT_EQ(alpha.m_sessions.back()->m_timeOut.Count(), 0x2B8F1C20);
    EXPECT_EQ(alpha.m_pOpenSession, nullptr);

    const CProject& beta = *db->m_projects[1];
    ASSERT_EQ(beta.m_sessions.size(), 1u);
    // The open session is the same object as the first entry of Beta's session list.
    EXPECT_EQ(beta.m_pOpenSession, beta.m_sessions.front().get());
    EXPECT_EQ(db->m_periodStart, DefaultPeriodStart());
    EXPECT_EQ(db->m_periodEnd, DefaultPeriodEnd());

    // Writing what was read gives the fixture back byte for byte.
    EXPECT_EQ(WriteDatabaseArchive(*db), fixture);
}

TEST_F(ArchiveTest, EmptyDatabaseIsTwentyTwoBytes)
{
    const std::string bytes = WriteDatabaseArchive(CDatabase());
    EXPECT_EQ(bytes, kDatabaseHead + Hex("00 00 00 FF FF 00 00"));
    EXPECT_EQ(bytes.size(), 22u);
}

TEST_F(ArchiveTest, ProjectWithoutSessionsWritesZeroCountAndNoOpenSession)
{
    CDatabase db;
    db.m_projects.push_back(std::make_unique<CProject>("A"));
    EXPECT_EQ(WriteDatabaseArchive(db),
              kDatabaseHead + Hex("01 00 FF FF 00 00 08 00") + "CProject" + Hex("00 00 00 00 01") + "A" +
                  Hex("00 FF FF 00 00"));
}

struct TextCase {
    std::size_t length;
    std::string prefix;
};

class ArchiveTextTest : public ArchiveTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ArchiveTextTest, NameLengthPrefixAndRoundTrip)
{
    const TextCase& c = GetParam();
    CDatabase db(std::string(c.length, 'n'));
    const std::string bytes = WriteDatabaseArchive(db);
    // The name's length prefix starts at offset 17, after the head and the two-byte project count.
    // Under 255 it is one byte; from 255 it is FF and a 16-bit length, low byte first, so 300 =
    // 0x012C gives FF 2C 01.
    EXPECT_EQ(bytes.substr(17, c.prefix.size()), c.prefix);
    // The empty database's 22 bytes already hold a one-byte prefix, so 300 characters give 22 + 2
    // + 300 = 324 bytes.
    EXPECT_EQ(bytes.size(), 22 + c.prefix.size() - 1 + c.length);
    EXPECT_EQ(ReadDatabaseArchive(bytes)->m_name, db.m_name);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ArchiveTextTest,
                         ::testing::Values(TextCase{0, Hex("00")}, TextCase{254, Hex("FE")},
                                           TextCase{255, Hex("FF FF 00")}, TextCase{300, Hex("FF 2C 01")},
                                           TextCase{65535, Hex("FF FF FF")}));

TEST_F(ArchiveTest, TextOverSixteenBitsIsRefusedOnWriting)
{
    // 65,536 is one past the largest length a 16-bit prefix can hold.
    CDatabase db(std::string(65536, 'x'));
    try {
        WriteDatabaseArchive(db);
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.GetCause(), ArchiveError::TextTooLong);
    }
}

TEST_F(ArchiveTest, LaterObjectsOfAClassCarryOnlyTheirTag)
{
    const std::string bytes = WriteDatabaseArchive(*test::MakeWorkedExample());
    std::size_t records = 0;
    // Counts every occurrence of the class name; only the first session may write it.
    for (std::size_t at = bytes.find("CSession"); at != std::string::npos; at = bytes.find("CSession", at + 1))
        ++records;
    EXPECT_EQ(records, 1u);
    // A later session appears as its short tag followed directly by its fields.
    EXPECT_NE(bytes.find(Hex("05 80 00 00 8F 2B")), std::string::npos);
}

TEST_F(ArchiveTest, FirstTagNullReadsAsNoDatabase)
{
    // A null first tag reads as no database rather than as an error, and the bytes after it are
    // not looked at.
    EXPECT_EQ(ReadDatabaseArchive(Hex("00 00")), nullptr);
    EXPECT_EQ(ReadDatabaseArchive(Hex("00 00 12 34")), nullptr);
}

TEST_F(ArchiveTest, BytesAfterTheDatabaseAreIgnored)
{
    const std::string bytes = WriteDatabaseArchive(*test::MakeWorkedExample());
    const auto db = ReadDatabaseArchive(bytes + "trailing bytes");
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(WriteDatabaseArchive(*db), bytes);
}

TEST_F(ArchiveTest, SourceInAnyPiecesReadsLikeBytesAndNoFurtherThanOneBlockPastTheDatabase)
{
    // Texts longer than a block and items that straddle the pieces.
    auto db = test::MakeWorkedExample();
    // A 65,535-character description is the longest text allowed and is longer than a block; a
    // 300-character name needs the three-byte prefix.
    db->m_projects[0]->m_sessions.front()->m_description = std::string(65535, 'd');
    db->m_name = std::string(300, 'n');
    const std::string bytes = WriteDatabaseArchive(*db);
    // One MiB of tail after the archive, so reading too far would show in Given().
    const std::string tail(1 << 20, 't');
    for (const bool tellsLeft : {true, false}) {
        // Piece sizes run from one byte to the size of the whole tail, so items straddle piece
        // boundaries in every way.
        for (const std::size_t piece : {std::size_t(1), std::size_t(7), std::size_t(4096), std::size_t(1) << 20}) {
            SCOPED_TRACE(std::to_string(piece) + (tellsLeft ? " telling what is left" : " not telling"));
            test::PiecewiseSource source(bytes + tail, piece, tellsLeft);
            const auto read = ReadDatabaseArchive(source);
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(WriteDatabaseArchive(*read), bytes);
            // The reader may take at most one block of 65,536 bytes beyond the archive's end.
            EXPECT_LE(source.Given(), bytes.size() + 65536);

            // Cuts at nothing, inside the head, midway and one byte short must all end in
            // EndOfData, whatever the piece size.
            for (const std::size_t cut : {std::size_t(0), std::size_t(20), bytes.size() / 2, bytes.size() - 1}) {
                test::PiecewiseSource shortSource(bytes.substr(0, cut), piece, tellsLeft);
                try {
                    ReadDatabaseArchive(shortSource);
                    ADD_FAILURE() << "no error for " << cut << " bytes";
                } catch (const ArchiveError& error) {
                    EXPECT_EQ(error.GetCause(), ArchiveError::EndOfData) << cut;
                }
            }
        }
    }
}

TEST_F(ArchiveTest, TimesWrittenFrom1900AreMovedBackOnReadingAndStoredReduced)
{
    CDatabase db;
    db.m_projects.push_back(std::make_unique<CProject>("A"));
    // Time in is 0x83ABD000 + 60 and reads back as 60; time out is 0x83ABCFFF, one below that
    // offset, and is kept as written.
    db.m_projects[0]->m_sessions.push_back(test::MakeSession(static_cast<std::int32_t>(0x83ABD000u + 60),
                                                             static_cast<std::int32_t>(0x83ABCFFFu), "x"));
    const auto read = ReadDatabaseArchive(WriteDatabaseArchive(db));
    ASSERT_NE(read, nullptr);
    const CSession& s = *read->m_projects[0]->m_sessions.front();
    EXPECT_EQ(s.m_timeIn.Count(), 60);
    EXPECT_EQ(s.m_timeOut.Count(), static_cast<std::int32_t>(0x83ABCFFFu));
    const std::string second = WriteDatabaseArchive(*read);
    // Writing the read-back database and reading that again must give the same bytes, so the
    // reduced times are not moved a second time.
    EXPECT_EQ(WriteDatabaseArchive(*ReadDatabaseArchive(second)), second);
}

// A database of n numbered items: three class records, the database, one
// project and n - 5 sessions.
std::unique_ptr<CDatabase> DatabaseOfItems(std::size_t items)
{
    auto db = std::make_unique<CDatabase>("big");
    db->m_projects.push_back(std::make_unique<CProject>("A"));
    // i + 5 < items gives items - 5 sessions: 32765 items give 32760 sessions.
    for (std::size_t i = 0; i + 5 < items; ++i)
        db->m_projects[0]->m_sessions.push_back(test::MakeSession(0, 1, ""));
    return db;
}

TEST_F(ArchiveTest, ItemLimitIs32765)
{
    // 32765 items still fit, the last number used being 0x7FFD.
    const std::string bytes = WriteDatabaseArchive(*DatabaseOfItems(32765));
    const auto read = ReadDatabaseArchive(bytes);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_projects[0]->m_sessions.size(), 32760u);

    try {
        // One more session is refused while writing, not only when reading.
        WriteDatabaseArchive(*DatabaseOfItems(32766));
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.GetCause(), ArchiveError::TooManyItems);
    }
}

} // namespace
} // namespace hb
