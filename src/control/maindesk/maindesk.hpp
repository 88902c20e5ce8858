#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::control {

// The hub: the main menu of the active slot, its list and administration menus, the slot
// switch, and the start of every task through the control record.
ProgramEntry mainDeskProgram();

}  // namespace swiss::control
