/*
 * Keeps the boards in memory and converts them from and to stored records. Typed and loaded boards
 * both pass through seated, so a lone player ends up as White and a board counts as filled exactly
 * when White is not 0.
 */
#include "prepare/handpair/board_table.hpp"

#include <algorithm>
#include <utility>

namespace swiss::prepare {

int BoardTable::filledCount() const {
    return static_cast<int>(std::ranges::count_if(boards_, [](const Board& b) { return b.filled; }));
}

Board seated(int white, int black) {
    if (white == 0) {
        std::swap(white, black);
    }
    // After the exchange White is 0 only if both numbers were: 0 and 5 become 5 and 0, filled.
    return {white, black, white != 0};
}

void BoardTable::fill(int board, int white, int black) {
    boards_[index(board)] = seated(white, black);
}

void BoardTable::emptyAll() {
    std::ranges::fill(boards_, Board{});
}

void BoardTable::swap(int a, int b) {
    std::swap(boards_[index(a)], boards_[index(b)]);
}

void BoardTable::load(const std::vector<std::string>& records, int playerCount) {
    emptyAll();
    const auto player = [playerCount](int number) { return number >= 1 && number <= playerCount ? number : 0; };
    // Records beyond the limit are ignored; with fewer records than boards, the remaining boards
    // stay empty from the clearing above.
    const int stored = std::min(limit(), static_cast<int>(records.size()));
    for (int board = 1; board <= stored; ++board) {
        const BoardRecord record = BoardRecord::parse(records[index(board)]);
        fill(board, player(record.white), player(record.black));
    }
}

std::vector<BoardRecord> BoardTable::filledRecords() const {
    std::vector<BoardRecord> records;
    for (const Board& board : boards_) {
        if (board.filled) {
            records.push_back({BoardRecord::written, board.white, board.black, "    "});
        }
    }
    return records;
}

}  // namespace swiss::prepare
