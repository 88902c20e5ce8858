#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::lists {

// Every player with his posted rounds, points, pending games, status and the next round's
// colour and opponent, on the printer (80 columns, or 132 with the performance rating),
// the screen or into a list file.
ProgramEntry crossTabProgram();

}  // namespace swiss::lists
