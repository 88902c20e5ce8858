#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::standings {

// Computes the standings of the active slot by the tie-break order of its rules into the
// standings file, then starts the standings output that MAINDESK handed over. Silent, and
// without a trap of its own.
ProgramEntry standGenProgram();

}  // namespace swiss::standings
