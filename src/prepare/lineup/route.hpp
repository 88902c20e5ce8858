#pragma once

#include "store/dialogue/programs.hpp"
#include "store/records/control_record.hpp"

namespace swiss::prepare {

// What LINEUP prepares before it hands over.
enum class Preparation {
    Nothing,
    StartingList,  // before round 1: the players renumbered into their starting order
    PairingOrder,  // later rounds under the median and top-down systems
    SeekerLists,   // later rounds under the colour-seeker system
};

struct Route {
    Preparation preparation;
    Program next;
};

// Decided by the posted rounds, the hand-over code and the pairing system alone. A manual
// pairing of round 1 after the pairing has been made (or its results entered) goes to the
// editor without a new starting list: renumbering then would move the players under the
// stored boards.
Route routeFor(const ControlRecord& control);

}  // namespace swiss::prepare
