/*
 * Drives the program for pairing by hand through its menu with scripted key lines and checks the
 * screens, the stored pairs, the control record and the printed paper. Boards typed in or loaded
 * are held by the program until the save item writes them, so a test that expects stored pairs has
 * to choose that item first. The script must match the questions one for one, because an answer
 * too many or too few shifts all that follow. Some scripts stop early on purpose, to leave a
 * message standing on the screen.
 */
#include <gtest/gtest.h>

#include "prepare/handpair/handpair.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/numbers.hpp"
#include "tournament.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;
using testing::pairsContent;
using testing::plainTournament;

class HandPairTest : public ::testing::Test {
protected:
    Ending run(std::vector<std::string> typed) { return desk.run(prepare::handPairProgram(), std::move(typed)); }
    // The boards are stored for the round after the last posted one, the round this program pairs.
    // The count is passed separately, because it may differ from the number of records in the
    // file.
    void storePairs(const std::vector<std::pair<int, int>>& boards, int boardCount) {
        desk.putFile("PAIRS.TN1", pairsContent(boards));
        ControlRecord control = desk.control();
        control.setBoards(control.postedRounds + 1, boardCount);
        desk.setControl(control);
    }
    [[nodiscard]] bool shown(const std::string& text) const {
        return desk.console.transcript().find(text) != std::string::npos;
    }
    [[nodiscard]] std::string pairs() const { return desk.file("PAIRS.TN1"); }
    [[nodiscard]] std::string controlFile() const { return desk.file("STEUER.TN1"); }

    DeskFixture desk;
};

// Item 2 enters all boards, 9 saves and 0 leaves. Five players need three boards, so after the
// third Y the next line is again an answer to the menu. Either case of Y accepts a board.
TEST_F(HandPairTest, EntersARoundAndSavesBoardsWithCountAndPhase) {
    writeTournament(desk, plainTournament(5, 1));
    const Ending ending = run({"2", "1", "2", "Y", "0", "5", "y", "3", "4", "Y", "9", "0"});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    EXPECT_EQ(pairs(), pairsContent({{1, 2}, {5, 0}, {3, 4}}));  // a lone player sits as White: the bye
    const ControlRecord control = desk.control();
    EXPECT_EQ(control.boardsOf(2), 3);
    // With one round posted the pairing belongs to round 2, and the count of round 1 must stay
    // untouched.
    EXPECT_EQ(control.boardsOf(1), 0);
    EXPECT_EQ(control.phase, Phase::Paired);
    EXPECT_EQ(control.handOver, HandOver::Second);
    EXPECT_EQ(control.clubCount, 5);
    EXPECT_TRUE(shown("The pairing has been saved."));
    // No COMMIT.TNX may be left behind once the save is complete.
    EXPECT_FALSE(desk.files().exists("COMMIT.TNX"));
}

// Each refused line repeats the question it answered. A rejected board goes back to its White
// question, which is why 2 and 1 are typed a second time.
TEST_F(HandPairTest, EntryAsksAgainForWhatItCannotTake) {
    writeTournament(desk, plainTournament(4));
    run({"2", "0", "0",                           // nobody on the board: White is asked again
         "5", "-1", "99999999999999999999", "2",  // no such players, and a number beyond every field
         "1", "x", "N",                           // neither key, then rejected: the same board again
         "2", "1", "y", "3", "4", "Y", "9", "0"});
    EXPECT_EQ(pairs(), pairsContent({{2, 1}, {3, 4}}));
    EXPECT_TRUE(shown("There is no such player number."));
}

// The answer 1000 abandons an entry but keeps the boards accepted so far. Item 1 goes on asking
// for a board after each change: the 1 after the second Y is a board number, not a menu choice.
TEST_F(HandPairTest, ChangingBoardsAndAbandoningKeepWhatWasAccepted) {
    writeTournament(desk, plainTournament(4));
    run({"2", "1", "2", "Y", "1000",    // board 2 is left empty
         "1", "3", "99999999999", "2",  // beyond the two boards: asked again
         "3", "4", "Y", "1", "1000",    // board 1 shown as it stands, then abandoned
         "9", "0"});
    EXPECT_TRUE(shown("This board is still empty."));
    EXPECT_TRUE(shown("Now on board 1   Player 1 against Player 2"));
    EXPECT_EQ(pairs(), pairsContent({{1, 2}, {3, 4}}));
    EXPECT_EQ(desk.control().phase, Phase::Paired);
}

TEST_F(HandPairTest, ItemsThatNeedBoardsAreRefusedWithoutThem) {
    for (const char* item : {"1", "3", "4", "5", "6", "7", "9"}) {
        DeskFixture fresh;
        writeTournament(fresh, plainTournament(4));
        // The single line chooses the item and the keyboard then runs dry, so the refusal is still
        // on row 21 when the test reads it.
        fresh.run(prepare::handPairProgram(), {item});
        EXPECT_EQ(fresh.console.row(21), "There are no boards yet: enter or load them first.") << item;
    }
}

// A menu answer is taken by its value: one beyond the items chooses nothing.
TEST_F(HandPairTest, AMenuAnswerIsTakenByItsValue) {
    // 12 is not taken for item 1 by its first digit, and 9x counts as 9 by its leading number. 1.4
    // acts as item 1, while 0.6 does not round up to it.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"12", false}, {"1.4", true}, {"0.6", false}, {"9x", true}};
    for (const auto& [typed, chosen] : cases) {
        DeskFixture fresh;
        writeTournament(fresh, plainTournament(4));
        fresh.run(prepare::handPairProgram(), {typed});
        EXPECT_EQ(fresh.console.row(21) == "There are no boards yet: enter or load them first.", chosen) << typed;
    }
}

TEST_F(HandPairTest, SavesOnlyWhenEveryActivePlayerIsOnExactlyOneBoard) {
    auto tournament = plainTournament(5);
    tournament.players[4].status = 1;  // withdrawn: needs no board
    writeTournament(desk, tournament);
    const std::string controlBefore = controlFile();
    // Four active players need two boards, so the 9 after the second Y is the menu choice to save.
    // Player 1 sits on both boards and player 4 on neither.
    run({"2", "1", "2", "Y", "1", "3", "Y", "9"});
    EXPECT_TRUE(shown("Player   1 (Player 1) is on more than one board."));
    EXPECT_TRUE(shown("Player   4 (Player 4) is on no board."));
    EXPECT_FALSE(shown("Player   5 (Player 5) is on no board."));
    EXPECT_TRUE(shown("The pairing has not been saved - press Enter."));
    EXPECT_EQ(pairs(), "<missing>");
    EXPECT_EQ(controlFile(), controlBefore);

    // The second run uses the same desk, which shows that the refused save left nothing behind to
    // hinder a proper one.
    run({"2", "1", "2", "Y", "3", "4", "Y", "9", "0"});
    EXPECT_EQ(pairs(), pairsContent({{1, 2}, {3, 4}}));
    EXPECT_EQ(desk.control().phase, Phase::Paired);
}

// Entering anew and loading start from empty boards, so no board of before can make an
// incomplete pairing pass the save.
TEST_F(HandPairTest, EnteringAnewOrLoadingLeavesNoStaleBoard) {
    struct Case {
        std::string what;
        std::vector<std::pair<int, int>> stored;
        int storedCount;
        std::vector<std::string> typed;
        std::string message;
    };
    // In the two cases that load after typing, boards 1-2 and 3-4 would together satisfy the save.
    // Were they to survive the load, a pairing would be written that is not the stored one, so the
    // test expects a refusal and both files as they were.
    const std::vector<Case> cases = {
        {"enter anew after a load",
         {{1, 2}, {3, 4}},
         2,
         {"8", "2", "1", "3", "Y", "1000", "9"},
         "Player   2 (Player 2) is on no board."},
        {"load of a shorter pairing",
         {{1, 2}},
         1,
         {"2", "1", "2", "Y", "3", "4", "Y", "8", "9"},
         "One board is still missing."},
        {"load with none stored",
         {},
         0,
         {"2", "1", "2", "Y", "3", "4", "Y", "8", "9"},
         "There are no boards yet: enter or load them first."},
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        writeTournament(fresh, plainTournament(4));
        fresh.putFile("PAIRS.TN1", pairsContent(c.stored));
        ControlRecord control = fresh.control();
        control.setBoards(1, c.storedCount);
        fresh.setControl(control);
        // Taken after the board count was set, so a later difference can come only from the run.
        const std::string before = fresh.file("STEUER.TN1");
        fresh.run(prepare::handPairProgram(), c.typed);
        EXPECT_NE(fresh.console.transcript().find(c.message), std::string::npos) << c.what;
        EXPECT_EQ(fresh.file("STEUER.TN1"), before) << c.what;
        EXPECT_EQ(fresh.file("PAIRS.TN1"), pairsContent(c.stored)) << c.what;
    }
}

// Five players allow three boards, so the fourth and fifth records are not loaded. Number 40 is
// unknown and leaves player 3 with the bye; 77 and 88 are both unknown and leave board 3 empty.
// Typing 4 and 5 there completes the pairing, and the save lowers the count from 5 to 3.
TEST_F(HandPairTest, LoadTakesAtMostTheBoardLimitAndDropsUnknownPlayerNumbers) {
    writeTournament(desk, plainTournament(5));
    storePairs({{1, 2}, {3, 40}, {77, 88}, {4, 5}, {5, 4}}, 5);
    run({"8", "6", "1", "2", "", "1", "3", "4", "5", "Y", "0", "9", "0"});
    EXPECT_TRUE(shown("One board is still missing."));
    EXPECT_TRUE(shown("    1   Player 1             - Player 2"));
    EXPECT_TRUE(shown("    2   Player 3             - - bye -"));
    EXPECT_EQ(pairs(), pairsContent({{1, 2}, {3, 0}, {4, 5}, {4, 5}, {5, 4}}));  // old records stay past the count
    EXPECT_EQ(desk.control().boardsOf(1), 3);
    EXPECT_EQ(desk.control().phase, Phase::Paired);
}

// Boards 1 and 3 of three filled, board 2 empty: two boards are filled.
void storeBoardsAroundAnEmptyOne(DeskFixture& desk) {
    // The record with the slash is as long as a written one, eleven characters, so board 3 keeps
    // its place in the file.
    desk.putFile("PAIRS.TN1", pairsContent({{1, 2}}) + "/          " + pairsContent({{3, 4}}));
    ControlRecord control = desk.control();
    control.setBoards(1, 3);
    desk.setControl(control);
}

// Item 7 exchanges two boards. Boards 1 and 2 change places, which leaves board 1 empty and board
// 2 with players 1 and 2. Player 5 is then entered on board 1, and the message about an empty
// board proves that the empty state moved along.
TEST_F(HandPairTest, ASwapTakesBoardsUpToTheFilledCountAndMovesTheFilledMark) {
    writeTournament(desk, plainTournament(5));
    storeBoardsAroundAnEmptyOne(desk);
    run({"8", "7", "3", "1", "3", "2", "Y",  // board 3 is beyond the two filled: asked again
         "1", "1", "5", "0", "Y", "0", "9", "0"});
    EXPECT_TRUE(shown("This board is still empty."));
    EXPECT_EQ(pairs(), pairsContent({{5, 0}, {1, 2}, {3, 4}}));
    EXPECT_EQ(desk.control().boardsOf(1), 3);
}

// Two boards are filled, so 2 is the highest number the list accepts, although the third board is
// one of the filled ones. The list therefore runs from 2 to 2 and shows the empty board alone.
TEST_F(HandPairTest, TheListAsksAgainAtEnterAndTakesBoardsUpToTheFilledCount) {
    writeTournament(desk, plainTournament(5));
    storeBoardsAroundAnEmptyOne(desk);
    run({"8", "6", "", "3", "2",  // the first board: Enter and one beyond the count asked again
         "", "1", "3", "2",       // the last board: Enter, one before the first and one beyond
         "", "0"});
    EXPECT_TRUE(testing::hasLine(desk.console.transcript(), "    2"));
    EXPECT_FALSE(shown("Player 1             - Player 2"));
    EXPECT_FALSE(shown("Player 3             - Player 4"));
}

// One player typed for Black alone sits as White beside the bye, as the bye board has him.
TEST_F(HandPairTest, ALonePlayerTypedAsBlackIsTheByeEverywhere) {
    writeTournament(desk, plainTournament(3, 1));
    run({"2", "0", "3", "Y", "1", "2", "Y",  // board 1 typed as White 0, Black 3
         "6", "1", "2", "",                  // listed on the screen
         "4", "",                            // checked on the screen
         "9", "0"});
    EXPECT_TRUE(shown("Player 3 against - bye -"));
    EXPECT_FALSE(shown("- bye - against Player 3"));
    EXPECT_TRUE(shown("    1   Player 3             - - bye -"));
    EXPECT_TRUE(shown("Board   1  player   3  was without an opponent in round 1"));
    EXPECT_EQ(pairs(), pairsContent({{3, 0}, {1, 2}}));
}

// Read as empty, the histories would make the rule check report players who met as
// never having had an opponent.
TEST_F(HandPairTest, AMissingOrShortHistoryOrNameFileEndsTheProgramNamingIt) {
    for (const testing::PlayerFileFault& fault : testing::playerFileFaults()) {
        DeskFixture fresh;
        writeTournament(fresh, plainTournament(4, 1));
        testing::damage(fresh, fault);
        const Ending ending = fresh.run(prepare::handPairProgram(), {"0"});
        EXPECT_EQ(ending.exitStatus, 1) << fault.message;
        // Searching backwards from position 0 can match only at the start of the row, so the
        // message must open it; more text may follow.
        EXPECT_EQ(fresh.console.row(1).rfind(fault.message, 0), 0U) << fresh.console.row(1);
    }
}

// The lone Enter answers the notice. No menu choice is typed, since the program goes back to the
// main desk without offering one.
TEST_F(HandPairTest, RefusesToPairARoundBeyondTheSeventeenth) {
    auto tournament = plainTournament(4, 17);
    tournament.clubCount = 6;
    writeTournament(desk, tournament);
    const std::string before = controlFile();
    const Ending ending = run({""});
    EXPECT_EQ(ending.successor, Program::MainDesk);
    EXPECT_TRUE(shown("17 rounds are posted; no further round fits."));
    EXPECT_EQ(controlFile(), before);
}

// Item 5 prints a range of boards: first 1 to 2, then 2 to 2. Each printing repeats the heading
// and ends with its own form feed. The boards have not been saved, so the list comes from those
// held by the program.
TEST_F(HandPairTest, PrintsTheBoardListInTheCodePageWithAFormFeed) {
    auto tournament = plainTournament(3);
    // A hex escape takes in every hex digit that follows it. It ends properly here because l and r
    // are not hex digits; a name with a letter from a to f in that place would need a split
    // literal.
    tournament.players[0].name = "M\x81ller, J\x94rg";
    writeTournament(desk, tournament);
    run({"2", "1", "2", "Y", "3", "0", "Y", "5", "1", "2", "5", "2", "2", "0"});
    const TitleLines titles = readTitleLines(desk.slot());
    const std::string head = titles.shown(1) + "\r\n" + titles.shown(2) + "\r\n\r\nPairing of round  1 \r\n";
    const std::string first = "    1   M\x81ller, J\x94rg         - Player 2            \r\n";
    const std::string second = "    2   Player 3             - - bye -             \r\n";
    EXPECT_EQ(desk.printer.paper(), head + first + second + "\f" + head + second + "\f");
}

// After a fault the program begins again without the boards, so each attempt has to type the board
// before it can print. Two attempts end with Enter at the notice and the third ends with 0 at the
// menu.
TEST_F(HandPairTest, EachOfTwoPrinterFaultsInARowGivesTheNoticeAndStartsAfresh) {
    writeTournament(desk, plainTournament(2));
    desk.printer.failNext(2);
    const std::vector<std::string> enterAndPrint = {"2", "1", "2", "Y", "5", "1", "1"};
    std::vector<std::string> typed;
    for (int attempt = 0; attempt < 3; ++attempt) {
        typed.insert(typed.end(), enterAndPrint.begin(), enterAndPrint.end());
        typed.emplace_back(attempt < 2 ? "" : "0");  // Enter at the notice; at last back to the main menu
    }
    const Ending ending = run(typed);
    EXPECT_EQ(ending.successor, Program::MainDesk);
    const std::string transcript = desk.console.transcript();
    int notices = 0;
    for (auto at = transcript.find("Please make the printer ready."); at != std::string::npos;
         at = transcript.find("Please make the printer ready.", at + 1)) {
        ++notices;
    }
    EXPECT_EQ(notices, 2);
    // Together with the two notices this shows that every restart took its answers at the
    // questions they were meant for.
    EXPECT_EQ(desk.console.linesLeft(), 0U);
    EXPECT_NE(desk.printer.paper().find("Player 1             - Player 2"), std::string::npos);
}

// Of 22 boards only the first is filled. That makes 21 lines for empty boards and 42 for players 3
// to 44, 63 in all and more than one screen holds. The four empty lines turn the pages, and the
// transcript must contain every line, including those at a page break.
TEST_F(HandPairTest, ALongCheckIsShownAScreenAtATime) {
    writeTournament(desk, plainTournament(44));
    run({"2", "1", "2", "Y", "1000", "4", "", "", "", "", "0"});
    for (int board = 2; board <= 22; ++board) {
        std::string line = "Board";
        line += rightAligned(board, 4);
        line += "  is empty";
        EXPECT_TRUE(shown(line)) << board;
    }
    for (int player = 3; player <= 44; ++player) {
        std::string line = "Player";
        line += rightAligned(player, 4);
        line += " (Player ";
        line += std::to_string(player);
        line += ") is on no board.";
        EXPECT_TRUE(shown(line)) << player;
    }
}

}  // namespace
}  // namespace swiss
