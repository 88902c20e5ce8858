/*
 * Copies game histories and per-player columns into tables that tie-breaks can look up by player
 * number.
 */
#include "standings/tiebreaks/games.hpp"

#include <algorithm>

namespace swiss::standings {

PlayerTable playerTable(const std::vector<long>& column) {
    // The braces make one element of value 0; parentheses would make an empty table and shift each
    // player by one.
    PlayerTable table{0};
    table.insert(table.end(), column.begin(), column.end());
    return table;
}

long valueOf(const PlayerTable& table, int player) {
    if (player < 1 || static_cast<std::size_t>(player) >= table.size()) {
        return 0;
    }
    return table[static_cast<std::size_t>(player)];
}

// Clamping keeps the loop from asking a history for a round beyond maxRounds.
Games::Games(int rounds, const std::vector<GameHistory>& histories) : rounds_(std::clamp(rounds, 0, maxRounds)) {
    entries_.reserve(histories.size());
    for (const GameHistory& history : histories) {
        std::vector<RoundEntry> entries;
        entries.reserve(static_cast<std::size_t>(rounds_));
        for (int round = 1; round <= rounds_; ++round) {
            entries.push_back(history.entry(round));
        }
        entries_.push_back(std::move(entries));
    }
}

bool unpaired(const RoundEntry& entry) {
    return entry.opponent == "   ";
}

}  // namespace swiss::standings
