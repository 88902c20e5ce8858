/*
 * Builds the state of one round, runs the score loop on it and returns the boards collected there.
 */
#include "engines/seeker/seeker.hpp"

#include "engines/seeker/round_state.hpp"
#include "engines/seeker/score_loop.hpp"

namespace swiss::engines::seeker {

std::vector<Board> pairColourSeekers(const SeekerInputs& inputs, const SeekerRun& run) {
    RoundState state(inputs, run);
    ScoreLoop(state).run();
    return state.boards.boards();
}

}  // namespace swiss::engines::seeker
