#include "engines/seeker/group_shaping.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engines/seeker/round_state.hpp"

namespace swiss::engines::seeker {
namespace {

// A field of ten players after `rounds` rounds without any game between them.
class ShapingTest : public ::testing::Test {
protected:
    explicit ShapingTest(int rounds = 4) : inputs{Field(10), OpponentHistory(10, rounds), {}, {}, 256, 0} {}

    PlayerValues& player(int number) { return inputs.field[number]; }
    void group(const std::vector<int>& whites, const std::vector<int>& blacks) {
        for (const int p : whites) {
            state.group.append(p);
        }
        for (const int p : blacks) {
            state.group.append(p);
        }
        state.group.whites = static_cast<int>(whites.size());
        state.group.blacks = static_cast<int>(blacks.size());
    }

    SeekerInputs inputs;
    SeekerRun run;
    RoundState state{inputs, run};
    GroupShaping shaping{state};
};

TEST_F(ShapingTest, WhiteFloatersRankByScoreThenLowerAverageThenLowerNumber) {
    player(1).pairingScore = 4;
    player(2).pairingScore = 2;
    player(3).pairingScore = 3;
    player(5).pairingScore = 3;
    state.floaters.white = {1, 2};
    insertWhiteFloater(state.floaters, 5, inputs.field);
    insertWhiteFloater(state.floaters, 3, inputs.field);
    EXPECT_EQ(state.floaters.white, (std::vector<int>{1, 3, 5, 2}));
}

// The walk up tests every entry: in a list out of order a swap can exchange two others.
TEST_F(ShapingTest, AFloaterWalksUpPastEveryEntryHeRanksBefore) {
    player(1).pairingScore = 1;
    player(2).pairingScore = 3;
    player(3).pairingScore = 2;
    state.floaters.white = {1, 2};
    insertWhiteFloater(state.floaters, 3, inputs.field);
    EXPECT_EQ(state.floaters.white, (std::vector<int>{2, 1, 3}));
}

TEST_F(ShapingTest, BlackFloatersRankByScoreThenRatingThenAverage) {
    player(1).rating = 1500;
    player(2).rating = 1700;
    player(2).opponentsRating = 1400;
    player(3).rating = 1700;
    player(3).opponentsRating = 1600;
    state.floaters.black = {1};
    insertBlackFloater(state.floaters, 2, inputs.field);
    insertBlackFloater(state.floaters, 3, inputs.field);
    EXPECT_EQ(state.floaters.black, (std::vector<int>{3, 2, 1}));
}

TEST_F(ShapingTest, SidesOfFiveAndTwoGetOneMoveSixAndTwoTwo) {
    group({1, 2, 3, 4, 5}, {6, 7});
    shaping.equaliseColourSides();
    EXPECT_EQ(state.group.whites, 4);
    EXPECT_EQ(state.group.blacks, 3);
    state.group.clear();
    group({1, 2, 3, 4, 5, 8}, {6, 7});
    shaping.equaliseColourSides();
    EXPECT_EQ(state.group.whites, 4);
    EXPECT_EQ(state.group.blacks, 4);
}

// The lowest opponents' average would move first, but he must play White; the next one
// goes, and joins the black seekers after the last one rated above him.
TEST_F(ShapingTest, ASeekerWhoMustPlayWhiteStaysOnTheWhiteSide) {
    for (const int p : {1, 2, 3, 6}) {
        player(p).opponentsRating = 1000 + 100 * p;
        player(p).rating = 1800;
    }
    player(1).colourRun = -2;
    player(4).rating = 1950;
    player(5).rating = 1700;
    group({1, 2, 3, 6}, {4, 5});
    shaping.equaliseColourSides();
    EXPECT_EQ(state.group.players(), (std::vector<int>{1, 3, 6, 4, 2, 5}));
    EXPECT_EQ(state.group.whites, 3);
    EXPECT_EQ(state.group.blacks, 3);
}

// Floaters 1 and 2 (list 1) and 3 (list 2) are interleaved as 1, 3, 2. Moving the isolated
// player at position 2 out strikes the second entry of list 1, which is player 2, while
// player 3 goes: the lists would lose 2 and keep 3 twice. A group left with floaters only
// hands them on as the group holds them.
TEST_F(ShapingTest, FloatersMovedOutByPlaceAreRefilledFromTheGroup) {
    player(1).colourRun = player(2).colourRun = -1;
    player(3).colourDifference = 1;
    state.floaters.white = {1, 2};
    state.floaters.black = {3};
    state.group.append(0);
    state.group.append(0);
    state.group.append(0);
    state.group.floaters = 3;
    shaping.interleaveFloaters();
    ASSERT_EQ(state.group.players(), (std::vector<int>{1, 3, 2}));
    state.isolated = {2};
    EXPECT_TRUE(shaping.moveIsolatedOut());
    EXPECT_EQ(state.movedOut.white, (std::vector<int>{3}));
    EXPECT_FALSE(shaping.floatersMatchGroup());
    shaping.floatersFromGroup();
    EXPECT_EQ(state.floaters.white, (std::vector<int>{1, 2}));
    EXPECT_TRUE(state.floaters.black.empty());
}

TEST_F(ShapingTest, UpFloatLimitsRiseFromTheNinthRound) {
    player(1).upFloats = 30;
    player(2).upFloats = 21;
    player(3).upFloats = 20;
    EXPECT_FALSE(shaping.upfloaterAllowed(1)) << "30 before round 9";
    EXPECT_FALSE(shaping.upfloaterAllowed(2)) << "floated up last round";
    EXPECT_TRUE(shaping.upfloaterAllowed(3));
    state.mode.relaxation = 1;
    EXPECT_TRUE(shaping.upfloaterAllowed(2)) << "relaxed";
}

class LateShapingTest : public ShapingTest {
protected:
    LateShapingTest() : ShapingTest(9) {}
};

TEST_F(LateShapingTest, ThirtyUpFloatsAreAllowedFromTheNinthRound) {
    player(1).upFloats = 30;
    player(2).upFloats = 40;
    EXPECT_TRUE(shaping.upfloaterAllowed(1));
    EXPECT_FALSE(shaping.upfloaterAllowed(2));
}

TEST(SeekerList, AnUpfloaterLeavesByHisLastEntryFromTheReadPositionOn) {
    SeekerList list{{4, 7, 4, 9, 4}, 1};
    list.remove(4);
    EXPECT_EQ(list.players, (std::vector<int>{4, 7, 4, 9}));
    list.read = 3;
    list.remove(4);
    EXPECT_EQ(list.players, (std::vector<int>{4, 7, 4, 9})) << "nothing left behind the read position";
}

// Seven players after round 1: 4, 5, 6 beat 1, 2, 3 and 7 had the bye. The bottom group of
// 1, 2 (White side) and 3 (Black side) is odd: the white side is larger, but its lowest
// rated player (1500) is rated above the black side's (1400), who takes the bye.
TEST(BottomStage, TheByeGoesToTheLowerRatedCandidateOfEitherSide) {
    Field field(7);
    OpponentHistory history(7, 1);
    const int opponents[] = {0, 4, 5, 6, 1, 2, 3, 0};
    for (int p = 1; p <= 7; ++p) {
        history.setOpponent(p, 1, opponents[p]);
        const bool white = p == 3 || p == 4 || p == 5;
        field[p].colourDifference = field[p].colourRun = white ? 1 : -1;
        field[p].pairingScore = p >= 4 ? 2 : 0;
        field[p].rating = 1300 + 100 * p;
    }
    field[3].rating = 1400;
    field[1].rating = 1500;
    field[2].rating = 1600;
    field[7].colourDifference = field[7].colourRun = 0;
    const SeekerInputs inputs{field, history, {6, 1, 2}, {4, 5, 7, 3}, 256, 0};
    const std::vector<Board> boards = pairColourSeekers(inputs, {});
    ASSERT_EQ(boards.size(), 4U);
    EXPECT_EQ(boards.back(), (Board{3, 0}));
    EXPECT_TRUE(boards[2] == (Board{1, 2}) || boards[2] == (Board{2, 1}));
}

}  // namespace
}  // namespace swiss::engines::seeker
