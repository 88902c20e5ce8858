#include "standings/tiebreaks/primary_systems.hpp"

#include <gtest/gtest.h>

#include "games_fixture.hpp"

namespace swiss::standings {
namespace {

struct Expected {
    int player;
    double first;
    int second;
};

void expectRecords(const std::vector<StandingsRecord>& records, const std::vector<Expected>& expected) {
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t k = 0; k < records.size(); ++k) {
        EXPECT_EQ(records[k].player, expected[k].player) << "rank " << k + 1;
        EXPECT_EQ(records[k].first, expected[k].first) << "rank " << k + 1;
        EXPECT_EQ(records[k].second, expected[k].second) << "rank " << k + 1;
        EXPECT_EQ(records[k].third, 0) << "rank " << k + 1;
    }
}

// Four rounds. Players 1 and 2 have 3 points and the same rating sum, 5600 (7050 less 1450,
// 7000 less 1400); leaving out the two lowest ratings still ties them at 3900, leaving out
// three puts 1 (2000) above 2 (1950), where the tree alone would have put 2 first. The others
// have 2 points; 3 had a bye, so their whole group goes by progressive scores: 6 has 14, 3 and
// 4 tie at 10 until the first round is left out (10 against 8), 5 has 8.
TEST(RatingSumSystem, PassesBreakTiesByRatingsLeftOrLaterRounds) {
    const Games games = gamesOf(4, {
                                       "W+  3 S+  5 W-  6 S+  2 ",
                                       "W+  4 S+  4 W+  6 S-  1 ",
                                       "S-  1 W+  5  + FF W-  6 ",
                                       "W+  5 S-  2 W-  6 S+  5 ",
                                       "S-  4 W+  6 S-  1 W+  3 ",
                                       "S+  3 W+  5 S-  4 W-  3 ",
                                   });
    const PlayerTable points = {0, 6, 6, 4, 4, 4, 4};
    const PlayerTable fide = {0, 1400, 1450, 2000, 1950, 1900, 1700};
    expectRecords(rankByRatingSum(games, points, fide),
                  {{1, 5600, 0}, {2, 5600, 0}, {6, 7.0, 0}, {3, 5.0, 0}, {4, 5.0, 0}, {5, 4.0, 0}});
}

// Two rounds: the first pass settles a rating group at once, so equal sums keep the tree's
// order; an unrated opponent leaves a player without a sum.
TEST(RatingSumSystem, AfterTwoRoundsEqualSumsStayInTheTreesOrder) {
    const Games games = gamesOf(2, {
                                       "W+  3 S+  4 ",
                                       "S+  4 W+  3 ",
                                       "S-  1 W-  2 ",
                                       "W-  2 S-  1 ",
                                   });
    expectRecords(rankByRatingSum(games, {0, 4, 4, 0, 0}, {0, 2000, 2000, 1500, 1500}),
                  {{2, 1500, 0}, {1, 1500, 0}, {4, 2000, 0}, {3, 2000, 0}});
    expectRecords(rankByRatingSum(games, {0, 4, 4, 0, 0}, {0, 2000, 2000, 1500, 0}),
                  {{2, 3.0, 0}, {1, 3.0, 0}, {4, 2000, 0}, {3, 2000, 0}});
}

// Two rounds of four players, national ratings 2000, 1800, 1600 and 1400. Player 1 won his
// one game over the board and a forfeit; 2 lost a game and has one pending; 3 drew and has
// one pending; 4 had a drawn bye and lost by forfeit, so he has no game over the board.
TEST(PerformanceSystem, PointsThenThePerformanceOfGamesOverTheBoard) {
    const Games games = gamesOf(2, {
                                       "W+  2  +  4 ",
                                       "S-  1 W?  3 ",
                                       "W=  4 S?  2 ",
                                       " = FF  -  1 ",
                                   });
    const PlayerTable nationalRatings = {0, 2000, 1800, 1600, 1400};
    expectRecords(rankByPerformance(games, {0, 4, 0, 1, 1}, nationalRatings),
                  {{1, 1800, 1800 + 677}, {3, 3200, 1600 - 193}, {4, 0, 0}, {2, 3600, 1800 - 677}});
}

}  // namespace
}  // namespace swiss::standings
