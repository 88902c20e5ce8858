#pragma once

#include <vector>

#include "store/records/player_files.hpp"

namespace swiss::standings {

// A value per player, indexed by player number. Element 0 stands for the missing opponent
// (the bye, a round without a board) and holds 0.
using PlayerTable = std::vector<long>;

// Element 0, then the column's values of players 1..N.
PlayerTable playerTable(const std::vector<long>& column);
// The value of a player; 0 for a number outside the table, so that an opponent number that
// names no player counts as the missing opponent.
long valueOf(const PlayerTable& table, int player);

// Rounds 1..R of every player's game history: what every tie-break is computed from.
class Games {
public:
    // Histories of players 1..N in number order.
    Games(int rounds, const std::vector<GameHistory>& histories);

    [[nodiscard]] int players() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] int rounds() const { return rounds_; }
    // Rounds 1..R of player 1..N, round j at index j - 1.
    [[nodiscard]] const std::vector<RoundEntry>& of(int player) const {
        return entries_[static_cast<std::size_t>(player - 1)];
    }

private:
    int rounds_;
    std::vector<std::vector<RoundEntry>> entries_;
};

// The player had no board: the opponent text is blank. A bye has " FF" there instead.
bool unpaired(const RoundEntry& entry);

}  // namespace swiss::standings
