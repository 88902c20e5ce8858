/*
 * Checks the order in which players are ranked and the values stored with them. Tables are indexed
 * by player number, so entry 0 belongs to nobody and must not turn up in a ranking.
 */
#include "standings/tiebreaks/ranking.hpp"

#include <gtest/gtest.h>

namespace swiss::standings {
namespace {

std::vector<int> playersOf(const std::vector<StandingsRecord>& records) {
    std::vector<int> players;
    players.reserve(records.size());
    for (const StandingsRecord& record : records) {
        players.push_back(record.player);
    }
    return players;
}

TEST(Ranking, BeforeRoundTwoPointsThenTheLowerNumber) {
    const std::vector<StandingsRecord> records = rankByPoints({0, 2, 0, 2, 1, 2});
    EXPECT_EQ(playersOf(records), (std::vector<int>{1, 3, 5, 4, 2}));
    for (const StandingsRecord& record : records) {
        EXPECT_EQ(record.first, 0.0);
        EXPECT_EQ(record.second, 0);
        EXPECT_EQ(record.third, 0);
    }
}

TEST(Ranking, FullTiesTakeTheReverseOfTheTreesFixedOrder) {
    // Nine entries make eight players; the smallest table, below, holds one.
    const PlayerTable same(9, 4);
    EXPECT_EQ(playersOf(rankByCodes(same, {same, same, same})), (std::vector<int>{8, 4, 6, 2, 7, 3, 5, 1}));
    EXPECT_EQ(playersOf(rankByCodes({0, 0}, {{0, 0}, {0, 0}, {0, 0}})), (std::vector<int>{1}));
}

TEST(Ranking, EachValueDecidesOnlyWhereTheOnesBeforeItTie) {
    const PlayerTable points = {0, 4, 4, 4, 4, 6};
    // Player 5 leads on points and 4 on the first value, 10 against 9. The second value puts 1
    // last, 3 against 5, and the third puts 3 above 2.
    const CodedValues values{{0, 9, 9, 9, 10, 0}, {0, 3, 5, 5, 0, 0}, {0, 0, 1, 2, 0, 0}};
    const std::vector<StandingsRecord> records = rankByCodes(points, values);
    EXPECT_EQ(playersOf(records), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(records[1].first, 10.0);
    EXPECT_EQ(records[2].second, 5);
    EXPECT_EQ(records[2].third, 2);
}

}  // namespace
}  // namespace swiss::standings
