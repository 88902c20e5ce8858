#pragma once

#include "engines/topdown/topdown.hpp"
#include "store/platform/files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"

namespace swiss::engines::topdown {

// Reads what the top-down system pairs from, in the order it always read it: the colour
// table of the installation, the players' columns, and the game histories. The first file
// missing or damaged is the error.
TopDownInputs readTopDownInputs(const Directory& installation, const Slot& slot, const ControlRecord& control);

// Thousands of pair tests between two questions; none given means five thousand.
double pairTestBudget(int promptInterval);

}  // namespace swiss::engines::topdown
