#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::prepare {

// Pairing a round by hand: entering and changing boards, a rule check, lists on the
// printer or the screen, and saving the boards with the board count and the phase.
ProgramEntry handPairProgram();

}  // namespace swiss::prepare
