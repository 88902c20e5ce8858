#pragma once

#include "engines/median/median.hpp"
#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"

namespace swiss::engines::median {

// Reads what the median system pairs from, in the order it always read it: float states,
// status flags, the pairing order, colour runs and differences, clubs, pairing scores, the
// colour tie-break values, then the game histories. The first file missing or damaged is
// the error.
MedianInputs readMedianInputs(const Slot& slot, const ControlRecord& control);

}  // namespace swiss::engines::median
