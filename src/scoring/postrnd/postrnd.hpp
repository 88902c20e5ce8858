#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::scoring {

// Posts the results of the round being played into every player's game history, then hands
// over to the rebuild of the derived values.
ProgramEntry postRndProgram();

}  // namespace swiss::scoring
