/*
 * Checks the first-round pairing at two levels: the search, which works on positions in the
 * starting list, and the program, which turns positions into player numbers and stores boards,
 * board count and phase. The search tests vary the club codes, the board from which the club rule
 * holds and the colour of the top seed. The program tests use a reversed starting list, so that a
 * mix-up of positions and players shows in the result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "prepare/firstrnd/first_round_search.hpp"
#include "prepare/firstrnd/firstrnd.hpp"
#include "store/records/board_files.hpp"
#include "store/records/player_files.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::prepare {
namespace {

using testing::DeskFixture;
using Boards = std::vector<std::pair<int, int>>;

// Gives the boards as pairs of White and Black positions counted from 1, with position 1 the top
// seed; clubs[0] is the code of position 1.
Boards boardsOf(const std::vector<long>& clubs, int clubRuleBoard = 256, bool topSeedWhite = false) {
    FirstRoundSearch search(clubs, {clubRuleBoard, topSeedWhite});
    Boards boards;
    for (const PositionPair& pair : search.pairs()) {
        boards.emplace_back(pair.white, pair.black);
    }
    return boards;
}

// With eight positions, 1 meets 5, 2 meets 6 and so on. White goes to the lower half on board 1
// and to the upper half on board 2, and topSeedWhite turns every board round.
TEST(FirstRoundSearchTest, TopHalfMeetsBottomHalfWithAlternatingColours) {
    EXPECT_EQ(boardsOf({0, 0}), (Boards{{2, 1}}));
    EXPECT_EQ(boardsOf({0, 0}, 256, true), (Boards{{1, 2}}));
    EXPECT_EQ(boardsOf(std::vector<long>(8, 0)), (Boards{{5, 1}, {2, 6}, {7, 3}, {4, 8}}));
    EXPECT_EQ(boardsOf(std::vector<long>(8, 0), 256, true), (Boards{{1, 5}, {6, 2}, {3, 7}, {8, 4}}));
}

TEST(FirstRoundSearchTest, DefaultClubBoardLetsPositiveCodesMeetButKeepsNegativeOnesApart) {
    // Positions 1 and 3 would meet on board 1.
    EXPECT_EQ(boardsOf({7, 0, 7, 0}), (Boards{{3, 1}, {2, 4}}));
    // The colours are pinned along with the partners: position 2 has Black against 3 here, but
    // White against 4 in the regular pairing.
    EXPECT_EQ(boardsOf({-7, 0, -7, 0}), (Boards{{4, 1}, {3, 2}}));
    // A positive code is kept apart from the club-rule board on, a negative one only up to
    // two boards before it.
    EXPECT_EQ(boardsOf({7, 0, 7, 0}, 1), (Boards{{4, 1}, {3, 2}}));
    // Two boards before board 2 is board 0, so the negative code no longer separates anybody on
    // board 1.
    EXPECT_EQ(boardsOf({-7, 0, -7, 0}, 2), (Boards{{3, 1}, {2, 4}}));
    // Code 0 stands for no club: four equal zeros are paired as usual even with the rule in force
    // from board 1.
    EXPECT_EQ(boardsOf({0, 0, 0, 0}, 1), (Boards{{3, 1}, {2, 4}}));
}

TEST(FirstRoundSearchTest, AClashFurtherDownIsMendedByTakingBackEarlierPairs) {
    // Positions 3 and 6 share a club; position 3 finds no partner until position 2 gives up
    // position 5 and takes 6.
    EXPECT_EQ(boardsOf({0, 1, 5, 2, 3, 5}, 1), (Boards{{4, 1}, {6, 2}, {5, 3}}));
}

// All six share one negative code, so every possible pair breaks the rule. Which boards come out
// is left open; the sorted list shows that each position is still used exactly once, and the
// counter shows that the limit was passed.
TEST(FirstRoundSearchTest, AClubRuleThatCannotBeMetGivesWayAfterItsRefusalLimit) {
    FirstRoundSearch search(std::vector<long>(6, -1), {256, false});
    std::vector<int> seen;
    for (const PositionPair& pair : search.pairs()) {
        seen.push_back(pair.white);
        seen.push_back(pair.black);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_GT(search.refusals(), FirstRoundSearch::refusalLimit);
}

TEST(FirstRoundSearchTest, AClubThatBlocksTheFirstPositionMovesTheBoardPastTheDefault) {
    // Three of four in one club: no pairing keeps them apart, and after the restart the
    // positive code is allowed again below board 257.
    EXPECT_EQ(boardsOf({4, 4, 4, 0}, 1), (Boards{{3, 1}, {2, 4}}));
}

class FirstRoundProgramTest : public ::testing::Test {
protected:
    // Writes the two columns and the control values the program starts from. The colour of the top
    // seed travels in the relaxation field, 1 for White and 0 for Black.
    void enter(int players, int active, bool topSeedWhite) {
        std::vector<long> order;
        for (int p = players; p >= 1; --p) {
            order.push_back(p);  // the starting list runs backwards, so positions and players differ
        }
        Slot slot = desk.slot();
        slot.replace(columnBase(Column::PairingOrder), columnText(order));
        slot.replace(columnBase(Column::ClubCode), columnText(std::vector<long>(static_cast<std::size_t>(players), 0)));
        ControlRecord control = desk.control();
        control.playerCount = players;
        control.activePlayers = active;
        control.relaxation = topSeedWhite ? 1 : 0;
        desk.setControl(control);
    }
    [[nodiscard]] BoardRecord board(int k) {
        return BoardRecord::parse(readRecordFile(desk.slot(), pairsFile).record(k));
    }
    DeskFixture desk;
};

// Position 1 is player 2 and has Black, so player 1 at position 2 gets White.
TEST_F(FirstRoundProgramTest, TwoPlayersMakeOneBoard) {
    enter(2, 2, false);
    EXPECT_EQ(desk.run(firstRoundProgram(), {}).successor, Program::MainDesk);
    EXPECT_EQ(readRecordFile(desk.slot(), pairsFile).content(), "N  1  2    ");
    EXPECT_EQ(desk.control().boardsOf(1), 1);
    EXPECT_EQ(desk.control().phase, Phase::Paired);
}

// The list reads 3, 2, 1. Player 3 has White as top seed against player 2, and player 1 at the
// last position gets the bye, stored as opponent 0.
TEST_F(FirstRoundProgramTest, ThreePlayersLeaveTheLastPositionTheByeOnTheLastBoard) {
    enter(3, 3, true);
    desk.run(firstRoundProgram(), {});
    EXPECT_EQ(board(1).text(), "N  3  2    ");
    EXPECT_EQ(board(2).text(), "N  1  0    ");
    EXPECT_EQ(desk.control().boardsOf(1), 2);
    EXPECT_EQ(desk.control().phase, Phase::Paired);
}

TEST_F(FirstRoundProgramTest, FewerThanTwoToPairWritesNothing) {
    for (const int active : {0, 1}) {
        DeskFixture fresh;
        Slot slot = fresh.slot();
        slot.replace(columnBase(Column::PairingOrder), columnText(std::vector<long>{1}));
        slot.replace(columnBase(Column::ClubCode), columnText(std::vector<long>{0}));
        ControlRecord control = fresh.control();
        control.playerCount = 1;
        control.activePlayers = active;
        fresh.setControl(control);
        // Read after the control record was set, so the comparison below sees nothing but what the
        // run itself changed.
        const std::string stored = fresh.file("STEUER.TN1");
        EXPECT_EQ(fresh.run(firstRoundProgram(), {}).successor, Program::MainDesk);
        EXPECT_EQ(fresh.file("STEUER.TN1"), stored);
        EXPECT_EQ(fresh.file("PAIRS.TN1"), "<missing>");
    }
}

}  // namespace
}  // namespace swiss::prepare
