#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::standings {

// The game reports and the rating reports of the players between two places of the
// standings, on the printer; or, when the output device code asks for a text file, the
// rating file. Nothing while games are pending. It returns to MAINDESK.
ProgramEntry gameReptProgram();

}  // namespace swiss::standings
