#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace swiss {

class Slot;

// A random-access file of fixed-length records, held whole in memory and written back whole
// (and so atomically). Record numbers start at 1. A record beyond the end reads as filler;
// writing one there fills the gap with filler.
class RecordFile {
public:
    RecordFile(std::size_t length, char filler, std::string content = {})
        : length_(length), filler_(filler), content_(std::move(content)) {}

    [[nodiscard]] std::size_t length() const { return length_; }
    // Whole records present.
    [[nodiscard]] int count() const { return static_cast<int>(content_.size() / length_); }
    [[nodiscard]] std::string record(int r) const;
    // Records 1..count, as `record` reads each.
    [[nodiscard]] std::vector<std::string> firstRecords(int count) const;
    void set(int r, std::string_view value);  // cut or blank-padded to the record length

    // Records that hold one 16-bit integer in machine form (little-endian).
    [[nodiscard]] std::int16_t integer(int r) const;
    void setInteger(int r, std::int16_t value);

    [[nodiscard]] const std::string& content() const { return content_; }

private:
    std::size_t offset(int r) const { return static_cast<std::size_t>(r - 1) * length_; }
    std::size_t length_;
    char filler_;
    std::string content_;
};

// The layout of one random file of a slot: its base name, record length and filler.
struct RecordLayout {
    std::string_view base;
    std::size_t length;
    char filler;
};

// A missing random file reads as an empty one, as its opening would create it. For a writer
// that keeps what lies beyond the records it sets, and for files that nothing counts.
RecordFile readRecordFile(const Slot& slot, const RecordLayout& layout);
// A file whose records the control record counts (the boards of a round, the players), held
// whole. A file with fewer than `count` records has lost some, and reading them as filler
// would pass off the damage as boards without players or players without names: error 53
// naming the file when it is missing, 62 when it is short. With a count of 0 a missing file
// reads as empty. `records` says in the error what the file holds ("boards").
RecordFile readCountedFile(const Slot& slot, const RecordLayout& layout, int count, std::string_view records);
void writeRecordFile(Slot& slot, const RecordLayout& layout, const RecordFile& file);

}  // namespace swiss
