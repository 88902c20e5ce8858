/*
 * Reads and writes the per-player data: fixed-width game histories, and column files with one
 * number per line. Histories come in as a whole `RecordFile`, are unpacked into `GameHistory`
 * objects, edited by round, and put back into the same file object. `putHistories` changes memory
 * only, so the caller still has to write the file.
 */
#include "store/records/player_files.hpp"

#include <algorithm>

#include "store/records/sequential.hpp"
#include "store/records/slot.hpp"
#include "store/text/numbers.hpp"

namespace swiss {

std::string withoutFiller(std::string_view field) {
    // A filler character inside other text does not count, so a name with a slash stays as it is.
    // An empty field passes the test and comes back empty.
    const bool onlyFiller = std::all_of(field.begin(), field.end(), [](char c) { return c == emptyFieldFiller; });
    return onlyFiller ? std::string(field.size(), ' ') : std::string(field);
}

int RoundEntry::opponentNumber() const {
    return static_cast<int>(numericValue(opponent));
}

int RoundEntry::halfPoints() const {
    switch (result) {
        case '+':
            return 2;
        case '=':
            return 1;
        default:
            return 0;
    }
}

std::string RoundEntry::text() const {
    // The braces make a string of the two characters. With the opponent and the closing blank an
    // entry is 6 wide: 'W', '+', 12 gives "W+ 12 ".
    return std::string{colour, result} + rightAligned(opponent, 3) + ' ';
}

RoundEntry RoundEntry::parse(std::string_view text) {
    std::string padded(text.substr(0, width));
    // Padding keeps the indexing below valid for short text.
    padded.resize(width, ' ');
    return {padded[0], padded[1], padded.substr(2, 3)};
}

RoundEntry RoundEntry::against(char colour, char result, int opponent) {
    return {colour, result, rightAligned(opponent, 3)};
}

GameHistory GameHistory::fresh() {
    return GameHistory("/" + std::string(length - 1, ' '));
}

RoundEntry GameHistory::entry(int round) const {
    return RoundEntry::parse(std::string_view(record_).substr(entryOffset(round), RoundEntry::width));
}

void GameHistory::setEntry(int round, const RoundEntry& entry) {
    // Round 1 starts at offset 1, after the marker, and round 17 at 97, ending just before the
    // status at 103. `round` must stay within 1..17, as round 18 would start on the status.
    record_.replace(entryOffset(round), RoundEntry::width, entry.text());
}

RecordFile readPlayerRecords(const Slot& slot, const RecordLayout& layout, int players) {
    return readCountedFile(slot, layout, players, "player records");
}

RecordFile readHistoryFile(const Slot& slot, int players) {
    return readPlayerRecords(slot, historiesFile, players);
}

RecordFile readEntryHistories(const Slot& slot, const ControlRecord& control) {
    // Before the first posted round the count is 0, which lets a missing or short file through.
    return readHistoryFile(slot, control.postedRounds > 0 ? control.playerCount : 0);
}

std::vector<GameHistory> historiesOf(const RecordFile& file, int players) {
    const std::vector<std::string> records = file.firstRecords(players);
    return {records.begin(), records.end()};
}

void putHistories(RecordFile& file, const std::vector<GameHistory>& histories) {
    for (std::size_t i = 0; i < histories.size(); ++i) {
        // Index 0 is player 1; records past the last history stay untouched.
        file.set(static_cast<int>(i + 1), histories[i].record());
    }
}

std::string columnBase(Column column) {
    return "BASIS" + std::to_string(static_cast<int>(column));
}

std::vector<long> readColumn(const Slot& slot, Column column, int count) {
    const std::string base = columnBase(column);
    const std::string file = slot.fileName(base);
    std::vector<long> values = readNumbers(slot.readExisting(base), file, static_cast<std::size_t>(count));
    // Every column holds what a 16-bit field holds; a wider value is damage, and would
    // overflow the sums and weights that the engines and standings build from it.
    for (const long value : values) {
        (void)fitting16Bits(value, file);
    }
    return values;
}

std::vector<float> readRealColumn(const Slot& slot, Column column, int count) {
    const std::string base = columnBase(column);
    // Unlike `readColumn`, applies no 16-bit check, since these values are reals.
    return readReals(slot.readExisting(base), slot.fileName(base), static_cast<std::size_t>(count));
}

std::string columnText(const std::vector<long>& values) {
    return numberLines(values);
}
std::string columnText(const std::vector<float>& values) {
    return realLines(values);
}

}  // namespace swiss
