/*
 * Checks the two steps from a game history to a performance rating. The first walks the rounds and
 * gathers the opponents' rating sum, the number of games and the half points. The second turns
 * these three values into a rating.
 */
#include <gtest/gtest.h>

#include "standings/performance/performance.hpp"

namespace swiss::standings {
namespace {

// The sum is divided by the games and a table value for the score is added: 16000 / 8 is 2000, and
// 10 of 16 half points add 95. The held step 49 is worth 677, so 1800 becomes 2477 or 1123. Zero
// games give 0 instead of a division by zero.
TEST(PerformanceRating, MovesTheAverageByTheScoresDifference) {
    struct Case {
        long ratingSum;
        int games;
        int halfPoints;
        int performance;
    };
    for (const Case c : {Case{0, 0, 0, 0},
                         {8L * 2000, 8, 10, 2095},    // 5 of 8: 12.5 % over half, step 13
                         {3L * 1800, 3, 6, 2477},     // a full score is held at step 49
                         {3L * 1800, 3, 0, 1123},     // and no score at -49
                         {2L * 1500, 2, 2, 1500},     // exactly half
                         {3L * 1700, 3, 1, 1427}}) {  // a sixth is 33.3 % under half: step -33
        EXPECT_EQ(performanceRating(c.ratingSum, c.games, c.halfPoints), c.performance)
            << c.ratingSum << " " << c.games << " " << c.halfPoints;
    }
}

TEST(PerformanceGames, CountOnlyGamesOverTheBoardAndPendingOnesAsTheListAsks) {
    GameHistory history = GameHistory::fresh();
    history.setEntry(1, RoundEntry::against('W', '+', 2));
    history.setEntry(2, RoundEntry::against('S', '=', 3));
    history.setEntry(3, RoundEntry::against('W', '?', 4));
    history.setEntry(4, RoundEntry::against(' ', '+', 5));                  // won without play
    history.setEntry(5, {'S', '+', std::string(RoundEntry::byeOpponent)});  // the bye
    history.setEntry(6, RoundEntry::against('S', '-', 6));
    const auto ratingOf = [](int player) { return 1000L * player; };

    // Rounds 1, 2, 3 and 6 count. The win and the draw give 2 + 1 half points; the pending game
    // adds its opponent's rating but no score here, and one half point in the other mode.
    const PerformanceGames standings = performanceGames(history, 6, ratingOf, PendingGameScores::Nothing);
    EXPECT_EQ(standings.ratingSum, 2000 + 3000 + 4000 + 6000);
    EXPECT_EQ(standings.games, 4);
    EXPECT_EQ(standings.halfPoints, 3);
    EXPECT_EQ(performanceGames(history, 6, ratingOf, PendingGameScores::HalfPoint).halfPoints, 4);
    // The round limit cuts the history after round 2, so the pending game is not reached.
    EXPECT_EQ(performanceGames(history, 2, ratingOf, PendingGameScores::HalfPoint).games, 2);
}

}  // namespace
}  // namespace swiss::standings
