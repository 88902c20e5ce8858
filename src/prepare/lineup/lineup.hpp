#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::prepare {

// Between the pairing request and the program that pairs: before round 1 the starting
// list with the renumbering of every player file, later the pairing order or the colour
// seekers, then the pairing program, the manual editor or the pairing order list.
ProgramEntry lineupProgram();

}  // namespace swiss::prepare
