#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace swiss {

class Directory;

// The six installed files of screen texts; the number in a name is its longest text.
enum class TextFile : std::uint8_t { Msg1, Msg10, Msg20, Msg40, Msg60, Msg80 };

inline constexpr std::array<TextFile, 6> allTextFiles = {TextFile::Msg1,  TextFile::Msg10, TextFile::Msg20,
                                                         TextFile::Msg40, TextFile::Msg60, TextFile::Msg80};

struct TextId {
    TextFile file;
    int record;
};

// Longest text of a file; its records are that plus the ten columns in front of the text.
constexpr std::size_t textWidth(TextFile file) {
    constexpr std::array<std::size_t, 6> widths = {1, 10, 20, 40, 60, 80};
    return widths[static_cast<std::size_t>(file)];
}
constexpr std::size_t recordLength(TextFile file) {
    return textWidth(file) + 10;
}
std::string_view textFileName(TextFile file);

// One record as stored: five unread columns, the insert column in two, the text length in
// three, then the text, blank-padded to the record length.
std::string textRecord(std::string_view text, int insertColumn, TextFile file);

// Every text of the installation, loaded once at start and looked up by record.
class ScreenTexts {
public:
    // Run-time error 53, naming the file, when one of the six is missing.
    static ScreenTexts load(const Directory& directory);
    // The texts from the six files' contents, however they are had.
    static ScreenTexts fromContents(const std::function<std::string(TextFile)>& contentOf);

    // The text; empty for a record the file does not hold.
    [[nodiscard]] const std::string& operator[](TextId id) const;
    [[nodiscard]] int insertColumn(TextId id) const;
    // The first characters of the text up to its insert column, then `piece`, then the rest.
    [[nodiscard]] std::string inserted(TextId id, std::string_view piece) const;
    // A number shown inside a text: a blank, then its number item.
    [[nodiscard]] std::string withNumber(TextId id, long value) const;
    // A file name shown inside a text: a blank, then the name.
    [[nodiscard]] std::string withName(TextId id, std::string_view name) const;
    // Only the part before the insert column (the sub-menus' prompt).
    [[nodiscard]] std::string upToInsert(TextId id) const;
    // The characters of a record from its text column on, `length` of them, whatever its
    // length field says (blank-padded where the record is shorter).
    [[nodiscard]] std::string fixedWidth(TextId id, std::size_t length) const;
    // The first `length` of the five columns in front of a record's insert column, which
    // hold no text of their own (blank-padded where the record is shorter).
    [[nodiscard]] std::string leadingColumns(TextId id, std::size_t length) const;

private:
    struct Record {
        std::string text;
        std::string raw;
        int insertColumn = 0;
    };
    [[nodiscard]] const Record& record(TextId id) const;
    std::array<std::vector<Record>, 6> files_;
};

}  // namespace swiss
