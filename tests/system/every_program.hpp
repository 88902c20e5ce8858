#pragma once

#include <vector>

#include "store/dialogue/frame.hpp"

namespace swiss::testing {

// The entry of every program the build makes.
std::vector<ProgramEntry> everyProgram();

}  // namespace swiss::testing
