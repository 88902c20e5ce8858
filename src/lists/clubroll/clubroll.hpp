#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::lists {

// The club list on the printer: the clubs that have players, by name, each with its number
// of players, under the number of such clubs.
ProgramEntry clubRollProgram();

}  // namespace swiss::lists
