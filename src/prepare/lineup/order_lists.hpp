#pragma once

#include <string>
#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"

namespace swiss::prepare {

// Per player 1..N, index 0 for player 1.
struct PairingOrderInputs {
    std::vector<long> scores;
    std::vector<long> ratings;
    std::vector<int> titleCodes;
    std::vector<std::string> names;
};

// Every player, withdrawn or not (the engines leave those out themselves): by pairing
// score, then rating with the title bonus, then name.
std::vector<int> pairingOrder(const PairingOrderInputs& inputs);

// BASIS22 for the median and top-down systems; the control record stays as it was handed
// over, since those engines and the order list read the hand-over code.
void writePairingOrder(Slot& slot, const ControlRecord& control);

struct SeekerInputs {
    std::vector<long> scores;
    std::vector<long> opponentsRatings;
    std::vector<long> ratings;
    std::vector<long> colourDifferences;
    std::vector<long> colourRuns;
    std::vector<long> status;
};

struct SeekerLists {
    std::vector<int> white;
    std::vector<int> black;
};

// The players who take part, split by their colour value and each side in its own order.
// Names play no part: players equal in key keep the tree's tie order.
SeekerLists seekerLists(const SeekerInputs& inputs);

// BASIS32 and BASIS33 for the colour-seeker system, committed with the control record,
// whose hand-over code is cleared.
void writeSeekerLists(Slot& slot, ControlRecord& control);

}  // namespace swiss::prepare
