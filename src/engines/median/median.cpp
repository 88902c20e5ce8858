#include "engines/median/median.hpp"

#include "engines/median/median_round.hpp"

namespace swiss::engines::median {

std::vector<Board> pairMedianRound(const MedianInputs& inputs, const MedianRun& run) {
    std::vector<Board> boards = MedianRound(inputs, run).pair();
    if (run.progress != nullptr) {
        run.progress->settle();
    }
    return boards;
}

}  // namespace swiss::engines::median
