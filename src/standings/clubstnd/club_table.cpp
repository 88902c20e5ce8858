/*
 * Turns the ranked player list into ranked clubs. Players are first joined with their club codes
 * and points, then dealt to their clubs in rank order, and the clubs with enough players are
 * sorted by their sums. The rank order of the input must be kept throughout, because a club's best
 * players are simply the first ones met.
 */
#include "standings/clubstnd/club_table.hpp"

#include <algorithm>

#include "prepare/winner_tree/winner_tree.hpp"
#include "store/text/numbers.hpp"

namespace swiss::standings {
namespace {

constexpr std::size_t playersListed = 8;
constexpr std::size_t playersCounted = 4;

}  // namespace

void ClubFigures::add(const ClubFigures& player) {
    points += player.points;
    first += player.first;
    second += player.second;
    third += player.third;
}

std::vector<RankedPlayer> rankedPlayers(const std::vector<StandingsRecord>& ranking, const std::vector<long>& clubCodes,
                                        const std::vector<long>& points, bool valuesCount) {
    std::vector<RankedPlayer> players;
    players.reserve(ranking.size());
    for (const StandingsRecord& record : ranking) {
        // Club codes and points are indexed by player number, not by rank, so player 12 is found
        // at index 11. Both vectors must reach the highest player number in the ranking.
        const auto at = static_cast<std::size_t>(record.player - 1);
        ClubFigures figures{points[at], 0, 0, 0};
        if (valuesCount) {
            // Half-even rounding takes 12.5 to 12 and 13.5 to 14. It happens for each player
            // before the sums are formed, so a club's sum is made of rounded values.
            figures.first = roundHalfEven(record.first);
            figures.second = record.second;
            figures.third = record.third;
        }
        players.push_back({record.player, clubCodes[at], figures});
    }
    return players;
}

std::vector<ClubEntry> clubStandings(const std::vector<RankedPlayer>& players, int clubCount) {
    // A negative club count is treated as none.
    std::vector<ClubEntry> clubs(static_cast<std::size_t>(std::max(clubCount, 0)));
    for (std::size_t c = 0; c < clubs.size(); ++c) {
        clubs[c].club = static_cast<int>(c + 1);
    }
    for (const RankedPlayer& player : players) {
        if (player.club < 1 || player.club > clubCount) {
            continue;
        }
        ClubEntry& club = clubs[static_cast<std::size_t>(player.club - 1)];
        if (club.players.size() < playersListed) {
            club.players.push_back(player.player);
            // Tested after the player has been added: the fourth still counts, the fifth to the
            // eighth are only listed, and a ninth is passed over.
            if (club.players.size() <= playersCounted) {
                club.sums.add(player.figures);
            }
        }
    }
    std::vector<ClubEntry> qualifying;
    for (ClubEntry& club : clubs) {
        if (club.players.size() >= playersCounted) {
            // Moving the entry is possible because it carries its own club number and no longer
            // depends on its place in the vector.
            qualifying.push_back(std::move(club));
        }
    }
    // The tree extracts from the lowest standing up; the first club is the last out.
    auto ranked = prepare::winnerTreeOrder(
        qualifying, [](const ClubEntry& left, const ClubEntry& right) { return right.sums.key() < left.sums.key(); });
    // Reversed so that the highest sums come first. The keys compare from left to right: points of
    // 28 beat 27 whatever the other values are, and these matter only when the points are equal.
    return {ranked.rbegin(), ranked.rend()};
}

}  // namespace swiss::standings
