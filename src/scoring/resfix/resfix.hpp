#pragma once

#include "store/dialogue/frame.hpp"

namespace swiss::scoring {

// Corrects posted round entries, prints a protocol of the corrections with a check of the
// games they touch, and hands over to the rebuild of the derived values.
ProgramEntry resFixProgram();

}  // namespace swiss::scoring
