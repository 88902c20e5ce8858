#pragma once

#include <span>
#include <vector>

#include "store/records/player_files.hpp"
#include "store/records/slot.hpp"

namespace swiss::engines {

// What the pairing rules know of one player, read from the derived columns.
struct PlayerValues {
    int pairingScore = 0;      // half points, provisional points included
    int colourDifference = 0;  // White games minus Black games
    int colourRun = 0;         // +k after k Whites in a row, -k after k Blacks
    float colourTieBreak = 0;  // a bit for every White round, doubled by every round without colour
    int club = 0;              // 0: none
    int upFloats = 0;          // 10 x up-floats so far + the current run of up-floats
    int rating = 0;            // national rating
    int opponentsRating = 0;   // their average
    int floatState = 0;
    int status = 0;  // not 0: the player is not paired
};

// Every player of the tournament by number; number 0 stands for nobody (the bye) and holds
// zeros.
class Field {
public:
    explicit Field(int playerCount) : players_(static_cast<std::size_t>(playerCount) + 1) {}

    [[nodiscard]] int playerCount() const { return static_cast<int>(players_.size()) - 1; }
    [[nodiscard]] bool holds(int player) const { return player >= 1 && player <= playerCount(); }
    [[nodiscard]] const PlayerValues& operator[](int player) const {
        return players_[static_cast<std::size_t>(player)];
    }
    [[nodiscard]] PlayerValues& operator[](int player) { return players_[static_cast<std::size_t>(player)]; }

private:
    std::vector<PlayerValues> players_;
};

// Reads the columns in the order given, lines 1..N each: the first one missing is error 53,
// a short one error 62, a value that is no number or does not fit error 13.
Field readField(const Slot& slot, int playerCount, std::span<const Column> columns);
// The same into a field read before.
void readColumns(Field& field, const Slot& slot, std::span<const Column> columns);

// An order list (the seeker lists): its count, then as many player numbers. A number that
// names no player of the tournament is error 13.
std::vector<int> readOrderList(const Slot& slot, Column column, int playerCount);

}  // namespace swiss::engines
