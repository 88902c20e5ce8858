/*
 * Cuts the six text files into fixed-length records and hands out their texts, whole or with a
 * piece put in at a stored column. textRecord writes the layout that fromContents reads, so their
 * offsets must change together, as must those in fixedWidth and leadingColumns. Lookups go through
 * record, which answers an unknown number with an empty entry.
 */
#include "store/text/screen_texts.hpp"

#include <algorithm>

#include "store/platform/files.hpp"
#include "store/text/numbers.hpp"

namespace swiss {

std::string_view textFileName(TextFile file) {
    // Indexed by the enumerator, so the order must match TextFile's.
    constexpr std::array<std::string_view, 6> names = {"SCRMSG1.TXT",  "SCRMSG10.TXT", "SCRMSG20.TXT",
                                                       "SCRMSG40.TXT", "SCRMSG60.TXT", "SCRMSG80.TXT"};
    return names[static_cast<std::size_t>(file)];
}

// insertColumn must be at most 99 and the text no longer than the file's width: the number fields
// keep only their last digits, and resize cuts the record.
std::string textRecord(std::string_view text, int insertColumn, TextFile file) {
    std::string record(5, ' ');
    record += insertColumn > 0 ? rightAligned(std::to_string(insertColumn), 2) : "  ";
    record += rightAligned(std::to_string(text.size()), 3);
    record += text;
    record.resize(recordLength(file), ' ');
    return record;
}

ScreenTexts ScreenTexts::load(const Directory& directory) {
    return fromContents([&](TextFile file) { return directory.readExisting(textFileName(file)); });
}

ScreenTexts ScreenTexts::fromContents(const std::function<std::string(TextFile)>& contentOf) {
    ScreenTexts texts;
    for (const TextFile file : allTextFiles) {
        const std::string content = contentOf(file);
        const std::size_t length = recordLength(file);
        auto& records = texts.files_[static_cast<std::size_t>(file)];
        for (std::size_t at = 0; at < content.size(); at += length) {
            Record entry;
            entry.raw = content.substr(at, length);
            const std::string_view raw = entry.raw;
            // A shorter piece at the end still counts as a record, but with an empty text, as
            // substr(10) would throw on it.
            if (raw.size() >= 10) {
                entry.insertColumn = static_cast<int>(numericValue(raw.substr(5, 2)));
                const auto textLength = static_cast<long>(numericValue(raw.substr(7, 3)));
                // A negative length cast to an unsigned type would take in the whole rest of the
                // record.
                entry.text = std::string(raw.substr(10, textLength > 0 ? static_cast<std::size_t>(textLength) : 0));
            }
            records.push_back(std::move(entry));
        }
    }
    return texts;
}

const ScreenTexts::Record& ScreenTexts::record(TextId id) const {
    static const Record none;
    const auto& records = files_[static_cast<std::size_t>(id.file)];
    if (id.record < 1 || static_cast<std::size_t>(id.record) > records.size()) {
        return none;
    }
    return records[static_cast<std::size_t>(id.record - 1)];
}

const std::string& ScreenTexts::operator[](TextId id) const {
    return record(id).text;
}

int ScreenTexts::insertColumn(TextId id) const {
    return record(id).insertColumn;
}

std::string ScreenTexts::inserted(TextId id, std::string_view piece) const {
    const Record& entry = record(id);
    // Held between 0 and the text's size, because substr throws when it starts past the end.
    const std::size_t split = std::min(entry.text.size(), static_cast<std::size_t>(std::max(entry.insertColumn, 0)));
    return entry.text.substr(0, split) + std::string(piece) + entry.text.substr(split);
}

std::string ScreenTexts::withNumber(TextId id, long value) const {
    // With the text "Roundis paired." and insert column 5, the number 3 gives "Round  3 is
    // paired."
    return inserted(id, " " + numberItem(value));
}

std::string ScreenTexts::withName(TextId id, std::string_view name) const {
    return inserted(id, " " + std::string(name));
}

std::string ScreenTexts::upToInsert(TextId id) const {
    const Record& entry = record(id);
    return entry.text.substr(0, std::min(entry.text.size(), static_cast<std::size_t>(std::max(entry.insertColumn, 0))));
}

std::string ScreenTexts::fixedWidth(TextId id, std::size_t length) const {
    const Record& entry = record(id);
    std::string text = entry.raw.size() > 10 ? entry.raw.substr(10, length) : std::string();
    text.resize(length, ' ');
    return text;
}

std::string ScreenTexts::leadingColumns(TextId id, std::size_t length) const {
    // Stopping at 5 keeps the insert column's digits out: a length of 8 gives the five columns and
    // three blanks.
    std::string columns = record(id).raw.substr(0, std::min<std::size_t>(length, 5));
    columns.resize(length, ' ');
    return columns;
}

}  // namespace swiss
