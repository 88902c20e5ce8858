/*
 * Gathers what a colour-seeker search needs from one slot. The control record gives the player
 * count, the posted rounds and two settings; the player columns fill a field that is completed in
 * a second step, and all parts are moved into the result.
 */
#include "engines/seeker/seeker_inputs.hpp"

#include <array>

namespace swiss::engines::seeker {
namespace {

constexpr std::array playerColumns = {Column::UpFloats,        Column::ColourDifference, Column::ColourRun,
                                      Column::OpponentsRating, Column::NationalRating,   Column::ClubCode,
                                      Column::PairingScore};
constexpr std::array lastColumns = {Column::ColourTieBreak};

}  // namespace

SeekerInputs readSeekerInputs(const Slot& slot, const ControlRecord& control) {
    const int players = control.playerCount;
    Field field = readField(slot, players, playerColumns);
    std::vector<int> white = readOrderList(slot, Column::WhiteSeekers, players);
    std::vector<int> black = readOrderList(slot, Column::BlackSeekers, players);
    // Kept apart from playerColumns so that a damaged seeker list is reported before a damaged
    // tie-break column.
    readColumns(field, slot, lastColumns);
    const bool anybody = !white.empty() || !black.empty();
    // With both lists empty the history is built from its dimensions alone.
    OpponentHistory history = anybody ? OpponentHistory::read(slot, players, control.postedRounds)
                                      : OpponentHistory(players, control.postedRounds);
    return {std::move(field), std::move(history),    std::move(white),
            std::move(black), control.clubRuleBoard, control.relaxation};
}

}  // namespace swiss::engines::seeker
