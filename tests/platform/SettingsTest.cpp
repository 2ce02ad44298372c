/*
 * Checks the Read and Write settings functions against a settings file in a fresh folder made by
 * the fixture for each test. The tests cover the defaults when the file is missing, written values
 * read back along with the text they leave in the file, hand-written values read without checks,
 * and a database path longer than its read buffer.
 */
#include "platform/settings/Settings.h"

#include "ScopedSettingsFolder.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

class SettingsTest : public testing::Test {
protected:
    // Each test gets its own folder, so the settings file starts missing and no test sees
    // another's writes.
    test::ScopedSettingsFolder folder;
};

TEST_F(SettingsTest, MissingFileGivesEveryDefaultAndCreatesNothing)
{
    EXPECT_EQ(ReadDatabaseFileSetting(), "");
    EXPECT_EQ(ReadWindowWidthSetting(), 330);
    EXPECT_EQ(ReadWindowHeightSetting(), 280);
    EXPECT_EQ(ReadIconMaxLengthSetting(), 100);
    EXPECT_TRUE(ReadCommentBoxSetting());
    // When nothing is stored, the reminder interval is 32000.
    EXPECT_EQ(ReadReminderIntervalSetting(), 32000);
    EXPECT_FALSE(folder.SettingsFileExists());
}

TEST_F(SettingsTest, WrittenValuesAreReadBack)
{
    ASSERT_TRUE(WriteDatabaseFileSetting("/data/work.tim"));
    ASSERT_TRUE(WriteWindowSizeSetting(400, 300));
    ASSERT_TRUE(WriteIconMaxLengthSetting(12));
    ASSERT_TRUE(WriteCommentBoxSetting(false));
    ASSERT_TRUE(WriteReminderIntervalSetting("600"));

    EXPECT_EQ(ReadDatabaseFileSetting(), "/data/work.tim");
    EXPECT_EQ(ReadWindowWidthSetting(), 400);
    EXPECT_EQ(ReadWindowHeightSetting(), 300);
    EXPECT_EQ(ReadIconMaxLengthSetting(), 12);
    EXPECT_FALSE(ReadCommentBoxSetting());
    EXPECT_EQ(ReadReminderIntervalSetting(), 600);

    const std::string text = folder.SettingsText();
    EXPECT_NE(text.find("[IconMaxLength]"), std::string::npos);
    // The file holds the section and key names exactly as written here, so an existing file
    // written in this layout still reads.
    EXPECT_NE(text.find("Maximun=12"), std::string::npos);
    // A false check box is stored as the word UNCHECKED.
    EXPECT_NE(text.find("State=UNCHECKED"), std::string::npos);
}

TEST_F(SettingsTest, ValuesAreReadAsTheyStand)
{
    folder.WriteSettings("[CommentBox]\nState=checked\n"
                         "[ReminderInterval]\nValue=often\n"
                         "[WindowSize]\nWidth=  -12px\nHeight=70000\n"
                         "[IconMaxLength]\nMaximun=-3\n");
    EXPECT_FALSE(ReadCommentBoxSetting()) << "only CHECKED in capitals checks the box";
    EXPECT_EQ(ReadReminderIntervalSetting(), 0) << "no digits count as 0";
    // Leading spaces are skipped and text after the digits is ignored, so "  -12px" reads as -12.
    EXPECT_EQ(ReadWindowWidthSetting(), -12);
    EXPECT_EQ(ReadWindowHeightSetting(), static_cast<std::int16_t>(70000 - 65536)) << "kept to 16 bits";
    EXPECT_EQ(ReadIconMaxLengthSetting(), -3);
}

TEST_F(SettingsTest, DatabasePathIsCutToTheBufferOf256)
{
    const std::string longPath = "/" + std::string(300, 'p');
    ASSERT_TRUE(WriteDatabaseFileSetting(longPath));
    // The path has 301 characters; only the first 255 come back, leaving one byte of the 256 for
    // the terminator.
    EXPECT_EQ(ReadDatabaseFileSetting(), longPath.substr(0, 255));
}

} // namespace
} // namespace hb
