/*
 * Plays a trial tournament through the median engine, feeding each round's checked boards back
 * before the next is paired.
 */
#include "seeded_play.hpp"

namespace swiss::engines::median::testing {

MedianInputs inputsOf(const trial::TrialTournament& t, const Setting& setting) {
    return {t.field(), t.history(), t.pairingOrder(), t.activeCount(), setting.clubRuleBoard, setting.relaxation};
}

PlayedOut playOut(const Setting& setting, const Shortcuts& shortcuts, SearchCounts* counts) {
    trial::TrialTournament t(setting.plan);
    PlayedOut out;
    for (int r = 0; r < setting.rounds; ++r) {
        const MedianInputs inputs = inputsOf(t, setting);
        std::vector<Board> boards = pairMedianRound(inputs, {shortcuts, nullptr, counts});
        // The check runs before play does, so it sees the tournament as it stood when these boards
        // were paired.
        t.play(out.check(t, std::move(boards)));
    }
    return out;
}

}  // namespace swiss::engines::median::testing
