#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::standings {

// The comma-separated rating report, made from the tournament report file alone.
ProgramEntry rateCsvProgram();

}  // namespace swiss::standings
