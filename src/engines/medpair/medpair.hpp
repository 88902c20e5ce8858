#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::engines {

// Pairs the next round under the median system, saves the boards and the control record,
// and hands over to the board order.
ProgramEntry medPairProgram();

}  // namespace swiss::engines
