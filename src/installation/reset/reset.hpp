#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::installation {

// Starts the tournament of the active slot again with the same players, clubs and rules:
// phase 1, no round posted, empty game histories, every player taking part, and no
// boards, pending games or standings left. It has no dialogue (MAINDESK asks first) and
// ends through the rebuild of the derived values.
ProgramEntry resetProgram();

}  // namespace swiss::installation
