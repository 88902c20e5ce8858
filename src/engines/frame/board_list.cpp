/*
 * Keeps the list of boards and a table from player to opponent in step, so that finding a partner
 * needs no search.
 */
#include "engines/frame/board_list.hpp"

namespace swiss::engines {

void BoardList::add(const Board& board) {
    boards_.push_back(board);
    // A bye board has 0 as Black, so entry 0 then holds the bye player.
    partners_[static_cast<std::size_t>(board.white)] = board.black;
    partners_[static_cast<std::size_t>(board.black)] = board.white;
}

// Needs at least one board, as taking the back of an empty vector is undefined.
Board BoardList::removeLast() {
    const Board board = boards_.back();
    boards_.pop_back();
    partners_[static_cast<std::size_t>(board.white)] = noBoard;
    partners_[static_cast<std::size_t>(board.black)] = noBoard;
    return board;
}

Board BoardList::removeAt(int index) {
    const auto at = boards_.begin() + index;
    const Board board = *at;
    boards_.erase(at);
    partners_[static_cast<std::size_t>(board.white)] = noBoard;
    partners_[static_cast<std::size_t>(board.black)] = noBoard;
    return board;
}

}  // namespace swiss::engines
