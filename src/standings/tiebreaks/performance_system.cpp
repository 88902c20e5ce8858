/*
 * Ranks players by points and then by performance rating. One loop builds a record for each
 * player, and both the comparison and the final output read those records, so the loop has to
 * finish before the ordering starts.
 */
#include <array>

#include "standings/performance/performance.hpp"
#include "standings/tiebreaks/primary_systems.hpp"
#include "standings/tiebreaks/ranking.hpp"

namespace swiss::standings {

std::vector<StandingsRecord> rankByPerformance(const Games& games, const PlayerTable& points,
                                               const PlayerTable& nationalRatings) {
    const auto n = static_cast<std::size_t>(games.players());
    // Element 0 is a filler, so that records are indexed by player number.
    std::vector<StandingsRecord> records(n + 1);
    for (int p = 1; p <= games.players(); ++p) {
        // Games over the board against a real opponent; a pending one counts with no points.
        const PerformanceGames played = performanceGames(
            games.of(p), [&](int opponent) { return valueOf(nationalRatings, opponent); }, PendingGameScores::Nothing);
        records[static_cast<std::size_t>(p)] = {p, static_cast<double>(played.ratingSum), performanceRating(played), 0};
    }
    const auto key = [&](int p) {
        // Arrays compare element by element, so the performance decides only between equal points.
        return std::array<long, 2>{valueOf(points, p), records[static_cast<std::size_t>(p)].second};
    };
    const auto lower = [&](int a, int b) { return key(a) < key(b); };
    return ranked(fromLowest(games.players(), lower),
                  [&](int player) { return records[static_cast<std::size_t>(player)]; });
}

}  // namespace swiss::standings
