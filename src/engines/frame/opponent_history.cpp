/*
 * Loads the players' opponents round by round into one flat table, and answers from a player's row
 * whom he met and whether he had a bye.
 */
#include "engines/frame/opponent_history.hpp"

#include <algorithm>

#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"
#include "store/text/numbers.hpp"

namespace swiss::engines {

// Players count from 1, so row 0 is spare. With 5 rounds, player 2's round 1 stands at index 10.
OpponentHistory::OpponentHistory(int playerCount, int rounds)
    : rounds_(std::clamp(rounds, 0, maxRounds)),
      table_((static_cast<std::size_t>(playerCount) + 1) * static_cast<std::size_t>(rounds_), 0) {}

OpponentHistory OpponentHistory::read(const Slot& slot, int playerCount, int rounds) {
    return of(readHistoryFile(slot, playerCount), playerCount, rounds);
}

OpponentHistory OpponentHistory::of(const RecordFile& file, int playerCount, int rounds) {
    OpponentHistory history(playerCount, rounds);
    for (int p = 1; p <= playerCount; ++p) {
        const GameHistory record(file.record(p));
        // The bound is the clamped number of rounds, which the table was sized for, not the
        // argument.
        for (int r = 1; r <= history.rounds(); ++r) {
            const auto opponent = roundHalfEven(numericValue(record.entry(r).opponent));
            // A negative number becomes 0 and so counts as a round without an opponent.
            history.setOpponent(p, r, static_cast<int>(std::clamp(opponent, 0L, static_cast<long>(maxPlayers))));
        }
    }
    return history;
}

bool OpponentHistory::met(int player, int other) const {
    for (int r = 1; r <= rounds_; ++r) {
        if (opponent(player, r) == other) {
            return true;
        }
    }
    return false;
}

bool OpponentHistory::hadBye(int player) const {
    return met(player, 0);
}

}  // namespace swiss::engines
