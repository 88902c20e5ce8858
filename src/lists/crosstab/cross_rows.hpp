#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "standings/listing/round_line.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/records/board_files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::lists {

// What the cross table shows of the tournament, read once at the start. Per-player values
// are element p - 1 for player p.
struct CrossTableData {
    ControlRecord control;
    std::vector<GameHistory> histories;
    std::vector<long> points;  // decided score, half points
    std::vector<long> pendingGames;
    std::vector<long> ratings;  // national ratings, for the performance
    RecordFile names;
    RecordFile titleCodes;
    // Five characters a player: his colour and opponent in the paired next round, dots
    // while it is not paired.
    std::vector<std::string> nextRound;

    [[nodiscard]] int players() const { return static_cast<int>(histories.size()); }
    [[nodiscard]] int rounds() const { return std::min(control.postedRounds, maxRounds); }
};

// The letters the rows show: the colours in place of the stored ones, and the status
// letter of a withdrawn player.
struct CrossLetters : standings::ColourLetters {
    std::string status;

    static CrossLetters load(const ScreenTexts& texts);
};

// The next-round column of every player 1..players from the boards of that round: his colour
// and his opponent's number; the bye gets the colour that a bye is
// posted with, by the control record's setting, and "  0".
std::vector<std::string> nextRoundColumns(const std::vector<BoardRecord>& boards, int players,
                                          const CrossLetters& letters, int byeColour);

// The printer's layouts: 80 columns, 132 columns with the performance rating, and 132
// columns over two lines a player once the rounds no longer fit on one.
enum class PrintedForm { Narrow, Wide, WideTwoLines };

// The rounds that the one-line 132-column layout holds.
inline constexpr int roundsOnWideLine = 13;

class CrossRows {
public:
    CrossRows(const ScreenTexts& texts, const CrossTableData& data);

    // The rows on the screen and in the list file: one line, or two from round 6 on.
    [[nodiscard]] std::vector<std::string> shown(int player) const;
    [[nodiscard]] std::vector<std::string> printed(int player, PrintedForm form) const;
    // "(R = withdrawn)" behind five blanks.
    [[nodiscard]] const std::string& legend() const { return legend_; }
    // The printed column headings under the title line, each over its column.
    [[nodiscard]] std::vector<std::string> printedHeadings(PrintedForm form) const;

private:
    [[nodiscard]] std::string identity(int player) const;
    [[nodiscard]] std::string rounds(int player, int first, int last) const;
    [[nodiscard]] std::string printedHistory(int player) const;
    [[nodiscard]] char status(int player, bool asStored) const;
    [[nodiscard]] std::string points(int player, std::size_t width) const;
    [[nodiscard]] std::string pendingMark(int player) const;
    [[nodiscard]] std::string performance(int player) const;
    [[nodiscard]] std::string nextRound(int player) const;

    const CrossTableData& data_;
    CrossLetters letters_;
    TitleAbbreviations abbreviations_;
    const ScreenTexts& texts_;
    std::string pointsHeading_;
    std::string performanceHeading_;
    std::string legend_;
    std::vector<int> performances_;
};

}  // namespace swiss::lists
