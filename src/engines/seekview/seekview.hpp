#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::engines {

// Runs the colour-seeker pairing of the next round for the director to inspect: every
// score group is printed just before its search, and nothing is saved.
ProgramEntry seekViewProgram();

}  // namespace swiss::engines
