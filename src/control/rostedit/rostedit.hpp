#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::control {

// The players' status: withdraw a player or let him take part again, or remove a player who
// has not played, renumbering every per-player file.
ProgramEntry rostEditProgram();

}  // namespace swiss::control
