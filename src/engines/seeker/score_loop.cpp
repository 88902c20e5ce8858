#include "engines/seeker/score_loop.hpp"

#include <algorithm>

#include "engines/seeker/bottom_stage.hpp"
#include "engines/seeker/group_searches.hpp"

namespace swiss::engines::seeker {
namespace {

// Appends the seekers from the list's read position while they reach the level.
int appendSeekers(RoundState& state, SeekerList& list, SeekerSide side) {
    int appended = 0;
    while (!list.usedUp() && state.values(list.next()).pairingScore >= state.level) {
        state.group.append(list.next());
        state.enteredAs[static_cast<std::size_t>(list.next())] = side;
        ++list.read;
        ++appended;
    }
    return appended;
}

std::vector<int> seekersFrom(const RoundState& state, const SeekerList& list, int level) {
    std::vector<int> pool;
    for (std::size_t i = list.read; i < list.players.size(); ++i) {
        if (state.values(list.players[i]).pairingScore < level) {
            break;
        }
        pool.push_back(list.players[i]);
    }
    return pool;
}

}  // namespace

void ScoreLoop::run() {
    state_.level = 2 * state_.rounds();
    for (;;) {
        formGroup();
        if (bothListsUsedUp()) {
            break;
        }
        fillPools();
        if (!state_.group.empty()) {
            shapeAndPair();
        }
        tail();
        if (--state_.level < 0) {
            break;
        }
    }
    BottomStage(state_).run();
}

// The floaters carried down, then the white and the black seekers of the level.
void ScoreLoop::formGroup() {
    ScoreGroup& group = state_.group;
    group.clear();
    for (const int player : state_.floaters.white) {
        group.append(player);
    }
    for (const int player : state_.floaters.black) {
        group.append(player);
    }
    group.floaters = state_.floaters.count();
    group.whites = appendSeekers(state_, state_.whiteSeekers, SeekerSide::White);
    group.blacks = appendSeekers(state_, state_.blackSeekers, SeekerSide::Black);
    group.score = state_.level;
}

bool ScoreLoop::bothListsUsedUp() const {
    return state_.whiteSeekers.usedUp() && state_.blackSeekers.usedUp();
}

// The seekers of the next level present on either side may be pulled up.
void ScoreLoop::fillPools() {
    const auto nextScore = [&](const SeekerList& list) {
        return list.usedUp() ? 0 : state_.values(list.next()).pairingScore;
    };
    const int next = std::max(nextScore(state_.whiteSeekers), nextScore(state_.blackSeekers));
    state_.pools.white = seekersFrom(state_, state_.whiteSeekers, next);
    state_.pools.black = seekersFrom(state_, state_.blackSeekers, next);
}

void ScoreLoop::shapeAndPair() {
    ScoreGroup& group = state_.group;
    if (group.floaters > 1) {
        shaping_.interleaveFloaters();
    }
    state_.isolated.clear();
    if (isolationSought(state_)) {
        shaping_.findIsolatedPlayers();
    }
    takeInForIsolated();
    state_.movedOut.clear();
    if (!state_.isolated.empty()) {
        shaping_.moveIsolatedOut();
    }
    if (group.size() % 2 == 1) {
        shaping_.pullUpfloater(std::nullopt);
    }
    if (group.size() == group.floaters || group.empty()) {
        // Nobody to pair here: the floaters meet the next level. Moving isolated floaters
        // out strikes list entries by place and can strike the wrong one.
        if (!shaping_.floatersMatchGroup()) {
            shaping_.floatersFromGroup();
        }
        return;
    }
    shaping_.equaliseColourSides();
    BestPairing best;
    best.reset(group);
    showGroup(state_);
    searchInPasses(state_, best);
    registerBoards(state_, best);
    passUnpairedOn(best);
}

// Each isolated player in turn asks for an upfloater he may meet; the list keeps the
// positions it had, whoever stands there after an insertion.
void ScoreLoop::takeInForIsolated() {
    std::size_t entry = 0;
    while (entry < state_.isolated.size()) {
        if (shaping_.pullUpfloater(state_.isolated[entry])) {
            state_.isolated.erase(state_.isolated.begin() + static_cast<std::ptrdiff_t>(entry));
        } else {
            ++entry;
        }
    }
}

void ScoreLoop::passUnpairedOn(const BestPairing& best) {
    state_.floaters.clear();
    for (const int player : best.unpaired) {
        (colourValue(state_.values(player)) >= 0 ? state_.floaters.black : state_.floaters.white).push_back(player);
    }
    state_.updateFloaterCount();
}

void ScoreLoop::tail() {
    mergeMovedOut(state_.movedOut, state_.floaters, state_.inputs.field);
    state_.updateFloaterCount();
}

}  // namespace swiss::engines::seeker
