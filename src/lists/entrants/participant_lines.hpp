#pragma once

#include <string>
#include <vector>

#include "lists/entrants/participant_kinds.hpp"
#include "lists/entrants/participants.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::lists {

// The lines of one participant list: its headings and one row per player, on paper, in
// the list file and on the screen. Paper lines carry the printer's codes, which the file
// leaves out.
class ParticipantLines {
public:
    ParticipantLines(const ScreenTexts& texts, const Participants& players, Columns columns, int round);

    // Between the title lines and the first player of a page: the list title, the page
    // line and the column headings, without the empty line under them.
    [[nodiscard]] std::vector<std::string> paperHeader(int page) const;
    // The file's one header, under the title lines.
    [[nodiscard]] std::vector<std::string> fileHeader() const;
    // A player's row on paper and in the file.
    [[nodiscard]] std::string row(int player) const;

    // The list title and the column headings over the window.
    [[nodiscard]] std::vector<std::string> screenHeading() const;
    [[nodiscard]] std::string screenRow(int player) const;

private:
    [[nodiscard]] std::string listTitle() const;
    [[nodiscard]] std::string pageLine(int page) const;
    [[nodiscard]] std::vector<std::string> headings(bool onPaper) const;
    [[nodiscard]] std::string number(int player) const;
    [[nodiscard]] std::string title(int player) const;
    [[nodiscard]] std::string pairingRow(int player) const;
    [[nodiscard]] std::string rowWithClub(int player) const;
    [[nodiscard]] std::string ratingBodyRow(int player) const;

    const ScreenTexts& texts_;
    const Participants& players_;
    Columns columns_;
    int round_;
    TitleAbbreviations abbreviations_;
};

}  // namespace swiss::lists
