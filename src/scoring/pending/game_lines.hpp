#pragma once

#include <string>

#include "scoring/pending/games.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/records/record_file.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::scoring {

// The pending games' own title lines: each without its marker and its leading blanks, cut
// to 38 characters, so that the entry screen holds both on its first row.
ListTitles pendingTitles(const TitleLines& lines);

// How the lines of the pending games show a game and its players.
class GameLines {
public:
    GameLines(const ScreenTexts& texts, RecordFile names, RecordFile titleCodes);

    // The listed form, printed and on the screen: the game number, the round, and each
    // side's player number, name and title.
    [[nodiscard]] std::string listed(int number, const PendingGame& game) const;
    // The entry form up to Black's name and two blanks, where the result is typed.
    [[nodiscard]] std::string forEntry(int number, const PendingGame& game) const;

private:
    [[nodiscard]] std::string name(int player) const;
    [[nodiscard]] std::string side(int player) const;
    [[nodiscard]] std::string roundPart(const PendingGame& game) const;

    std::string roundWord_;
    TitleAbbreviations abbreviations_;
    RecordFile names_;
    RecordFile titleCodes_;
};

}  // namespace swiss::scoring
