#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::standings {

// The club standings on the printer: the clubs with at least four players, ranked by their
// four best-ranked players, each with up to eight of its best; refused while games are
// pending.
ProgramEntry clubStndProgram();

}  // namespace swiss::standings
