/*
 * Orders the players for the standings and turns that order into records. The ranking functions
 * supply a comparison, fromLowest extracts the players from the lowest up, and ranked reverses
 * them and asks for the record of each.
 */
#include "standings/tiebreaks/ranking.hpp"

#include <algorithm>
#include <array>

#include "prepare/winner_tree/winner_tree.hpp"

namespace swiss::standings {
namespace {

// The tree works with positions from 0, the comparisons with player numbers from 1.
int playerAt(std::size_t position) {
    return static_cast<int>(position + 1);
}

}  // namespace

std::vector<int> fromLowest(int players, const StandsLower& lower) {
    // The right entry of a match wins it when it stands lower than the left one.
    const auto order = prepare::extractionOrder(
        static_cast<std::size_t>(std::max(players, 0)),
        [&](std::size_t left, std::size_t right) { return lower(playerAt(right), playerAt(left)); });
    std::vector<int> lowestFirst;
    lowestFirst.reserve(order.size());
    for (const std::size_t position : order) {
        lowestFirst.push_back(playerAt(position));
    }
    return lowestFirst;
}

std::vector<StandingsRecord> ranked(const std::vector<int>& lowestFirst,
                                    const std::function<StandingsRecord(int player)>& record) {
    // The last player extracted stands highest and becomes rank 1.
    const std::vector<int> highestFirst(lowestFirst.rbegin(), lowestFirst.rend());
    std::vector<StandingsRecord> records;
    records.reserve(highestFirst.size());
    for (const int player : highestFirst) {
        records.push_back(record(player));
    }
    return records;
}

std::vector<StandingsRecord> rankByPoints(const PlayerTable& points) {
    // Element 0 is not a player. An empty table gives -1 here, which fromLowest treats as no
    // players.
    const int players = static_cast<int>(points.size()) - 1;
    const auto lower = [&](int a, int b) {
        const long pa = valueOf(points, a);
        const long pb = valueOf(points, b);
        // With equal points the higher number stands lower: of players 3 and 8, player 3 gets the
        // better rank.
        return pa < pb || (pa == pb && a > b);
    };
    return ranked(fromLowest(players, lower), [](int player) { return StandingsRecord{player, 0.0, 0, 0}; });
}

std::vector<StandingsRecord> rankByCodes(const PlayerTable& points, const CodedValues& values) {
    const int players = static_cast<int>(points.size()) - 1;
    const auto key = [&](int p) {
        return std::array<long, 4>{valueOf(points, p), valueOf(values.primary, p), valueOf(values.second, p),
                                   valueOf(values.third, p)};
    };
    // The first differing value decides; if all four are equal, neither player is lower and the
    // tree's order stands.
    const auto lower = [&](int a, int b) { return key(a) < key(b); };
    return ranked(fromLowest(players, lower), [&](int player) {
        return StandingsRecord{player, static_cast<double>(valueOf(values.primary, player)),
                               static_cast<int>(valueOf(values.second, player)),
                               static_cast<int>(valueOf(values.third, player))};
    });
}

}  // namespace swiss::standings
