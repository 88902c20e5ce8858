#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::standings {

// Takes the national ratings over as the players' FIDE ratings, for a tournament rated only
// nationally; started by hand, it returns to MAINDESK.
ProgramEntry rateCopyProgram();

}  // namespace swiss::standings
