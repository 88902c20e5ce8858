#pragma once

#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/pending_list.hpp"
#include "store/records/player_files.hpp"

namespace swiss::scoring {

// What the game history of one player gives the pairing, standings and list programs.
// Scores are in half points.
struct PlayerValues {
    long pairingScore = 0;  // decided points plus the provisional points of pending games
    long decidedScore = 0;
    long pendingGames = 0;
    long colourTieBreak = 0;  // below 2^17; stored as a real
    long wins = 0;
    long adjustedScore = 0;  // games without play and byes count a draw
    long colourDifference = 0;
    long colourRun = 0;
    long opponentsRating = 0;
    long floatState = 0;  // the float directions of the last two rounds, a code 0..8
    long upFloats = 0;    // 10 x up-floats so far + length of the current run of them
};

struct Derivation {
    std::vector<PlayerValues> players;  // element p - 1 for player p
    std::vector<PendingEntry> pending;  // player by player, and round by round within a player
};

// Everything rounds 1..rounds of the histories give; `ratings` holds the national rating of
// each player, in the same order. Every opponent an entry names must be a player of the
// list (std::out_of_range otherwise).
Derivation derive(const std::vector<GameHistory>& histories, const std::vector<long>& ratings, int rounds,
                  RuleDigits rules);

}  // namespace swiss::scoring
