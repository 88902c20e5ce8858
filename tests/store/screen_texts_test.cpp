/*
 * Checks how message records become screen texts: the helper stores a hand-built SCRMSG40.TXT in a
 * freshly set-up folder and loads the texts from there, and the tests compare what lookups and
 * insertions return. The other message files are those the fixture's set-up run left in the
 * folder, so a test only has to supply or remove the one it is about.
 */
#include <gtest/gtest.h>

#include "store/platform/run_time_error.hpp"
#include "store/text/screen_texts.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

class ScreenTextsTest : public ::testing::Test {
protected:
    // Lays out SCRMSG40 with the given records and loads all six files.
    ScreenTexts withRecords(const std::string& forty) {
        folder.putFile("SCRMSG40.TXT", forty);
        return ScreenTexts::load(folder.files());
    }
    testing::DeskFixture folder;
};

TEST_F(ScreenTextsTest, ANumberIsShownAtTheInsertColumn) {
    const auto texts = withRecords(textRecord("abcdefghijkl", 5, TextFile::Msg40));
    const TextId first{TextFile::Msg40, 1};
    EXPECT_EQ(texts[first], "abcdefghijkl");
    EXPECT_EQ(texts.insertColumn(first), 5);
    // The number takes a leading space, a sign place that is blank for 7, the digits and a
    // trailing space; a name gets only the leading space.
    EXPECT_EQ(texts.withNumber(first, 7), "abcde  7 fghijkl");
    EXPECT_EQ(texts.withNumber(first, -7), "abcde -7 fghijkl");
    EXPECT_EQ(texts.withName(first, "TABELTXT.TN1"), "abcde TABELTXT.TN1fghijkl");
    EXPECT_EQ(texts.upToInsert(first), "abcde");
}

TEST_F(ScreenTextsTest, RecordsAreReadAsStoredWithoutChecks) {
    std::string file = textRecord("", 0, TextFile::Msg40);               // length 0
    file += std::string(5, ' ') + "  " + " 99" + "short";                // length beyond the record
    file += textRecord("gap", 0, TextFile::Msg40).replace(7, 3, "   ");  // blank length field
    // Padding to three whole records puts number 9 past the end of the file.
    file.resize(3 * recordLength(TextFile::Msg40), ' ');
    const auto texts = withRecords(file);
    EXPECT_EQ(texts[(TextId{TextFile::Msg40, 1})], "");
    EXPECT_EQ(texts[(TextId{TextFile::Msg40, 2})].substr(0, 5), "short");
    EXPECT_EQ(texts[(TextId{TextFile::Msg40, 3})], "");
    EXPECT_EQ(texts[(TextId{TextFile::Msg40, 9})], "");  // beyond the file
}

TEST_F(ScreenTextsTest, AMissingFileIsNamed) {
    folder.files().remove("SCRMSG60.TXT");
    try {
        (void)ScreenTexts::load(folder.files());
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
        EXPECT_EQ(error.file(), "SCRMSG60.TXT");
    }
}

}  // namespace
}  // namespace swiss
