/*
 * Turns 11-character records into boards and back, and gives boards new player numbers.
 * `readBoards` takes its count from the control record and parses that many records.
 * `renumberBoards` changes records of the file it is handed, through `parse` and `text`.
 */
#include "store/records/board_files.hpp"

#include <algorithm>

#include "store/text/numbers.hpp"

namespace swiss {

BoardRecord BoardRecord::parse(std::string_view record) {
    // Cut or padded to 11 characters, so that every column below exists: "N 12  7" gives white 12,
    // black 7 and a blank result.
    std::string padded(record.substr(0, 11));
    padded.resize(11, ' ');
    return {padded[0], static_cast<int>(numericValue(padded.substr(1, 3))),
            static_cast<int>(numericValue(padded.substr(4, 3))), padded.substr(7, 4)};
}

std::string BoardRecord::text() const {
    std::string area = result;
    area.resize(4, ' ');
    return std::string(1, status) + rightAligned(white, 3) + rightAligned(black, 3) + area;
}

RecordFile readBoardFile(const Slot& slot, const RecordLayout& file, int boards) {
    return readCountedFile(slot, file, boards, "boards");
}

std::vector<BoardRecord> readBoards(const Slot& slot, const RecordLayout& file, const ControlRecord& control,
                                    int round) {
    // Checked before the file is read, so a round out of range gives no error even when the file
    // is missing.
    if (round < 1 || round > maxRounds) {
        return {};
    }
    const int count = control.boardsOf(round);
    std::vector<BoardRecord> boards;
    for (const std::string& record : readBoardFile(slot, file, count).firstRecords(count)) {
        boards.push_back(BoardRecord::parse(record));
    }
    return boards;
}

BoardRecord renumberedBoard(BoardRecord board, const NewPlayerNumber& newNumber) {
    // The bye's 0 is never passed to `newNumber`.
    const auto carried = [&](int player) { return player == 0 ? 0 : newNumber(player); };
    board.white = carried(board.white);
    board.black = carried(board.black);
    return board;
}

void renumberBoards(RecordFile& file, int boards, const NewPlayerNumber& newNumber) {
    // A file with fewer records than `boards` is no error here; those present are renumbered.
    const int present = std::min(boards, file.count());
    for (int k = 1; k <= present; ++k) {
        const BoardRecord old = BoardRecord::parse(file.record(k));
        const BoardRecord board = renumberedBoard(old, newNumber);
        if (board.white != old.white || board.black != old.black) {
            file.set(k, board.text());
        }
    }
}

}  // namespace swiss
