#pragma once

#include "control/rostedit/roster.hpp"
#include "store/records/slot.hpp"

namespace swiss::control {

// Reading fails before anything is written: a missing column file or HANGP is error 53, one
// with fewer values than the control record counts error 62, a damaged value error 13. A
// missing random file reads as empty.
StatusFiles readStatusFiles(const Slot& slot);
RosterFiles readRosterFiles(const Slot& slot);

// Each writes its files as one commit: a failure leaves all of them as they were.
void commitStatus(Slot& slot, const StatusFiles& files);
void commitRoster(Slot& slot, const RosterFiles& files);

}  // namespace swiss::control
