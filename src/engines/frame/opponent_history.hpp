#pragma once

#include <cstdint>
#include <vector>

#include "store/records/record_file.hpp"
#include "store/records/slot.hpp"

namespace swiss::engines {

// Whom each player met in the posted rounds, as the pairing rules read the game histories:
// a bye, a game without opponent and a round without board all read as opponent 0, so every
// test for an earlier bye also counts rounds without any opponent.
class OpponentHistory {
public:
    OpponentHistory(int playerCount, int rounds);
    // Rounds 1..`rounds` of PLAYERS; a missing file or record reads as empty rounds.
    static OpponentHistory read(const Slot& slot, int playerCount, int rounds);
    static OpponentHistory of(const RecordFile& file, int playerCount, int rounds);

    [[nodiscard]] int rounds() const { return rounds_; }
    [[nodiscard]] int opponent(int player, int round) const { return table_[index(player, round)]; }
    void setOpponent(int player, int round, int opponent) {
        table_[index(player, round)] = static_cast<std::int16_t>(opponent);
    }
    // Whether `other` stands among `player`'s opponents (his own history only).
    [[nodiscard]] bool met(int player, int other) const;
    // Whether some round gave him no opponent.
    [[nodiscard]] bool hadBye(int player) const;

private:
    [[nodiscard]] std::size_t index(int player, int round) const {
        return static_cast<std::size_t>(player) * static_cast<std::size_t>(rounds_) + static_cast<std::size_t>(round) -
               1;
    }
    int rounds_;
    std::vector<std::int16_t> table_;
};

}  // namespace swiss::engines
