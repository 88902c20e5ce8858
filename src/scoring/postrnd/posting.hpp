#pragma once

#include <string>
#include <vector>

#include "store/records/player_files.hpp"

namespace swiss::scoring {

// The colour letter a bye is posted with, by the control record's bye colour setting.
enum class ByeColour : int { Black = 0, None = 1, White = 2 };

// The round entries that the boards of one round give the players, element p - 1 for player
// p: the empty entry for a player on no board, the later board's entry for a player on two.
// `boards` are the SCORES records as stored. A board with a result code other than 2, 1, 0,
// ? and F, a forfeit mark other than FF or blanks, a pending game marked as decided without
// play, or a player number outside 0..players is error 13 naming `file`, and nothing is
// posted.
std::vector<RoundEntry> postedEntries(const std::vector<std::string>& boards, int players, ByeColour bye,
                                      const std::string& file);

}  // namespace swiss::scoring
