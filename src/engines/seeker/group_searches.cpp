/*
 * Builds each search of the current group from the round state and puts the pairs found on the
 * board list. Limits, pair test and leftover costs are made anew for every search, so a changed
 * mode or group takes effect in the next one. Pairs hold positions, not players, so the group must
 * keep its searched order until registerBoards has run.
 */
#include "engines/seeker/group_searches.hpp"

#include "engines/seeker/group_search.hpp"

namespace swiss::engines::seeker {
namespace {

constexpr int pairingFloatLimit = 30;
constexpr int listingFloatLimit = 40;
// Pools larger than this many more than the rounds always hold a partner for someone.
constexpr int poolSurplus = 5;

bool listing(const RoundState& state) {
    return state.run.program == SeekerProgram::Listing;
}

// The large-pool shortcut answers without testing anyone: with 9 rounds it takes 15 pooled
// players, as 14 still go through the meeting check.
bool hasPartnerBelow(const RoundState& state, int player) {
    if (state.pools.size() > state.rounds() + poolSurplus) {
        return true;
    }
    const auto meets = [&](int other) { return state.meeting.mayMeet(player, other, state.mode.coloursRelaxed()); };
    for (const auto* pool : {&state.pools.white, &state.pools.black}) {
        for (const int other : *pool) {
            if (meets(other)) {
                return true;
            }
        }
    }
    return false;
}

std::vector<LeftoverCost> leftoverCosts(const RoundState& state) {
    const ScoreGroup& group = state.group;
    const int floaters = group.floaters;
    std::vector<LeftoverCost> costs(static_cast<std::size_t>(group.size()) + 1);
    for (int i = 1; i <= group.size(); ++i) {
        const int player = group.player(i);
        LeftoverCost& cost = costs[static_cast<std::size_t>(i)];
        cost.incomingFloater = floaters > 0 && state.floaters.holds(player);
        cost.partnerBelow = hasPartnerBelow(state, player);
        // Three floaters weigh 4, 1 and 0, so at equal cost the search prefers to leave a later
        // one unpaired.
        cost.squareWeight = i <= floaters ? (floaters - i) * (floaters - i) : 0;
    }
    return costs;
}

}  // namespace

void searchGroup(RoundState& state, BestPairing& best) {
    const PairTestLimits limits{state.rounds(),
                                state.group.score,
                                state.committedBoards,
                                state.inputs.clubRuleBoard,
                                listing(state) ? listingFloatLimit : pairingFloatLimit,
                                state.mode};
    // GroupSearch keeps a reference to this setting, so it must outlive the run.
    const SearchSetting setting{
        state.group,          state.inputs.field,  SeekPairTest(state.inputs.field, state.inputs.history, limits),
        leftoverCosts(state), state.run.shortcuts, state.progress};
    GroupSearch(setting, best).run();
}

void searchInPasses(RoundState& state, BestPairing& best) {
    const int n = state.group.size();
    // Seven players are finished with 3 pairs (6 < 6 fails), eight are not (6 < 7); a group of one
    // or none is finished at once.
    const auto unfinished = [&] { return 2 * best.pairCount() < n - 1; };
    state.mode.pass = 1;
    state.mode.relaxation = 0;
    searchGroup(state, best);
    if (unfinished()) {
        state.mode.pass = 2;
        searchGroup(state, best);
    }
    // Still unfinished here means pass 2 has run, so the relaxation comes on top of that pass.
    if (unfinished() && (listing(state) || state.inputs.relaxationSwitch > 0)) {
        state.mode.relaxation = relaxedFlag(state);
        searchGroup(state, best);
    }
}

void registerBoards(RoundState& state, const BestPairing& best) {
    for (const SearchPair& pair : best.pairs) {
        state.boards.add({state.group.player(pair.white), state.group.player(pair.black)});
    }
    // Later searches start their board numbers from this count, which the club rule depends on.
    state.committedBoards = state.boards.count();
}

void showGroup(const RoundState& state) {
    if (state.run.observer != nullptr) {
        state.run.observer->beforeSearch({state.group, state.inputs.field,
                                          static_cast<int>(state.floaters.white.size()),
                                          static_cast<int>(state.floaters.black.size()), state.enteredAs});
    }
}

int relaxedFlag(const RoundState& state) {
    if (listing(state)) {
        return state.inputs.relaxationSwitch;
    }
    return state.inputs.relaxationSwitch > 0 ? 1 : 0;
}

// With 5 rounds, a group of exactly 10 qualifies for the pairing program but not for the listing.
bool isolationSought(const RoundState& state) {
    const int n = state.group.size();
    const int limit = 2 * state.rounds();
    return n > 0 && (listing(state) ? n < limit : n <= limit);
}

}  // namespace swiss::engines::seeker
