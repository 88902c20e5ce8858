/*
 * Puts the stored pairing records into board order. Each record is parsed once for its rank and
 * then sorted with its original text beside it, so the text is never rebuilt.
 */
#include "prepare/boardseq/board_order.hpp"

#include <algorithm>

#include "prepare/winner_tree/winner_tree.hpp"

namespace swiss::prepare {
namespace {

// Scores 7 and 0 give 707, while 6 and 6 give 612, so the higher single score decides before the
// sum.
constexpr long higherScoreWeight = 100;
constexpr BoardRank withoutOpponent{-1, 520};

}  // namespace

BoardRank rankOf(const BoardRecord& board, const std::function<long(int player)>& score) {
    // Returns before score is called, so the function passed in is never asked about player 0.
    if (board.white == 0 || board.black == 0) {
        return withoutOpponent;
    }
    const long white = score(board.white);
    const long black = score(board.black);
    return {higherScoreWeight * std::max(white, black) + white + black, std::min(board.white, board.black)};
}

std::vector<std::string> inBoardOrder(const std::vector<std::string>& records,
                                      const std::function<long(int player)>& score) {
    struct Ranked {
        std::string record;
        BoardRank rank;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(records.size());
    for (const std::string& record : records) {
        ranked.push_back({record, rankOf(BoardRecord::parse(record), score)});
    }
    const auto sorted = winnerTreeOrder(ranked, [](const Ranked& left, const Ranked& right) {
        // True when the right record belongs before the left one: with equal keys of 712, tie 2 on
        // the right beats tie 4 on the left.
        return right.rank.key > left.rank.key || (right.rank.key == left.rank.key && right.rank.tie < left.rank.tie);
    });
    std::vector<std::string> ordered;
    ordered.reserve(sorted.size());
    for (const Ranked& r : sorted) {
        ordered.push_back(r.record);
    }
    return ordered;
}

}  // namespace swiss::prepare
