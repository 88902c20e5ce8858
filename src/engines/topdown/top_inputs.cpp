/*
 * Gathers what a round is paired from out of the slot's files and the control record. The columns
 * are read one by one in a fixed order: the pairing order becomes the list of players to pair,
 * while the others fill the field. That list is then cut down by status before the game histories
 * are read.
 */
#include "engines/topdown/top_inputs.hpp"

#include <array>

#include "store/platform/run_time_error.hpp"

namespace swiss::engines::topdown {
namespace {

// The order here is the order of reading, so it decides which of two damaged files is reported.
constexpr std::array playerColumns = {Column::ColourRun,    Column::FloatState,    Column::ColourDifference,
                                      Column::Status,       Column::PairingOrder,  Column::ClubCode,
                                      Column::PairingScore, Column::ColourTieBreak};

}  // namespace

double pairTestBudget(int promptInterval) {
    constexpr double unsetBudget = 5000;
    // An interval of 3 gives 3000 tests.
    return promptInterval == 0 ? unsetBudget : static_cast<double>(promptInterval) * 1000;
}

TopDownInputs readTopDownInputs(const Directory& installation, const Slot& slot, const ControlRecord& control) {
    const int players = control.playerCount;
    ColourTable colours = parseColourTable(installation.readExisting(colourTableFile), std::string(colourTableFile));
    Field field(players);
    std::vector<int> toPair;
    for (const Column column : playerColumns) {
        if (column != Column::PairingOrder) {
            readColumns(field, slot, std::array{column});
            continue;
        }
        const std::vector<long> order = readColumn(slot, column, players);
        for (std::size_t line = 0; line < order.size(); ++line) {
            // These numbers index the field below, so a number outside 1..players must stop the
            // reading here.
            if (order[line] < 1 || order[line] > players) {
                failOnFile(ErrorCode::DamagedValue, slot.fileName(columnBase(column)),
                           "line " + std::to_string(line + 1) + " names no player");
            }
            toPair.push_back(static_cast<int>(order[line]));
        }
    }
    // Needs the Status column in the field, so it waits until the loop has read every column.
    std::erase_if(toPair, [&](int player) { return field[player].status != 0; });
    OpponentHistory history = OpponentHistory::read(slot, players, control.postedRounds);
    return {std::move(field),
            std::move(history),
            colours,
            std::move(toPair),
            control.activePlayers,
            control.clubRuleBoard,
            control.relaxation,
            pairTestBudget(control.promptInterval)};
}

}  // namespace swiss::engines::topdown
