/*
 * Checks how the engines read player columns, seeker lists and game histories, and how a finished
 * pairing goes back into the boards file and the control record. The tests that need files place
 * them as text in a DeskFixture, call the engine function and compare values, file contents or
 * error numbers. SetUp posts two rounds for five players, so a pairing written through the fixture
 * belongs to round 3.
 */
#include <gtest/gtest.h>

#include <array>

#include "engines/frame/opponent_history.hpp"
#include "engines/frame/pairing_writer.hpp"
#include "engines/frame/player_values.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/board_files.hpp"
#include "store/records/player_files.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::engines {
namespace {

class EngineFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ControlRecord control = fixture.control();
        control.playerCount = control.activePlayers = 5;
        control.postedRounds = 2;
        fixture.setControl(control);
    }
    // Gives the number of the RunTimeError the action throws, or 0 when it returns normally, so an
    // expected number also fails if nothing is thrown. An exception of another type passes through
    // to GoogleTest.
    int errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const RunTimeError& error) {
            return error.number();
        }
        return 0;
    }
    // GoogleTest builds a new test object for each test, so each one gets its own DeskFixture,
    // which SetUp then adjusts.
    testing::DeskFixture fixture;
};

TEST_F(EngineFilesTest, ColumnsAreReadInTheOrderGivenAndTheFirstMissingOneIsTheError) {
    // Line n of a column file belongs to player n: the third line of BASIS23.TN1 holds 2, hence
    // field[3].colourTieBreak is 2. Entry 0 stands for nobody and has no line.
    fixture.putFile("BASIS18.TN1", " 4 \r\n 3 \r\n 2 \r\n 2 \r\n 0 \r\n");
    fixture.putFile("BASIS23.TN1", " 5 \r\n 0 \r\n 2 \r\n 1 \r\n 0 \r\n");
    constexpr std::array read = {Column::PairingScore, Column::ColourTieBreak};
    const Field field = readField(fixture.slot(), 5, read);
    EXPECT_EQ(field[1].pairingScore, 4);
    EXPECT_EQ(field[3].colourTieBreak, 2.0F);
    EXPECT_EQ(field[0].pairingScore, 0) << "nobody scores";
    // PairingScore has its file, so the failure must come from a later column. The try block is
    // written out because errorOf returns only the number, and the file name matters here too.
    constexpr std::array missing = {Column::PairingScore, Column::UpFloats, Column::ColourRun};
    try {
        (void)readField(fixture.slot(), 5, missing);
        // FAIL() records the failure and returns from the test; it is not caught below as a
        // RunTimeError.
        FAIL() << "no error";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.number(), 53);
        EXPECT_EQ(error.file(), "BASIS29.TN1");
    }
    EXPECT_EQ(errorOf([&] { (void)readField(fixture.slot(), 6, read); }), 62) << "a column too short";
}

TEST_F(EngineFilesTest, SeekerListsNameOnlyPlayersOfTheTournament) {
    // The first number is the count and the player numbers follow, kept in file order: 2, then 4
    // and 1.
    fixture.putFile("BASIS32.TN1", " 2 \r\n 4 \r\n 1 \r\n");
    fixture.putFile("BASIS33.TN1", " 0 \r\n");
    EXPECT_EQ(readOrderList(fixture.slot(), Column::WhiteSeekers, 5), (std::vector<int>{4, 1}));
    EXPECT_TRUE(readOrderList(fixture.slot(), Column::BlackSeekers, 5).empty());
    // The count is right but player 6 lies outside 1 to 5, which gives 13. The next file promises
    // three players and holds one, so reading runs past its end and gives 62.
    fixture.putFile("BASIS33.TN1", " 1 \r\n 6 \r\n");
    EXPECT_EQ(errorOf([&] { (void)readOrderList(fixture.slot(), Column::BlackSeekers, 5); }), 13);
    fixture.putFile("BASIS33.TN1", " 3 \r\n 2 \r\n");
    EXPECT_EQ(errorOf([&] { (void)readOrderList(fixture.slot(), Column::BlackSeekers, 5); }), 62);
}

// A bye (" FF"), a round without board (blanks) and a missing record all read as opponent 0.
TEST_F(EngineFilesTest, HistoriesReadByeAndEmptyRoundsAsNoOpponent) {
    // Only players 1 and 2 get a record, although the history is built for 13 players; player 7
    // therefore tests a missing one.
    RecordFile players(historiesFile.length, historiesFile.filler);
    GameHistory one = GameHistory::fresh();
    one.setEntry(1, RoundEntry::against('W', '+', 12));
    one.setEntry(2, RoundEntry{' ', '+', " FF"});
    GameHistory two = GameHistory::fresh();
    two.setEntry(1, RoundEntry::against('S', '-', 1));
    players.set(1, one.record());
    players.set(2, two.record());
    const OpponentHistory history = OpponentHistory::of(players, 13, 2);
    EXPECT_EQ(history.opponent(1, 1), 12);
    EXPECT_EQ(history.opponent(1, 2), 0);
    EXPECT_TRUE(history.hadBye(1));
    EXPECT_TRUE(history.hadBye(2)) << "no board in round 2";
    EXPECT_TRUE(history.hadBye(7)) << "a record the file does not hold";
    // Player 2's record names 1 in round 1, while player 1's names 12, so the answer depends on
    // which player is asked about.
    EXPECT_TRUE(history.met(2, 1));
    EXPECT_FALSE(history.met(1, 2)) << "each history speaks for its own player";
}

// One pairing result and what the control record must show for it. The phase is Paired when the
// boards have room for every active player: 4 boards give 8 places for 7 players, while 3 give
// only 6 and leave one over.
struct RecordCase {
    const char* what;
    int activePlayers;
    int boards;
    Phase phase;
    bool clearsReserved;
};

TEST_F(EngineFilesTest, ControlRecordAfterAPairing) {
    const RecordCase cases[] = {
        {"even and complete", 6, 3, Phase::Paired, false},
        {"odd with the bye board", 7, 4, Phase::Paired, false},
        {"one player left over", 7, 3, Phase::Unpaired, true},
        {"nothing paired", 4, 0, Phase::Unpaired, true},
    };
    for (const RecordCase& c : cases) {
        ControlRecord control;
        // Four posted rounds make the new pairing round 5, whose board count is checked below.
        control.postedRounds = 4;
        control.activePlayers = c.activePlayers;
        // A non-zero start value makes clearing visible.
        control.reserved36 = control.reserved37 = control.reserved40 = 9;
        const ControlRecord after = pairedControlRecord(control, c.boards, {});
        EXPECT_EQ(after.boardsOf(5), c.boards) << c.what;
        EXPECT_EQ(after.phase, c.phase) << c.what;
        EXPECT_EQ(after.reserved36 == 0 && after.reserved37 == 0 && after.reserved40 == 0, c.clearsReserved) << c.what;
        EXPECT_EQ(after.handOver, HandOver::Second) << c.what;
    }
    ControlRecord control;
    control.reserved37 = 9;
    EXPECT_EQ(pairedControlRecord(control, 0, {HandOver::Main, false, true}).reserved37, 9) << "kept when asked";
}

TEST_F(EngineFilesTest, PairingIsWrittenWithItsControlRecordAndKeepsOlderBoardsBeyond) {
    // A board takes 11 characters: N, two numbers of width three and four blanks. Writing two
    // boards replaces the first 22 characters and leaves the third board standing, so the count
    // for round 3 must say 2.
    fixture.putFile("PAIRS.TN1", "N  1  2    N  3  4    N  5  6    ");
    Slot slot = fixture.slot();
    writePairing(slot, fixture.control(), {{7, 12}, {123, 0}}, {});
    EXPECT_EQ(fixture.file("PAIRS.TN1"), "N  7 12    N123  0    N  5  6    ");
    const ControlRecord after = fixture.control();
    EXPECT_EQ(after.boardsOf(3), 2);
    EXPECT_EQ(after.handOver, HandOver::Second);
    EXPECT_FALSE(fixture.files().exists("COMMIT.TNX"));
    EXPECT_TRUE(fixture.files().exists("REORDER.TN1")) << "the board order is still to come";

    ControlRecord last = after;
    last.postedRounds = 17;
    EXPECT_EQ(errorOf([&] { writePairing(slot, last, {}, {}); }), 9) << "no round 18 to hold it";
}

TEST_F(EngineFilesTest, AnEmptyPairingCanLeaveTheBoardsAlone) {
    fixture.putFile("PAIRS.TN1", "N  1  2    ");
    Slot slot = fixture.slot();
    // With the second option set, the old board stays in the file, yet the control record is still
    // written with 0 boards for round 3.
    writePairing(slot, fixture.control(), {}, {HandOver::Second, true, false});
    EXPECT_EQ(fixture.file("PAIRS.TN1"), "N  1  2    ");
    EXPECT_EQ(fixture.control().boardsOf(3), 0);
}

}  // namespace
}  // namespace swiss::engines
