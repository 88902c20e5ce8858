#pragma once

#include <array>
#include <string>
#include <string_view>

namespace swiss {

class Slot;

// TEXTE: the tournament's two title lines, each stored behind the marker "/" so that the
// blanks that centre it survive.
struct TitleLines {
    std::array<std::string, 2> stored;  // as in the file, marker included

    // Title line k (1 or 2) as shown: without its marker.
    [[nodiscard]] std::string shown(int k) const;
    // Centres a title of 1 to 79 characters in 79 columns behind the marker.
    void setCentred(int k, std::string_view title);

    // What an emptied slot gets: the installation's default title and the slot number as
    // its own line, an empty second line.
    static TitleLines slotDefault(std::string_view defaultTitle, int slot);
};

inline constexpr std::string_view titleLinesBase = "TEXTE";
inline constexpr std::size_t titleWidth = 79;

// Each line is taken whole (a title may hold a comma), leading blanks dropped; fewer than
// two lines is error 62.
TitleLines parseTitleLines(std::string_view content, const std::string& file);
std::string formatTitleLines(const TitleLines& lines);

TitleLines readTitleLines(const Slot& slot);
void writeTitleLines(Slot& slot, const TitleLines& lines);

}  // namespace swiss
