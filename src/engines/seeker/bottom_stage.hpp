#pragma once

#include <optional>

#include "engines/seeker/group_shaping.hpp"
#include "engines/seeker/round_state.hpp"

namespace swiss::engines::seeker {

// The last group must be paired completely, the bye given when it is odd. When that fails
// the last committed board comes back into the group, and the next stage pairs with fewer
// rules: no club and float rules from stage 2, no absolute colours from stage 4.
class BottomStage {
public:
    explicit BottomStage(RoundState& state) : state_(state), shaping_(state) {}
    void run();

private:
    enum class Outcome { EndWithoutBye, EndWithBye, Undo };

    void enter();
    Outcome pairStage();
    void formStageGroup();
    [[nodiscard]] bool giveByeToOne();
    bool undo();
    [[nodiscard]] std::optional<int> chooseByePosition() const;
    [[nodiscard]] std::optional<int> byeCandidate(bool whiteSide, int score) const;

    RoundState& state_;
    GroupShaping shaping_;
    std::optional<int> byePlayer_;
};

}  // namespace swiss::engines::seeker
