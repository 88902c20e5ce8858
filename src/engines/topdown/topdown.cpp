/*
 * Pairs one round by running a score loop over a fresh round state, whose board list is the
 * result.
 */
#include "engines/topdown/topdown.hpp"

#include "engines/topdown/round_state.hpp"
#include "engines/topdown/score_loop.hpp"

namespace swiss::engines::topdown {

std::vector<Board> pairTopDown(const TopDownInputs& inputs, const TopDownRun& run) {
    RoundState state(inputs, run);
    ScoreLoop(state).run();
    return state.boards.boards();
}

}  // namespace swiss::engines::topdown
