#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::installation {

// The players and clubs of the active slot: entering, listing and changing them, and the
// two settings no other program writes, the planned rounds and the colour of a bye. It
// never reorders or deletes a player; it ends through the rebuild of the derived values
// once a player was saved, so that a late entry can be paired and listed at once.
ProgramEntry personalProgram();

}  // namespace swiss::installation
