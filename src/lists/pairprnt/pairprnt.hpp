#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::lists {

// The boards of one round in board order: the pairing list of the round about to be played
// or the result list of a round, by the job MAINDESK hands over, on the printer, the screen
// or into a list file.
ProgramEntry pairPrntProgram();

}  // namespace swiss::lists
