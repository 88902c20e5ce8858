#include <array>

#include "standings/performance/performance.hpp"
#include "standings/tiebreaks/primary_systems.hpp"
#include "standings/tiebreaks/ranking.hpp"

namespace swiss::standings {
namespace {

struct PlayedGames {
    long ratingSum = 0;
    int games = 0;
    int halfPoints = 0;
};

// Games over the board against a real opponent; a pending one counts with no points.
PlayedGames playedGames(const std::vector<RoundEntry>& rounds, const PlayerTable& ratings) {
    PlayedGames played;
    for (const RoundEntry& entry : rounds) {
        const int opponent = entry.opponentNumber();
        if (opponent != 0 && overTheBoard(entry)) {
            played.ratingSum += valueOf(ratings, opponent);
            ++played.games;
            played.halfPoints += resultPoints(entry);
        }
    }
    return played;
}

}  // namespace

std::vector<StandingsRecord> rankByPerformance(const Games& games, const PlayerTable& points,
                                               const PlayerTable& nationalRatings) {
    const auto n = static_cast<std::size_t>(games.players());
    std::vector<StandingsRecord> records(n + 1);
    for (int p = 1; p <= games.players(); ++p) {
        const PlayedGames played = playedGames(games.of(p), nationalRatings);
        records[static_cast<std::size_t>(p)] = {p, static_cast<double>(played.ratingSum),
                                                performanceRating(played.ratingSum, played.games, played.halfPoints),
                                                0};
    }
    const auto key = [&](int p) {
        return std::array<long, 2>{valueOf(points, p), records[static_cast<std::size_t>(p)].second};
    };
    const auto lower = [&](int a, int b) { return key(a) < key(b); };
    return ranked(fromLowest(games.players(), lower),
                  [&](int player) { return records[static_cast<std::size_t>(player)]; });
}

}  // namespace swiss::standings
