#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::control {

// The tournament rules of the active slot: the rule digits with the provisional points of
// pending games, the search interval of the top-down system, and the tie-break order.
ProgramEntry ruleEditProgram();

}  // namespace swiss::control
