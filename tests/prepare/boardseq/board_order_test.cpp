/*
 * Checks how the boards of a pairing are put in order, first through the ordering functions alone
 * and then through the program that rewrites the stored pairs. The program tests lay down scores,
 * pairs and control data together, since the order depends on the scores and the board count says
 * how many records take part.
 */
#include <gtest/gtest.h>

#include "prepare/boardseq/board_order.hpp"
#include "prepare/boardseq/boardseq.hpp"
#include "store/records/player_files.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::prepare {
namespace {

using testing::DeskFixture;

std::string board(int white, int black) {
    return BoardRecord{BoardRecord::written, white, black, "    "}.text();
}

// The key is a hundred times the higher score plus the sum of both. Players 1 and 2 have 3 and 1,
// giving 304; players 4 and 3 have 2 each, giving 204. The sums are equal, so the higher score
// decides.
TEST(BoardOrderTest, TheHigherScoreCountsBeforeTheSum) {
    const std::vector<long> scores = {0, 3, 1, 2, 2};  // index = player
    const auto score = [&](int p) { return scores[static_cast<std::size_t>(p)]; };
    EXPECT_EQ(rankOf(BoardRecord::parse(board(1, 2)), score).key, 304);
    EXPECT_EQ(rankOf(BoardRecord::parse(board(4, 3)), score).key, 204);
    EXPECT_EQ(inBoardOrder({board(4, 3), board(1, 2)}, score), (std::vector<std::string>{board(1, 2), board(4, 3)}));
}

// The lower numbers are 1, 2, 4 and 5 in the expected order. The bye holds player 0, which would
// come first if it were compared like the others.
TEST(BoardOrderTest, EqualKeysGoByTheLowerPlayerAndTheByeComesLast) {
    const auto noScores = [](int /*player*/) { return 0L; };
    const std::vector<std::string> pairing = {board(9, 0), board(7, 4), board(2, 8), board(6, 5), board(1, 3)};
    EXPECT_EQ(inBoardOrder(pairing, noScores),
              (std::vector<std::string>{board(1, 3), board(2, 8), board(7, 4), board(6, 5), board(9, 0)}));
}

class BoardSeqProgramTest : public ::testing::Test {
protected:
    // Sets the posted rounds to one below the round being paired and leaves the hand-over at
    // Second, so that a test can see the program reset it.
    void pair(int round, const std::vector<long>& scores, const std::string& pairs, int boards) {
        Slot slot = desk.slot();
        slot.replace(columnBase(Column::PairingScore), columnText(scores));
        slot.replace(pairsFile.base, pairs);
        ControlRecord control = desk.control();
        control.postedRounds = round - 1;
        control.setBoards(round, boards);
        control.playerCount = static_cast<int>(scores.size());
        control.handOver = HandOver::Second;
        desk.setControl(control);
    }
    DeskFixture desk;
};

// Scores 4 and 2 put board 2-4 first, 2 and 0 put board 3-1 next, and the bye comes last. The FF
// characters travel with their board, which shows that whole records are moved and not just the
// player numbers.
TEST_F(BoardSeqProgramTest, ReordersTheRoundsBoardsAndClearsTheHandOver) {
    // A board past the count, left from a longer round, stays where it is.
    pair(3, {2, 4, 0, 2}, board(4, 0) + board(3, 1) + board(2, 4).substr(0, 8) + "FF " + board(1, 2), 3);
    desk.putFile("REORDER.TN1", "");
    EXPECT_EQ(desk.run(boardOrderProgram(), {}).successor, Program::MainDesk);
    EXPECT_FALSE(desk.files().exists("REORDER.TN1")) << "the engine's pairing is done with";
    EXPECT_EQ(desk.file("PAIRS.TN1"), board(2, 4).substr(0, 8) + "FF " + board(3, 1) + board(4, 0) + board(1, 2));
    EXPECT_EQ(desk.control().handOver, HandOver::None);
    EXPECT_EQ(desk.control().boardsOf(3), 3);
}

// There is nothing to sort here, yet the hand-over must still be cleared. Each pass sets it to
// Second again before the run.
TEST_F(BoardSeqProgramTest, NoneOrOneBoardLeavesPairsAsItWas) {
    const std::string pairs = "/          " + board(2, 1);
    for (const int boards : {0, 1}) {
        pair(2, {0, 0}, pairs, boards);
        desk.run(boardOrderProgram(), {});
        EXPECT_EQ(desk.file("PAIRS.TN1"), pairs) << boards;
        EXPECT_EQ(desk.control().handOver, HandOver::None);
    }
}

}  // namespace
}  // namespace swiss::prepare
