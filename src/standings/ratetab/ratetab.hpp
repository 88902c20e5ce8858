#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::standings {

// The tournament report file for the rating body: the director types its header, the player
// lines come from the standings and the game histories. Then the comma-separated report is
// made from it.
ProgramEntry rateTabProgram();

}  // namespace swiss::standings
