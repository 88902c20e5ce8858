#pragma once

#include <string>
#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"

namespace swiss::prepare {

// How a player floated in one round of the float state.
enum class Float { None, Down, Up };

// What the editor and the pairing check know of one player, read once at the start.
struct PlayerFacts {
    std::string name;  // as NAMEN holds it, code page, 20 characters
    int status = 0;    // non-zero: withdrawn, not to be paired
    int club = 0;
    int pairingScore = 0;  // half points
    int colourDifference = 0;
    int colourRun = 0;
    float colourTieBreak = 0.0F;
    int floatState = 0;          // the last two rounds' floats, coded 0..8
    std::vector<int> opponents;  // rounds 1..R; 0 for a bye or no game

    [[nodiscard]] int opponentIn(int round) const { return opponents[static_cast<std::size_t>(round - 1)]; }
    // 5 times the colour difference plus the colour run: below 0 the player is due White,
    // above 0 due Black.
    [[nodiscard]] int colourValue() const { return 5 * colourDifference + colourRun; }
    [[nodiscard]] Float floatInLastRound() const;
    [[nodiscard]] Float floatTwoRoundsAgo() const;
};

// The round being paired and its players; player 0 stands for no player and has nothing.
struct Roster {
    int activePlayers = 0;
    int postedRounds = 0;
    int clubCount = 0;
    std::vector<PlayerFacts> players;  // 0..N

    [[nodiscard]] int playerCount() const { return static_cast<int>(players.size()) - 1; }
    [[nodiscard]] const PlayerFacts& operator[](int player) const { return players[static_cast<std::size_t>(player)]; }
    [[nodiscard]] int round() const { return postedRounds + 1; }
    // The boards of a complete pairing: one for every two active players, the bye included.
    [[nodiscard]] int boardLimit() const { return activePlayers / 2 + activePlayers % 2; }
    // A club code names a club only when VEREIN has a record for it.
    [[nodiscard]] bool isClub(int code) const { return code >= 1 && code <= clubCount; }
};

// Reads the players' columns, names and opponents. Error 53 or 62 when a column, the names
// or the histories are missing or short; error 13 on STEUER when its counts are out of range.
Roster readRoster(const Slot& slot, const ControlRecord& control);

}  // namespace swiss::prepare
