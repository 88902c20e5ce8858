#pragma once

#include "engines/seeker/best_pairing.hpp"
#include "engines/seeker/group_shaping.hpp"
#include "engines/seeker/round_state.hpp"

namespace swiss::engines::seeker {

// Pairs the round score level by score level from the top, carrying the unpaired down as
// floaters, until the seeker lists are used up; the last group goes to the bottom stage.
class ScoreLoop {
public:
    explicit ScoreLoop(RoundState& state) : state_(state), shaping_(state) {}
    void run();

private:
    void formGroup();
    [[nodiscard]] bool bothListsUsedUp() const;
    void fillPools();
    void shapeAndPair();
    void takeInForIsolated();
    void passUnpairedOn(const BestPairing& best);
    void tail();

    RoundState& state_;
    GroupShaping shaping_;
};

}  // namespace swiss::engines::seeker
