/*
 * Computes a performance rating in two steps: the games that count are summed into a rating total,
 * a number of games and half points, and these sums are turned into a rating. The caller decides
 * through ratingOf what an opponent is worth, and through the pending setting what an unfinished
 * game scores.
 */
#include "standings/performance/performance.hpp"

#include <algorithm>
#include <cmath>

#include "store/text/numbers.hpp"

namespace swiss::standings {

int performanceRating(long ratingSum, int games, int halfPoints) {
    if (games <= 0) {
        return 0;
    }
    // Single precision, as the regulations' figures were always computed here.
    const float average = static_cast<float>(ratingSum) / static_cast<float>(games);
    // Five half points from 4 games are 62.5 percent, so 12.5 over; this rounds to 13 and adds 95.
    // Three half points give -12.5, which rounds upwards to -12 and subtracts 87.
    const float percentOver = 100.0F * (static_cast<float>(halfPoints) / 2.0F) / static_cast<float>(games) - 50.0F;
    auto step = static_cast<int>(std::floor(percentOver));
    if (percentOver - static_cast<float>(step) >= 0.5F) {
        ++step;
    }
    // A full score gives 50, for which the table has no entry; it is held at 49 and adds 677. The
    // limit also keeps the index below within the table.
    step = std::clamp(step, -49, 49);
    const int difference = ratingDifference[static_cast<std::size_t>(std::abs(step))];
    const float performance =
        step >= 0 ? average + static_cast<float>(difference) : average - static_cast<float>(difference);
    return static_cast<int>(roundHalfEven(static_cast<double>(performance)));
}

namespace {

int halfPointsOf(const RoundEntry& entry, PendingGameScores pending) {
    return entry.result == '?' && pending == PendingGameScores::HalfPoint ? 1 : entry.halfPoints();
}

}  // namespace

PerformanceGames performanceGames(const std::vector<RoundEntry>& rounds, const std::function<long(int)>& ratingOf,
                                  PendingGameScores pending) {
    PerformanceGames rated;
    for (const RoundEntry& entry : rounds) {
        const int opponent = entry.opponentNumber();
        // Tested before ratingOf is called, so the callback never receives opponent 0.
        if (opponent == 0 || (entry.colour != 'W' && entry.colour != 'S')) {
            continue;
        }
        rated.ratingSum += ratingOf(opponent);
        ++rated.games;
        rated.halfPoints += halfPointsOf(entry, pending);
    }
    return rated;
}

PerformanceGames performanceGames(const GameHistory& history, int rounds, const std::function<long(int)>& ratingOf,
                                  PendingGameScores pending) {
    std::vector<RoundEntry> entries;
    // The limit keeps a larger round count from asking the history for rounds it cannot hold.
    for (int round = 1; round <= std::min(rounds, maxRounds); ++round) {
        entries.push_back(history.entry(round));
    }
    return performanceGames(entries, ratingOf, pending);
}

}  // namespace swiss::standings
