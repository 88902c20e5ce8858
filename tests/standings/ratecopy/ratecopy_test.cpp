/*
 * Runs the program that copies the national rating column into the FIDE rating file and looks at
 * single records afterwards. The fixture first fills the column, the control record's player count
 * and an old rating file. What a run leaves behind depends on the player count, with 512 records
 * as the dividing line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standings/ratecopy/ratecopy.hpp"
#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::standings {
namespace {

using testing::DeskFixture;

class RateCopyTest : public ::testing::Test {
protected:
    // `players` national ratings 1000 + p over a FIDELO that holds 9 in each of its first
    // 600 records.
    void field(int players) {
        ControlRecord control = desk.control();
        control.playerCount = players;
        desk.setControl(control);
        std::vector<long> national;
        for (int p = 1; p <= players; ++p) {
            national.push_back(1000 + p);
        }
        Slot slot = desk.slot();
        slot.replace(columnBase(Column::NationalRating), columnText(national));
        // The old value 9 is neither a copied rating nor the 0 of a cleared record, so a record
        // that was not written can be told apart. With 600 records the file reaches past the
        // largest field used here, 520 players.
        RecordFile old(ratingsFile.length, ratingsFile.filler);
        for (int r = 1; r <= 600; ++r) {
            old.setInteger(r, 9);
        }
        writeRecordFile(slot, ratingsFile, old);
    }

    [[nodiscard]] RecordFile ratings() { return readRecordFile(desk.slot(), ratingsFile); }

    Ending run() { return desk.run(rateCopyProgram(), {}); }

    DeskFixture desk;
};

// Ratings fill records 1 to 3, zeros follow up to 512 and record 513 takes the player count 3. A
// second run must leave the same content.
TEST_F(RateCopyTest, TheNationalRatingsBecomeFideRatingsWithTheCounterAfter512Records) {
    field(3);
    EXPECT_EQ(run().successor, Program::MainDesk);
    const RecordFile copied = ratings();
    EXPECT_EQ(copied.integer(1), 1001);
    EXPECT_EQ(copied.integer(3), 1003);
    EXPECT_EQ(copied.integer(4), 0);
    EXPECT_EQ(copied.integer(512), 0);
    EXPECT_EQ(copied.integer(513), 3);
    EXPECT_EQ(copied.integer(514), 9);  // beyond the counter nothing changes
    EXPECT_EQ(run().successor, Program::MainDesk);
    EXPECT_EQ(ratings().content(), copied.content());
}

TEST_F(RateCopyTest, AboveFiveHundredTwelvePlayersEveryPlayerKeepsHisRatingAndNoCounterIsWritten) {
    field(520);
    EXPECT_EQ(run().successor, Program::MainDesk);
    const RecordFile copied = ratings();
    // Record 513 belongs to player 513 here, so a counter written there would replace the rating
    // 1513 with 520.
    EXPECT_EQ(copied.integer(512), 1512);
    EXPECT_EQ(copied.integer(513), 1513);
    EXPECT_EQ(copied.integer(520), 1520);
    EXPECT_EQ(copied.integer(521), 9);
}

TEST_F(RateCopyTest, AShortColumnLeavesTheRatingsAlone) {
    field(3);
    ControlRecord control = desk.control();
    // The control record now promises four players while the column still holds three ratings. The
    // run must fail before it writes, which is why the whole file content is compared and not
    // single records.
    control.playerCount = 4;
    desk.setControl(control);
    const std::string before = ratings().content();
    EXPECT_EQ(run().exitStatus, 1);
    EXPECT_EQ(ratings().content(), before);
}

}  // namespace
}  // namespace swiss::standings
