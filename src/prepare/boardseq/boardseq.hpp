#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::prepare {

// Puts an engine's new pairing into board order, the leaders on the top boards and the bye
// last, clears the hand-over code and returns to the main menu.
ProgramEntry boardOrderProgram();

}  // namespace swiss::prepare
