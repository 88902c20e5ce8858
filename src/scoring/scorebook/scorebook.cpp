/*
 * Takes the player and round counts straight from the control record.
 */
#include "scoring/scorebook/scorebook.hpp"

namespace swiss::scoring {

TournamentSize sizeOf(const ControlRecord& control) {
    return {control.playerCount, control.postedRounds};
}

}  // namespace swiss::scoring
