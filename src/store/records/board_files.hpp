#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/record_file.hpp"

namespace swiss {

// PAIRS (the round being paired) and SCORES (the round being played): one board a record.
inline constexpr RecordLayout pairsFile{"PAIRS", 11, ' '};
inline constexpr RecordLayout scoresFile{"SCORES", 11, ' '};

struct BoardRecord {
    char status = 'N';
    int white = 0;
    int black = 0;                // 0 on the bye board
    std::string result = "    ";  // PAIRS: blanks; SCORES: result code, forfeit mark, blank

    static constexpr char written = 'N';
    // HANDPAIR's board without a pairing: "/" and ten blanks.
    static constexpr char emptyBoard = '/';

    static BoardRecord parse(std::string_view record);
    [[nodiscard]] std::string text() const;
    [[nodiscard]] char resultCode() const { return result[0]; }
    [[nodiscard]] std::string forfeitMark() const { return result.substr(1, 2); }
};

// PAIRS or SCORES held whole, with at least `boards` boards: error 53 naming the file when
// it is missing, 62 when it holds fewer (`readCountedFile`).
RecordFile readBoardFile(const Slot& slot, const RecordLayout& file, int boards);
// The boards of `round` in PAIRS or SCORES, as many as the control record counts for it,
// read by `readBoardFile`; none for a round outside 1..17.
std::vector<BoardRecord> readBoards(const Slot& slot, const RecordLayout& file, const ControlRecord& control,
                                    int round);

// What each old player number becomes when the players are numbered anew; 0 for a player
// who leaves the tournament.
using NewPlayerNumber = std::function<int(int)>;

// The board with both players at their new numbers, 0 for one who has none; 0, the bye's
// missing opponent, stays 0.
BoardRecord renumberedBoard(BoardRecord board, const NewPlayerNumber& newNumber);

// Boards 1..boards of a board file renumbered. A board whose numbers stay is left as it is,
// so that an empty board of the manual pairing keeps its form.
void renumberBoards(RecordFile& file, int boards, const NewPlayerNumber& newNumber);

}  // namespace swiss
