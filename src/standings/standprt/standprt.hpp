#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::standings {

// The standings list of the ranks just computed, on the output device MAINDESK handed over:
// every round with the opponents' ranks, or the short list with the status mark; interim or
// final standings on paper and in the file, the final ones only when no game is pending.
ProgramEntry standPrtProgram();

}  // namespace swiss::standings
