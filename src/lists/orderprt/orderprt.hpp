#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::lists {

// The pairing order list that LINEUP has just written, on the printer: each player with his
// float and colour marks, score, pending games and opponents' score sum, with every round or
// with his status. It asks for the next list until the director leaves.
ProgramEntry orderPrtProgram();

}  // namespace swiss::lists
