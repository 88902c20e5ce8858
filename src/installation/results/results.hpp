#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::installation {

// Entry of the results of the round being played, board after board or by board number,
// with the slot's result keys. Each result is kept as it is typed; SCORES and phase 3
// follow together once every board has its result, and after that the results are
// changed in SCORES itself.
ProgramEntry resultsProgram();

}  // namespace swiss::installation
