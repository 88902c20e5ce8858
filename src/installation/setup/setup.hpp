#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::installation {

// The installation step: creates in the working directory whatever the suite needs and is
// missing, and overwrites nothing.
ProgramEntry setupProgram();

}  // namespace swiss::installation
