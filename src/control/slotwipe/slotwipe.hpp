#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::control {

// Empties the active slot for a new tournament: every file of the slot goes, and it gets a
// fresh control record, the default title lines and print parameters, and the result keys
// it had.
ProgramEntry slotWipeProgram();

}  // namespace swiss::control
