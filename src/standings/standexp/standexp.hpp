#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::standings {

// Writes the standings just computed as the fixed-width export INTDAT for a program outside
// the suite; refused while games are pending. Reached only through a control record whose
// hand-over code asks the standings for the export.
ProgramEntry standExpProgram();

}  // namespace swiss::standings
