#pragma once

#include <string>
#include <vector>

#include "store/records/board_files.hpp"

namespace swiss::prepare {

struct Board {
    int white = 0;
    int black = 0;  // 0 on the bye board
    bool filled = false;
};

// The board two typed numbers make. A single player always sits as White, as on the bye
// board, whichever colour he was typed for; with no player the board is empty. Whatever
// shows, checks or stores a typed board takes it from here, so all of them agree.
Board seated(int white, int black);

// The boards of the round being paired, 1..the board limit, held in memory until saved.
// A board is either filled (at least one player on it) or empty; the count of boards is
// always the count of filled ones, so no entry or load can leave a stale board behind.
class BoardTable {
public:
    explicit BoardTable(int limit) : boards_(static_cast<std::size_t>(limit)) {}

    [[nodiscard]] int limit() const { return static_cast<int>(boards_.size()); }
    [[nodiscard]] const Board& operator[](int board) const { return boards_[index(board)]; }
    [[nodiscard]] int filledCount() const;

    // Puts two players on a board as `seated` places them.
    void fill(int board, int white, int black);
    void emptyAll();
    // Exchanges two boards whole, filled or not.
    void swap(int a, int b);
    // Replaces every board by the stored ones (at most the limit): a player number outside
    // 1..playerCount reads as no player, and a record left with no player is an empty board.
    void load(const std::vector<std::string>& records, int playerCount);

    // The filled boards in board order, as the board file stores them.
    [[nodiscard]] std::vector<BoardRecord> filledRecords() const;

private:
    [[nodiscard]] std::size_t index(int board) const { return static_cast<std::size_t>(board - 1); }
    std::vector<Board> boards_;
};

}  // namespace swiss::prepare
