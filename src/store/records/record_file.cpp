/*
 * Gives numbered access to fixed-length records inside one string, and loads or stores that string
 * whole. Edits with `set` and `setInteger` stay in memory until `writeRecordFile` is called.
 * Record numbers must be at least 1, because the offset is computed from r - 1 without a check.
 */
#include "store/records/record_file.hpp"

#include "store/platform/run_time_error.hpp"
#include "store/records/slot.hpp"

namespace swiss {

std::string RecordFile::record(int r) const {
    // The size test comes first because `substr` throws when its start lies past the end. A record
    // cut off by the end of the file is completed with filler.
    std::string value = offset(r) < content_.size() ? content_.substr(offset(r), length_) : std::string();
    value.resize(length_, filler_);
    return value;
}

std::vector<std::string> RecordFile::firstRecords(int count) const {
    std::vector<std::string> records;
    for (int r = 1; r <= count; ++r) {
        records.push_back(record(r));
    }
    return records;
}

void RecordFile::set(int r, std::string_view value) {
    // Setting record 3 of length 20 in a 20-byte file grows it to 60 bytes, leaving record 2 as
    // filler.
    if (content_.size() < offset(r) + length_) {
        content_.resize(offset(r) + length_, filler_);
    }
    std::string padded(value.substr(0, length_));
    padded.resize(length_, ' ');
    content_.replace(offset(r), length_, padded);
}

std::int16_t RecordFile::integer(int r) const {
    const std::string bytes = record(r);
    // Going through unsigned char stops a byte above 127 from spreading its sign: FE FF gives
    // 0xFFFE, which is -2.
    const auto low = static_cast<unsigned char>(bytes[0]);
    const auto high = static_cast<unsigned char>(bytes[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

void RecordFile::setInteger(int r, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    const char bytes[2] = {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
    set(r, std::string_view(bytes, 2));
}

RecordFile readRecordFile(const Slot& slot, const RecordLayout& layout) {
    return {layout.length, layout.filler, slot.read(layout.base).value_or(std::string())};
}

RecordFile readCountedFile(const Slot& slot, const RecordLayout& layout, int count, std::string_view records) {
    if (count <= 0) {
        return readRecordFile(slot, layout);
    }
    RecordFile file(layout.length, layout.filler, slot.readExisting(layout.base));
    // `count()` rounds down, so a partial last record counts as absent.
    if (file.count() < count) {
        failOnFile(ErrorCode::InputPastEnd, slot.fileName(layout.base),
                   "holds fewer than " + std::to_string(count) + " " + std::string(records));
    }
    return file;
}

void writeRecordFile(Slot& slot, const RecordLayout& layout, const RecordFile& file) {
    slot.replace(layout.base, file.content());
}

}  // namespace swiss
