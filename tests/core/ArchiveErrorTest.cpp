/*
 * Feeds crafted or altered archive bytes to ReadDatabaseArchive and checks that every read throws
 * an ArchiveError with the expected cause. Each BadFile case is read twice. The first read takes
 * the whole string. The second goes through a PiecewiseSource, once telling how much is left and
 * once not, so both read paths must report the same cause. Cases are built from class-record
 * heads, from the worked-example fixture with one byte changed, or from long runs of sessions that
 * reach the item-number limit.
 */
#include "core/ArchiveError.h"
#include "core/ArchiveRecords.h"
#include "core/Clock.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/PiecewiseSource.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

using test::Hex;

// Class-record heads spliced into the crafted files; in a file each is followed by that class's
// fields, as WithOpenSession and WithSessions build them.
const std::string kDatabase = Hex("FF FF 00 00 09 00") + "CDatabase";
const std::string kProject = Hex("FF FF 00 00 08 00") + "CProject";
const std::string kSession = Hex("FF FF 00 00 08 00") + "CSession";
// The same field bytes are reused for every session a case writes, so sessions in a crafted file
// differ only in their tags.
const std::string kSessionFields = Hex("00 00 90 2B 10 0E 90 2B 00");

// One crafted file: name also becomes the test's name through the generator at the end of the
// suite, and cause is what reading must throw.
struct BadFile {
    const char* name;
    std::string bytes;
    ArchiveError::Cause cause;
};

// Lets gtest show a failing parameter by its name rather than as a dump of the struct and its
// bytes.
void PrintTo(const BadFile& file, std::ostream* os) { *os << file.name; }

class ArchiveErrorTest : public ::testing::TestWithParam<BadFile> {
protected:
    // Holds the clock at one timestamp while each case runs, so nothing the reader takes from the
    // clock differs between runs.
    ScopedManualClock clock{Timestamp(1'000'000)};
};

TEST_P(ArchiveErrorTest, ReadingFailsWithCause)
{
    try {
        ReadDatabaseArchive(GetParam().bytes);
        // Reached only when reading returns normally; an exception of another type fails the test
        // through gtest itself.
        ADD_FAILURE() << "read without error";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.GetCause(), GetParam().cause) << ArchiveCauseName(error.GetCause());
    }
}

TEST_P(ArchiveErrorTest, ReadingFromASourceFailsWithTheSameCause)
{
    for (const bool tellsLeft : {true, false}) {
        // Pieces are 4093 bytes, so the short cases arrive in one piece while the 32,760-session
        // files span many pieces.
        test::PiecewiseSource source(GetParam().bytes, 4093, tellsLeft);
        try {
            ReadDatabaseArchive(source);
            ADD_FAILURE() << "read without error, telling what is left: " << tellsLeft;
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.GetCause(), GetParam().cause) << ArchiveCauseName(error.GetCause()) << " " << tellsLeft;
        }
    }
}

// A one-project database whose project holds one session and then the given
// open-session reference.
std::string WithOpenSession(const std::string& reference)
{
    // A project count of one, the project, a session count of one and the session, then reference
    // in the place the project reads its open session from.
    return kDatabase + Hex("01 00") + kProject + Hex("01 00") + kSession + kSessionFields + reference + Hex("00") +
           Hex("00 FF FF 00 00");
}

// A one-project database whose project holds the given number of sessions.
// The numbers given are 1 to 5 for the class records, the database and the
// project, and one for each session after them.
std::string WithSessions(int sessions)
{
    std::string bytes = kDatabase + Hex("01 00") + kProject;
    // The session count is written as 16 bits, low byte first: 32761 = 0x7FF9 gives F9 then 7F.
    bytes += static_cast<char>(sessions & 0xFF);
    bytes += static_cast<char>(sessions >> 8);
    bytes += kSession + kSessionFields;
    for (int i = 1; i < sessions; ++i)
        bytes += Hex("05 80") + kSessionFields;
    return bytes + Hex("00 00 00") + Hex("00 FF FF 00 00");
}

// The last number a file may give, 0x7FFD, goes to the last of 32,760
// sessions; a second project then brings a class record.
std::string ClassRecordPastTheLastNumber()
{
    std::string bytes = WithSessions(32760);
    // Overwrites the low byte of the project count that follows kDatabase, so the reader expects a
    // second project after the first.
    bytes[kDatabase.size()] = 0x02; // two projects
    // Drops the five closing bytes that WithSessions appends last and puts kProject in their
    // place, so the next item read is a new class record after 0x7FFD is already used.
    return bytes.substr(0, bytes.size() - 5) + kProject;
}

// The 110-byte fixture that ArchiveTest checks writing reproduces; several cases below change one
// byte of it.
const std::string kWorked = test::ReadBytes(test::DataFile("worked-example.tim"));

// The worked example with one byte replaced.
std::string WorkedWith(std::size_t at, unsigned char value)
{
    std::string bytes = kWorked;
    bytes[at] = static_cast<char>(value);
    return bytes;
}

// ReferenceToAClassRecord and SelectedProjectIsTheDatabase differ only in their last reference.
// Number 1 names a class record and gives BadReference, while number 2 names the database object
// and gives WrongClass. Likewise, a null project or session element is a WrongClass, not a
// BadReference. CountFarBeyondTheBytes asks for 65,535 projects with nothing after the count and
// must end in EndOfData.
INSTANTIATE_TEST_SUITE_P(
    CraftedFiles, ArchiveErrorTest,
    ::testing::Values(
        BadFile{"ZeroBytes", "", ArchiveError::EndOfData},
        BadFile{"HalfATag", Hex("FF"), ArchiveError::EndOfData},
        BadFile{"ClassNameCutShort", Hex("FF FF 00 00 09 00") + "CData", ArchiveError::EndOfData},
        BadFile{"TextCutShort", kDatabase + Hex("00 00 05") + "Hom", ArchiveError::EndOfData},
        BadFile{"LongTextLengthCutShort", kDatabase + Hex("00 00 FF 2C"), ArchiveError::EndOfData},
        BadFile{"WorkedExampleCutShort", kWorked.substr(0, 109), ArchiveError::EndOfData},
        BadFile{"CountFarBeyondTheBytes", kDatabase + Hex("FF FF"), ArchiveError::EndOfData},
        BadFile{"TagOfNumberNotGiven", Hex("01 00"), ArchiveError::BadReference},
        BadFile{"NewObjectOfClassNotRead", Hex("01 80"), ArchiveError::BadReference},
        BadFile{"NewObjectOfClassZero", Hex("00 80"), ArchiveError::BadReference},
        BadFile{"NewObjectOfANumberThatIsAnObject", kDatabase + Hex("01 00 02 80"), ArchiveError::BadReference},
        BadFile{"ReferenceToAClassRecord", kDatabase + Hex("00 00 00 FF FF 01 00"), ArchiveError::BadReference},
        BadFile{"ProjectElementNamingTheDatabase", kDatabase + Hex("01 00 02 00"), ArchiveError::BadReference},
        BadFile{"SameSessionInTwoProjects",
                kDatabase + Hex("02 00") + kProject + Hex("01 00") + kSession + kSessionFields + Hex("00 00 00") +
                    Hex("03 80 01 00 06 00 00 00 00 00 FF FF 00 00"),
                ArchiveError::BadReference},
        BadFile{"ObjectPastTheLastNumber", WithSessions(32761), ArchiveError::TooManyItems},
        BadFile{"ClassRecordPastTheLastNumber", ClassRecordPastTheLastNumber(), ArchiveError::TooManyItems},
        BadFile{"ClassNameOf64Bytes", Hex("FF FF 00 00 40 00") + std::string(64, 'C'), ArchiveError::ClassNotFound},
        BadFile{"UnknownClassName", Hex("FF FF 00 00 08 00") + "CProjekt", ArchiveError::ClassNotFound},
        BadFile{"ClassNameInOtherCase", Hex("FF FF 00 00 09 00") + "cdatabase", ArchiveError::ClassNotFound},
        BadFile{"SchemaOne", Hex("FF FF 01 00 09 00") + "CDatabase", ArchiveError::SchemaMismatch},
        BadFile{"FirstObjectIsAProject", kProject + Hex("00 00 00 00 00"), ArchiveError::WrongClass},
        BadFile{"NullProjectElement", kDatabase + Hex("01 00 00 00"), ArchiveError::WrongClass},
        BadFile{"SessionInProjectArray", kDatabase + Hex("01 00") + kSession + kSessionFields, ArchiveError::WrongClass},
        BadFile{"NullSessionElement", kDatabase + Hex("01 00") + kProject + Hex("01 00 00 00"), ArchiveError::WrongClass},
        BadFile{"ProjectInSessionSequence", kDatabase + Hex("01 00") + kProject + Hex("01 00 03 80"),
                ArchiveError::WrongClass},
        BadFile{"SelectedProjectIsTheDatabase", kDatabase + Hex("00 00 00 FF FF 02 00"), ArchiveError::WrongClass},
        BadFile{"OpenSessionIsTheProject", WithOpenSession(Hex("04 00")), ArchiveError::WrongClass},
        BadFile{"OpenSessionIsANewObject", WithOpenSession(Hex("05 80") + kSessionFields), ArchiveError::BadReference},
        BadFile{"OpenSessionOfAnotherProject", WorkedWith(0x5E, 0x06), ArchiveError::BadReference},
        BadFile{"SelectedIndexWithoutProject", kDatabase + Hex("00 00 00 00 00 00 00"), ArchiveError::BadReference},
        BadFile{"SelectedIndexAndProjectDisagree", WorkedWith(0x6A, 0x00), ArchiveError::BadReference},
        BadFile{"SelectedIndexBeyondProjects", WorkedWith(0x6A, 0x02), ArchiveError::BadReference},
        BadFile{"SelectedIndexMinusTwoWithoutProject", kDatabase + Hex("00 00 00 FE FF 00 00"),
                ArchiveError::BadReference},
        BadFile{"SelectedProjectWithoutIndex", WorkedWith(0x6A, 0xFF).substr(0, 0x6B) + Hex("FF 08 00"),
                ArchiveError::BadReference}),
    [](const ::testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

} // namespace
} // namespace hb
