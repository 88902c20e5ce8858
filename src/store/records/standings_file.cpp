/*
 * Packs standings into fixed 14-byte records and unpacks them again, with a record's position
 * giving its rank. Writing and parsing must agree on the offsets: player at 0, first at 2, second
 * at 10, third at 12. Writing also reads the stored file first, because the replacement has to
 * carry over the records beyond the new ones.
 */
#include "store/records/standings_file.hpp"

#include <bit>
#include <cstring>

#include "store/platform/run_time_error.hpp"
#include "store/records/sequential.hpp"
#include "store/records/slot.hpp"

namespace swiss {
namespace {

// The real is copied as it lies in memory, so the stored byte order holds only on a little-endian
// machine.
static_assert(std::endian::native == std::endian::little, "the stored reals are little-endian");

void putInteger(std::string& bytes, int value) {
    // Negative values are stored in two's complement: -2 becomes 0xFFFE, written as the bytes FE
    // and FF.
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes += static_cast<char>(bits & 0xFFU);
    bytes += static_cast<char>(bits >> 8U);
}

int integerAt(std::string_view bytes, std::size_t at) {
    // Goes through unsigned char because a plain char may be signed, and a byte such as FE would
    // then spread its sign over the other bits.
    const auto low = static_cast<unsigned char>(bytes[at]);
    const auto high = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8U)));
}

}  // namespace

std::string standingsRecordBytes(const StandingsRecord& record) {
    std::string bytes;
    // The range is checked before the value is narrowed to 16 bits. No slot is known here, so an
    // error names the base without an extension.
    putInteger(bytes, static_cast<int>(fitting16Bits(record.player, std::string(standingsBase))));
    char real[sizeof(double)];
    std::memcpy(real, &record.first, sizeof real);
    bytes.append(real, sizeof real);
    putInteger(bytes, static_cast<int>(fitting16Bits(record.second, std::string(standingsBase))));
    putInteger(bytes, static_cast<int>(fitting16Bits(record.third, std::string(standingsBase))));
    return bytes;
}

// Needs at least 14 bytes and does not check for them; readStandings tests the length of the
// content beforehand.
StandingsRecord parseStandingsRecord(std::string_view bytes) {
    StandingsRecord record;
    record.player = integerAt(bytes, 0);
    std::memcpy(&record.first, bytes.data() + 2, sizeof record.first);
    record.second = integerAt(bytes, 10);
    record.third = integerAt(bytes, 12);
    return record;
}

std::vector<StandingsRecord> readStandings(const Slot& slot, int count) {
    const std::string content = slot.readExisting(standingsBase);
    const auto wanted = static_cast<std::size_t>(count);
    if (content.size() < wanted * StandingsRecord::length) {
        failOnFile(ErrorCode::InputPastEnd, slot.fileName(standingsBase),
                   "holds fewer than " + std::to_string(count) + " ranks");
    }
    std::vector<StandingsRecord> records;
    records.reserve(wanted);
    for (std::size_t k = 0; k < wanted; ++k) {
        // The view runs on to the end of the content, but the parser reads only its first 14
        // bytes.
        records.push_back(parseStandingsRecord(std::string_view(content).substr(k * StandingsRecord::length)));
    }
    return records;
}

void writeStandings(Slot& slot, const std::vector<StandingsRecord>& records) {
    std::string content;
    for (const auto& record : records) {
        content += standingsRecordBytes(record);
    }
    const std::string old = slot.read(standingsBase).value_or(std::string());
    // With five ranks stored (70 bytes) and three written (42 bytes), the last 28 bytes are
    // appended, which keeps ranks 4 and 5.
    if (old.size() > content.size()) {
        content += old.substr(content.size());
    }
    slot.replace(standingsBase, content);
}

}  // namespace swiss
