/*
 * Gathers the inputs of the median system from the slot's files and the control record. The
 * reading order decides which error is reported when several files are bad, so the field is filled
 * in two steps with the pairing order read between them.
 */
#include "engines/median/median_inputs.hpp"

#include <array>

#include "store/platform/run_time_error.hpp"
#include "store/records/player_files.hpp"

namespace swiss::engines::median {
namespace {

constexpr std::array firstColumns = {Column::FloatState, Column::Status};
constexpr std::array laterColumns = {Column::ColourRun, Column::ColourDifference, Column::ClubCode,
                                     Column::PairingScore, Column::ColourTieBreak};

std::vector<int> readPairingOrder(const Slot& slot, int playerCount) {
    std::vector<int> order;
    const std::vector<long> values = readColumn(slot, Column::PairingOrder, playerCount);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The numbers later index the field and the list positions, so one outside 1..playerCount
        // must stop here. The message counts lines from 1, hence i + 1.
        if (values[i] < 1 || values[i] > playerCount) {
            failOnFile(ErrorCode::DamagedValue, slot.fileName(columnBase(Column::PairingOrder)),
                       "line " + std::to_string(i + 1) + " names no player");
        }
        order.push_back(static_cast<int>(values[i]));
    }
    return order;
}

}  // namespace

MedianInputs readMedianInputs(const Slot& slot, const ControlRecord& control) {
    const int players = control.playerCount;
    Field field = readField(slot, players, firstColumns);
    std::vector<int> order = readPairingOrder(slot, players);
    readColumns(field, slot, laterColumns);
    OpponentHistory history = OpponentHistory::read(slot, players, control.postedRounds);
    // The values are matched to the members of MedianInputs by position, so both orders must
    // change together.
    return {std::move(field),      std::move(history),    std::move(order),
            control.activePlayers, control.clubRuleBoard, control.relaxation};
}

}  // namespace swiss::engines::median
