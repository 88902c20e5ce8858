#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::control {

// The title lines and result keys of the active slot, with a look at its settings and its
// tie-break order.
ProgramEntry titlEditProgram();

}  // namespace swiss::control
