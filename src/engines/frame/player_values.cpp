/*
 * Reads player values from column files into a field, one column at a time, and reads order lists
 * that name players. An integer column finds its place through a table of member pointers, while
 * the one real column has a branch of its own. Numbers that do not fit and lists that do not match
 * the player count end in an error on the file concerned.
 */
#include "engines/frame/player_values.hpp"

#include <limits>

#include "store/platform/run_time_error.hpp"
#include "store/records/sequential.hpp"

namespace swiss::engines {
namespace {

struct ColumnField {
    Column column;
    int PlayerValues::*field;
};

// The colour tie-break is not listed because it is a float and readInto handles it before
// searching here. Another integer column needs just an entry in this table.
constexpr ColumnField integerColumns[] = {
    {Column::PairingScore, &PlayerValues::pairingScore},
    {Column::ColourDifference, &PlayerValues::colourDifference},
    {Column::ColourRun, &PlayerValues::colourRun},
    {Column::ClubCode, &PlayerValues::club},
    {Column::UpFloats, &PlayerValues::upFloats},
    {Column::NationalRating, &PlayerValues::rating},
    {Column::OpponentsRating, &PlayerValues::opponentsRating},
    {Column::FloatState, &PlayerValues::floatState},
    {Column::Status, &PlayerValues::status},
};

// Where long is wider than int, a plain cast could change the value unnoticed; this names the file
// instead.
int fittingInt(long value, const Slot& slot, Column column) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        failOnFile(ErrorCode::DamagedValue, slot.fileName(columnBase(column)),
                   "value " + std::to_string(value) + " is out of range");
    }
    return static_cast<int>(value);
}

void readInto(Field& field, const Slot& slot, Column column) {
    const int count = field.playerCount();
    if (column == Column::ColourTieBreak) {
        const std::vector<float> values = readRealColumn(slot, column, count);
        for (int p = 1; p <= count; ++p) {
            // Players count from 1 and the values from 0, so player 1 takes value 0.
            field[p].colourTieBreak = values[static_cast<std::size_t>(p) - 1];
        }
        return;
    }
    for (const ColumnField& entry : integerColumns) {
        if (entry.column == column) {
            const std::vector<long> values = readColumn(slot, column, count);
            for (int p = 1; p <= count; ++p) {
                field[p].*entry.field = fittingInt(values[static_cast<std::size_t>(p) - 1], slot, column);
            }
            return;
        }
    }
    failOnFile(ErrorCode::IllegalFunctionCall, slot.fileName(columnBase(column)), "is no column of player values");
}

}  // namespace

Field readField(const Slot& slot, int playerCount, std::span<const Column> columns) {
    Field field(playerCount);
    readColumns(field, slot, columns);
    return field;
}

// Each column sets its own member and leaves the others, so a field that is already filled can be
// given further columns.
void readColumns(Field& field, const Slot& slot, std::span<const Column> columns) {
    for (const Column column : columns) {
        readInto(field, slot, column);
    }
}

std::vector<int> readOrderList(const Slot& slot, Column column, int playerCount) {
    const std::string base = columnBase(column);
    const std::string name = slot.fileName(base);
    const std::string content = slot.readExisting(base);
    // The first number says how many follow, so the content is read twice: once for the count,
    // then for the count and its players. The numbers 3, 5, 1, 4 give players 5, 1 and 4 in that
    // order.
    const long count = readNumbers(content, name, 1).front();
    // This must come before the cast below, where a negative count would turn into a huge size. A
    // count of 0 passes and gives an empty list.
    if (count < 0 || count > playerCount) {
        failOnFile(ErrorCode::DamagedValue, name, "holds a count of " + std::to_string(count));
    }
    const std::vector<long> values = readNumbers(content, name, static_cast<std::size_t>(count) + 1);
    std::vector<int> players;
    // Starts at 1 to skip the count; the message adds 1 because lines are numbered from 1.
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] < 1 || values[i] > playerCount) {
            failOnFile(ErrorCode::DamagedValue, name, "line " + std::to_string(i + 1) + " names no player");
        }
        players.push_back(static_cast<int>(values[i]));
    }
    return players;
}

}  // namespace swiss::engines
