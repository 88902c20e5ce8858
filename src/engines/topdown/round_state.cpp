#include "engines/topdown/round_state.hpp"

namespace swiss::engines::topdown {

PartnerOrder PartnerOrder::strict() {
    PartnerOrder order;
    // By attempt: floaters, upper half, lower half.
    order.cells_ = {{{2, 3, 0}, {3, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
    return order;
}

PartnerOrder PartnerOrder::relaxed() {
    PartnerOrder order;
    order.cells_ = {{{2, 3, 2}, {3, -2, -3}, {0, 1, 1}, {0, 0, 0}}};
    return order;
}

void PartnerOrder::fallBack() {
    cells_[1][upperClass - 1] = -2;
    cells_[0][lowerClass - 1] = 2;
    cells_[1][lowerClass - 1] = 3;
}

bool RoundState::promptSuppressed(int groupSize) const {
    // With two or more left over the last group is going to be repaired anyway; a question
    // now would only let the director drop players.
    const bool twoLeftOver = 2 * best.pairCount() + 1 < groupSize;
    return twoLeftOver && (repairLevel > 1 || (repairLevel == 1 && stage == Stage::Own));
}

}  // namespace swiss::engines::topdown
