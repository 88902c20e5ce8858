#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::prepare {

// Writes the colour decision table that the top-down pairing reads, and ends; it shows
// nothing and starts nothing.
ProgramEntry hueTableProgram();

}  // namespace swiss::prepare
