#pragma once

#include "engines/seeker/seeker.hpp"
#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"

namespace swiss::engines::seeker {

// Reads what both colour-seeker programs pair from, in the order they always read it: the
// players' columns, the two seeker lists, the colour tie-break values, and the game
// histories when anybody is to be paired. The first file missing or damaged is the error.
SeekerInputs readSeekerInputs(const Slot& slot, const ControlRecord& control);

}  // namespace swiss::engines::seeker
