#include "scoring/scorebook/scorebook.hpp"

namespace swiss::scoring {

TournamentSize checkedSize(const ControlRecord& control, const Slot& slot) {
    checkCounts(control, slot);
    return {control.playerCount, control.postedRounds};
}

}  // namespace swiss::scoring
