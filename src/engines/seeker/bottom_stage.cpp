#include "engines/seeker/bottom_stage.hpp"

#include <algorithm>

#include "engines/seeker/group_searches.hpp"

namespace swiss::engines::seeker {
namespace {

// The bye candidates' search starts above every real rating.
constexpr int byeRatingCeiling = 3000;

}  // namespace

void BottomStage::run() {
    enter();
    for (;;) {
        switch (pairStage()) {
            case Outcome::EndWithBye:
                if (byePlayer_) {
                    state_.boards.add({*byePlayer_, 0});
                }
                return;
            case Outcome::EndWithoutBye:
                return;
            case Outcome::Undo:
                if (!undo()) {
                    return;
                }
                break;
        }
    }
}

// Nobody waits below: the pools are empty and every unpaired player has no partner there.
void BottomStage::enter() {
    state_.mode.stage = 1;
    state_.pools.clear();
    mergeMovedOut(state_.movedOut, state_.floaters, state_.inputs.field);
    state_.updateFloaterCount();
    state_.isolated.clear();
}

BottomStage::Outcome BottomStage::pairStage() {
    formStageGroup();
    ScoreGroup& group = state_.group;
    if (group.empty()) {
        return Outcome::EndWithoutBye;
    }
    if (group.size() == 1) {
        return giveByeToOne() ? Outcome::EndWithBye : Outcome::Undo;
    }
    BestPairing best;
    best.reset(group);
    if (group.size() % 2 == 1) {
        const auto position = chooseByePosition();
        if (!position) {
            return Outcome::Undo;
        }
        byePlayer_ = group.player(*position);
        group.erase(*position);
        --(colourValue(state_.values(*byePlayer_)) < 0 ? group.whites : group.blacks);
    }
    state_.isolated.clear();
    if (isolationSought(state_)) {
        shaping_.findIsolatedPlayers();
    }
    state_.movedOut.clear();
    if (!state_.isolated.empty()) {
        shaping_.moveIsolatedOut();
        return Outcome::Undo;
    }
    shaping_.equaliseColourSides();
    showGroup(state_);
    state_.mode.relaxation = state_.mode.stage >= 2 ? relaxedFlag(state_) : 0;
    searchGroup(state_, best);
    if (2 * best.pairCount() >= group.size()) {
        registerBoards(state_, best);
        return Outcome::EndWithBye;
    }
    return Outcome::Undo;
}

// The first stage takes the group the score loop formed; later ones the floater lists, whose
// members then count as seekers of their colour.
void BottomStage::formStageGroup() {
    ScoreGroup& group = state_.group;
    if (state_.mode.stage >= 2) {
        group.clear();
        for (const int player : state_.floaters.white) {
            group.append(player);
        }
        for (const int player : state_.floaters.black) {
            group.append(player);
        }
        group.whites = static_cast<int>(state_.floaters.white.size());
        group.blacks = static_cast<int>(state_.floaters.black.size());
        group.floaters = 0;
        state_.floaters.clear();
    } else if (group.floaters > 0) {
        shaping_.interleaveFloaters();
    }
}

// A lone player takes the bye unless he had one before.
bool BottomStage::giveByeToOne() {
    const int player = state_.group.player(1);
    if (state_.inputs.history.hadBye(player)) {
        return false;
    }
    byePlayer_ = player;
    return true;
}

// The last board comes back: its players and the group go into the floater lists, and the
// level drops back to the higher of the two players' scores.
bool BottomStage::undo() {
    const Field& field = state_.inputs.field;
    state_.floaters.clear();
    ++state_.mode.stage;
    if (state_.boards.empty()) {
        return false;
    }
    const Board board = state_.boards.removeLast();
    state_.level = std::max(field[board.white].pairingScore, field[board.black].pairingScore);
    insertFloater(state_.floaters, board.white, field);
    insertFloater(state_.floaters, board.black, field);
    for (const int player : state_.group.players()) {
        insertFloater(state_.floaters, player, field);
    }
    mergeMovedOut(state_.movedOut, state_.floaters, field);
    state_.group.clear();
    state_.updateFloaterCount();
    return true;
}

// The lowest rated player without an earlier bye at the lowest score present, looked for on
// both sides; the larger side's candidate unless he is rated higher than the other's.
std::optional<int> BottomStage::chooseByePosition() const {
    const ScoreGroup& group = state_.group;
    const bool whiteLarger = group.whites + static_cast<int>(state_.floaters.white.size()) >
                             group.blacks + static_cast<int>(state_.floaters.black.size());
    for (int score = 0;; ++score) {
        const auto white = byeCandidate(true, score);
        const auto black = byeCandidate(false, score);
        if (white && black) {
            const int whiteRating = state_.at(*white).rating;
            const int blackRating = state_.at(*black).rating;
            if (whiteLarger) {
                return whiteRating > blackRating ? black : white;
            }
            return blackRating > whiteRating ? white : black;
        }
        if (white || black) {
            return white ? white : black;
        }
        if (score >= state_.level) {
            return std::nullopt;
        }
    }
}

std::optional<int> BottomStage::byeCandidate(bool whiteSide, int score) const {
    std::optional<int> chosen;
    int lowestRating = byeRatingCeiling;
    int highestAverage = 0;
    for (int i = 1; i <= state_.group.size(); ++i) {
        const int player = state_.group.player(i);
        const PlayerValues& v = state_.values(player);
        if (state_.inputs.history.hadBye(player) || (colourValue(v) < 0) != whiteSide || v.pairingScore != score) {
            continue;
        }
        if (v.rating < lowestRating || (v.rating == lowestRating && v.opponentsRating > highestAverage)) {
            chosen = i;
            lowestRating = v.rating;
            highestAverage = v.opponentsRating;
        }
    }
    return chosen;
}

}  // namespace swiss::engines::seeker
