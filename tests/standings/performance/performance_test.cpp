#include <gtest/gtest.h>

#include "standings/performance/performance.hpp"

namespace swiss::standings {
namespace {

TEST(PerformanceRating, MovesTheAverageByTheScoresDifference) {
    struct Case {
        long ratingSum;
        int games;
        int halfPoints;
        int performance;
    };
    for (const Case c : {Case{0, 0, 0, 0},
                         {16000, 8, 10, 2095},   // 5 of 8: 12.5 % over half, step 13
                         {5400, 3, 6, 2477},     // a full score is held at step 49
                         {5400, 3, 0, 1123},     // and no score at -49
                         {3000, 2, 2, 1500},     // exactly half
                         {5100, 3, 1, 1427}}) {  // a sixth is 33.3 % under half: step -33
        EXPECT_EQ(performanceRating(c.ratingSum, c.games, c.halfPoints), c.performance)
            << c.ratingSum << " " << c.games << " " << c.halfPoints;
    }
}

}  // namespace
}  // namespace swiss::standings
