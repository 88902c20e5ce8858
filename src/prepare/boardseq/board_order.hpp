#pragma once

#include <functional>
#include <string>
#include <vector>

#include "store/records/board_files.hpp"

namespace swiss::prepare {

// A board's place in the order: the higher of its two scores, then their sum (scores stay
// below 100 half points); the bye board and an empty one sort below every real board.
struct BoardRank {
    long key = 0;
    int tie = 0;  // the lower player number, first among equal keys
};

BoardRank rankOf(const BoardRecord& board, const std::function<long(int player)>& score);

// The PAIRS records in board order: greater key first, equal keys by the smaller tie value,
// full ties in the tree's fixed order. Each record moves as it was stored, byte for byte.
std::vector<std::string> inBoardOrder(const std::vector<std::string>& records,
                                      const std::function<long(int player)>& score);

}  // namespace swiss::prepare
