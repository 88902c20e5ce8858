#include "scoring/scorebook/scorebook.hpp"

#include <string>

#include "store/platform/run_time_error.hpp"

namespace swiss::scoring {

TournamentSize checkedSize(const ControlRecord& control, const Slot& slot) {
    const std::string file = slot.fileName(controlRecordBase);
    if (control.playerCount < 0 || control.playerCount > maxPlayers) {
        failOnFile(ErrorCode::DamagedValue, file,
                   "player count " + std::to_string(control.playerCount) + " is out of range");
    }
    if (control.postedRounds < 0 || control.postedRounds > maxRounds) {
        failOnFile(ErrorCode::DamagedValue, file,
                   "posted rounds " + std::to_string(control.postedRounds) + " is out of range");
    }
    return {control.playerCount, control.postedRounds};
}

}  // namespace swiss::scoring
