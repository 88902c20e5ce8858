/*
 * Reads the national ratings and the existing rating file, builds a changed copy in memory and
 * writes it back in one call. The control record comes first because its player count sizes both
 * reads.
 */
#include "standings/ratecopy/ratecopy.hpp"

#include <algorithm>
#include <cstdint>

#include "scoring/scorebook/scorebook.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"
#include "store/records/sequential.hpp"

namespace swiss::standings {
namespace {

// FIDELO keeps its player count in the record after the first 512 players; a larger field
// needs that record for a player, and the count is not written.
constexpr int playersBeforeCounter = lowCounterRecord - 1;

RecordFile copiedRatings(RecordFile ratings, const std::vector<long>& national, const std::string& source) {
    const auto players = static_cast<int>(national.size());
    // With 40 players, records 1 to 40 get their ratings, records 41 to 512 are set to 0 and
    // record 513 gets the count 40. With 600 players, records 1 to 600 all hold ratings.
    for (int p = 1; p <= std::max(players, playersBeforeCounter); ++p) {
        const long rating = p <= players ? national[static_cast<std::size_t>(p - 1)] : 0;
        // The value goes through fitting16Bits before it is narrowed; the source passed along is
        // the national rating file, where the number came from.
        ratings.setInteger(p, static_cast<std::int16_t>(fitting16Bits(rating, source)));
    }
    // Beyond this limit the record already holds a player's rating, which the count would
    // overwrite.
    if (players <= playersBeforeCounter) {
        ratings.setInteger(lowCounterRecord, static_cast<std::int16_t>(players));
    }
    return ratings;
}

Program runRateCopy(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    const auto size = scoring::sizeOf(readControlRecord(slot));
    const auto national = readColumn(slot, Column::NationalRating, size.players);
    const RecordFile ratings = readPlayerRecords(slot, ratingsFile, size.players);
    // The copy is complete before the write begins.
    writeRecordFile(slot, ratingsFile,
                    copiedRatings(ratings, national, slot.fileName(columnBase(Column::NationalRating))));
    return Program::MainDesk;
}

}  // namespace

ProgramEntry rateCopyProgram() {
    return {Program::RateCopy, Trap::None, runRateCopy};
}

}  // namespace swiss::standings
