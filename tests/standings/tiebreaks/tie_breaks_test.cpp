#include "standings/tiebreaks/tie_breaks.hpp"

#include <gtest/gtest.h>

#include "games_fixture.hpp"

namespace swiss::standings {
namespace {

// Three rounds of five players. Round 1: 1 beats 2, 3 and 4 draw, 5 has a won bye without a
// colour. Round 2: 1 beats 3, 2 wins against 5 by forfeit, 4 has no board. Round 3: the game of
// 1 and 4 is pending, 3 beats 2, 5 has a won bye as Black.
const std::vector<std::string> fiveHistories = {
    "W+  2 S+  3 W?  4 ",  //
    "S-  1  +  5 W-  3 ",  //
    "W=  4 W-  1 S+  2 ",  //
    "S=  3       S?  1 ",  //
    " + FF  -  2 S+ FF ",
};
// Pending games credit one half point each to the adjusted scores.
const PlayerTable decided = {0, 4, 2, 3, 1, 4};
const PlayerTable adjusted = {0, 5, 1, 3, 3, 3};
const PlayerTable wins = {0, 2, 1, 1, 0, 2};

TEST(TieBreaks, EachCodeOnFivePlayers) {
    const Games games = gamesOf(3, fiveHistories);
    const TieBreakInput input{games, decided, adjusted, wins};
    struct Case {
        int code;
        PlayerTable values;
    };
    for (const Case& c : {
             Case{0, {0, 0, 0, 0, 0, 0}},
             // The bye counts 0, the forfeit the real opponent, the pending game its opponent.
             {1, {0, 6, 11, 7, 7, 2}},
             // The bye and the forfeit count the player's own score, so does the round without a board.
             {2, {0, 7, 9, 9, 11, 9}},
             // A round without a board is the one cut, and counts 0.
             {3, {0, 5, 8, 6, 7, 2}},
             {4, {0, 6, 8, 8, 8, 6}},
             {5, {0, 2, 4, 2, 3, 0}},
             {6, {0, 3, 3, 3, 3, 3}},
             // Quarter points: the forfeit win counts the opponent twice, the pending game and
             // the won byes nothing.
             {7, {0, 10, 8, 5, 3, 0}},
             // The player's own score once for every round without a real game.
             {8, {0, 8, 1, 5, 6, 9}},
             {9, {0, 25, 15, 24, 13, 11}},
             {10, {0, 29, 25, 27, 27, 27}},
             {11, {0, 14, 7, 13, 11, 8}},
             {12, {0, 16, 14, 14, 14, 12}},
             {13, {0, 4, 2, 2, 0, 4}},
             // An unknown code is Buchholz.
             {14, {0, 6, 11, 7, 7, 2}},
         }) {
        EXPECT_EQ(tieBreakValues(c.code, input), c.values) << "code " << c.code;
    }
}

// The cut round decides which round the sums of the opponents' cut Buchholz leave out.
// The histories need not match each other: a tie-break reads only its player's rounds and
// his opponents' values.
TEST(TieBreaks, TheCutRoundIsTheLastUnpairedRoundElseTheFirstLowest) {
    const Games games = gamesOf(3, {
                                       "W+  2       S=  3 ",  // the round without a board beats round 1's 0
                                       "S-  1 W-  4 S-  5 ",  // rounds 2 and 3 tie lowest: round 2 is cut
                                       "W=  4 S=  5 W=  1 ",
                                       "S=  3 S+  2 W-  1 ",
                                       "      W=  3 W+  2 ",
                                   });
    const PlayerTable scores = {0, 3, 0, 2, 2, 2};
    const TieBreakInput input{games, scores, scores, wins};
    EXPECT_EQ(tieBreakValues(3, input), (PlayerTable{0, 2, 5, 5, 5, 2}));
    EXPECT_EQ(tieBreakValues(11, input), (PlayerTable{0, 10, 4, 4, 7, 10}));
}

TEST(TieBreaks, OnlyWinsNeedTheWinCounts) {
    for (int code = 0; code <= 12; ++code) {
        EXPECT_FALSE(needsWins(code)) << code;
    }
    EXPECT_TRUE(needsWins(13));
}

}  // namespace
}  // namespace swiss::standings
