#pragma once

#include "standings/tiebreaks/games.hpp"

namespace swiss::standings {

// What the tie-break codes are computed from, all by player number.
struct TieBreakInput {
    const Games& games;
    const PlayerTable& decided;   // decided scores, half points
    const PlayerTable& adjusted;  // adjusted scores, half points
    const PlayerTable& wins;      // win counts; only code 13 reads them
};

// The value of tie-break code 0..13 for every player (element 0 holds 0): Buchholz (1, 2), cut
// Buchholz (3, 4), median Buchholz (5, 6), Sonneborn-Berger in quarter points (7, 8), sums of the
// opponents' Buchholz (9, 10) and cut Buchholz (11, 12), and twice the wins (13); the odd codes
// on decided scores, the even ones on adjusted scores; 0 gives zeros. A code outside 0..13
// computes code 1.
PlayerTable tieBreakValues(int code, const TieBreakInput& input);

// Whether code 13 is among the codes, so that the win counts must be read.
bool needsWins(int code);

}  // namespace swiss::standings
