#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::scoring {

// Rebuilds every derived per-player value, the pending list and the pending entry count
// from the game histories alone, then returns to the main menu.
ProgramEntry deriveProgram();

}  // namespace swiss::scoring
