#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::lists {

// One player's card on the screen: who he is, every posted round with its opponent and the
// running score, the paired next round and his opponents' average rating; card after card
// until the director leaves.
ProgramEntry playCardProgram();

}  // namespace swiss::lists
