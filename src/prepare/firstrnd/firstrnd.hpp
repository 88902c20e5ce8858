#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::prepare {

// Pairs round 1 from the starting list: top half against bottom half with alternating
// colours, players of one club kept apart where the club rule asks for it. Its boards are
// final, so it hands back to the main menu.
ProgramEntry firstRoundProgram();

}  // namespace swiss::prepare
