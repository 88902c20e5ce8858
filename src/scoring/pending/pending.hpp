#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::scoring {

// The pending games: their list on the printer or the screen, or the entry of their results,
// by the output device that MAINDESK hands over. Saved results go to DERIVE.
ProgramEntry pendingProgram();

}  // namespace swiss::scoring
