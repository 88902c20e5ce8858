#pragma once

#include <array>
#include <functional>
#include <vector>

#include "store/records/player_files.hpp"

namespace swiss::standings {

// The rating difference for a score fraction of 0.50 + k/100, k = 0..49, from the rating
// regulations' conversion table; there is no entry for a full score.
inline constexpr std::array<int, 50> ratingDifference = {
    0,   7,   14,  21,  29,  36,  43,  50,  57,  65,  72,  80,  87,  95,  102, 110, 117,
    125, 133, 141, 149, 158, 166, 175, 184, 193, 202, 211, 220, 230, 240, 251, 262, 273,
    284, 296, 309, 322, 336, 351, 366, 383, 401, 422, 444, 470, 501, 538, 589, 677};

// The performance rating of `games` games against opponents whose ratings add up to
// `ratingSum`, scoring `halfPoints`: their average, moved by the difference of the score's
// percentage over 50 (rounded half up, held within -49..49), rounded half to even. 0 for
// no games. The standings and the cross table both rank by this one rule.
int performanceRating(long ratingSum, int games, int halfPoints);

// What a pending game scores in a performance: the standings rate it as a game without
// points; the cross table, which shows the tournament as it stands, credits half a point.
enum class PendingGameScores { Nothing, HalfPoint };

// The games of a history that a performance rates: those played over the board, with a
// colour and an opponent (pending games included; byes and games decided without play
// have no opponent or no colour). The sum is wide enough for any field.
struct PerformanceGames {
    long ratingSum = 0;
    int games = 0;
    int halfPoints = 0;
};

// The rounds given; `ratingOf(opponent)` is the rating an opponent counts with.
PerformanceGames performanceGames(const std::vector<RoundEntry>& rounds, const std::function<long(int)>& ratingOf,
                                  PendingGameScores pending);
// Rounds 1..rounds of the history.
PerformanceGames performanceGames(const GameHistory& history, int rounds, const std::function<long(int)>& ratingOf,
                                  PendingGameScores pending);

inline int performanceRating(const PerformanceGames& games) {
    return performanceRating(games.ratingSum, games.games, games.halfPoints);
}

}  // namespace swiss::standings
