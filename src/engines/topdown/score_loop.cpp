/*
 * Pairs a round from the top score down, as a state machine whose steps change the shared round
 * state and name the step to follow. The threshold falls by half points; the players who reach it
 * join those left over from above, floaters are paired first, then the rest, and whoever stays
 * unpaired floats on. Once the list is used up, repairLevel is above 0, which marks the last
 * group; if that cannot be completed, boards already made are dissolved and their players paired
 * again. The bye is preselected before the first group is collected.
 */
#include "engines/topdown/score_loop.hpp"

#include <algorithm>

#include "engines/topdown/group_search.hpp"

namespace swiss::engines::topdown {
namespace {

constexpr float goodEnough = 0.3F;
// The pair test eases its rules along these passes: 4 keeps the club and float rules, 5 drops the
// club rule and forgives float states 4 and 7, 6 drops the float rule too.
constexpr int relaxedPasses[] = {4, 5, 6};

bool blackDue(const PlayerValues& p) {
    return p.colourDifference > 0 || (p.colourDifference == 0 && p.colourRun > 0);
}
bool whiteDue(const PlayerValues& p) {
    return p.colourDifference < 0 || (p.colourDifference == 0 && p.colourRun < 0);
}

enum class ByeSlot : std::uint8_t { None, BlackDue, WhiteDue };

// The first rule that fits: the colour difference, then the colour run.
ByeSlot fittingByeSlot(const PlayerValues& p, bool blackFree, bool whiteFree) {
    // A taken slot does not end the search: a player with difference 1 and run -1 still gets the
    // White slot if only that one is free.
    if (p.colourDifference > 0 && blackFree) {
        return ByeSlot::BlackDue;
    }
    if (p.colourDifference < 0 && whiteFree) {
        return ByeSlot::WhiteDue;
    }
    if (p.colourRun > 0 && blackFree) {
        return ByeSlot::BlackDue;
    }
    if (p.colourRun < 0 && whiteFree) {
        return ByeSlot::WhiteDue;
    }
    return ByeSlot::None;
}

void eraseLast(std::vector<int>& list, int player) {
    const auto found = std::find(list.rbegin(), list.rend(), player);
    if (found != list.rend()) {
        // base() of a reverse iterator points one element further on, so the step by next() is
        // needed to erase the match itself.
        list.erase(std::next(found).base());
    }
}

}  // namespace

void ScoreLoop::run() {
    preselectBye();
    state_.threshold = 2 * state_.rounds;
    Next next = Next::NextGroup;
    while (next != Next::Write) {
        switch (next) {
            case Next::NextGroup:
                next = collectGroup();
                break;
            case Next::Floaters:
                next = floaterStage();
                break;
            case Next::OwnPlayers:
                next = ownStage();
                break;
            case Next::Halves:
                next = halvesStage();
                break;
            case Next::Commit:
                next = commit();
                break;
            case Next::Repair:
                next = crossGroupRepair();
                break;
            case Next::NextThreshold:
                next = nextThreshold();
                break;
            case Next::Finish:
                finish();
                next = Next::Write;
                break;
            case Next::Write:
                break;
        }
    }
}

ScoreLoop::Next ScoreLoop::collectGroup() {
    state_.best.reset();
    state_.best.clearHalves();
    state_.group.clear();
    const std::vector<int>& toPair = state_.inputs.toPair;
    // next_ only moves forward, so a player is collected once. This needs toPair in falling order
    // of score, as the loop stops at the first player below the threshold.
    while (next_ < toPair.size() && state_.scoreOf(toPair[next_]) >= state_.threshold) {
        state_.group.push_back(toPair[next_++]);
    }
    state_.nextGroup.clear();
    if (next_ >= toPair.size()) {
        // Nobody is left below, so this is the last group and its leftovers have no group to float
        // to. max() keeps a higher level.
        state_.repairLevel = std::max(state_.repairLevel, 1);
    } else {
        const int below = state_.scoreOf(toPair[next_]);
        for (std::size_t i = next_; i < toPair.size() && state_.scoreOf(toPair[i]) == below; ++i) {
            state_.nextGroup.push_back(toPair[i]);
        }
    }
    state_.groupRelaxed = false;
    placeFloatersFirst();
    // When byeScore_ equals the threshold, the candidates have just been collected, so the bye can
    // leave the group before it is searched.
    if (byeDue() && state_.threshold == byeScore_) {
        decideBye();
    }
    state_.isolated.clear();
    // A player has at most one opponent per round, so earlier meetings can only exhaust a small
    // group; with 5 rounds up to 10 players are checked.
    if (state_.size() > 0 && state_.size() <= 2 * state_.rounds) {
        findUnpairable();
    }
    if (state_.repairLevel > 0 && !state_.isolated.empty()) {
        return Next::Repair;
    }
    if (state_.size() == 0) {
        if (state_.repairLevel > 0) {
            return Next::Finish;
        }
        // Reached when nobody has this score or findUnpairable() emptied the group; the players it
        // took out float down.
        mergeUnpairableIntoFloaters();
        return Next::NextThreshold;
    }
    return state_.floaterCount() == 0 ? Next::OwnPlayers : Next::Floaters;
}

bool ScoreLoop::searchPass(int pass, int attempt, const PartnerOrder& order) {
    state_.pass = pass;
    state_.attempt = attempt;
    state_.order = order;
    GroupSearch(state_).run();
    return state_.searchStopped;
}

// One player over is accepted: 9 players with 4 pairs give 8 < 8, which is false, while 3 pairs
// give 6 < 8, which is true.
bool ScoreLoop::leavesTwoUnpaired() const {
    return 2 * state_.best.pairCount() < state_.size() - 1;
}

ScoreLoop::Next ScoreLoop::floaterStage() {
    state_.stage = Stage::Floaters;
    state_.promptStopped = false;
    // True ends the searching, because a search was stopped or its rating is low enough; false
    // lets the loop below try once more with a relaxed group.
    const auto passes = [this] {
        for (const int attempt : {1, 2}) {
            state_.fallbackAllowed = true;
            if (searchPass(1, attempt, PartnerOrder::strict()) ||
                (state_.searchEnded && state_.totalRating < goodEnough)) {
                return true;
            }
        }
        for (const int pass : relaxedPasses) {
            for (const int attempt : {1, 2}) {
                if (searchPass(pass, attempt, PartnerOrder::relaxed()) || state_.baseRating < goodEnough) {
                    return true;
                }
            }
        }
        return false;
    };
    while (!passes() && leavesTwoUnpaired() && state_.inputs.relaxationSwitch == 1 && !state_.groupRelaxed) {
        state_.groupRelaxed = true;
    }
    BestPairing& best = state_.best;
    if (best.pairs.empty()) {
        return Next::OwnPlayers;
    }
    const int f = state_.floaterCount();
    std::vector<Pair> kept;
    for (const Pair& pair : best.pairs) {
        // Floaters hold positions 1 to f, so this picks the pairs with a floater. They go on
        // boards now, while the positions still fit the group; the erasing below shifts them.
        if (pair.white <= f || pair.black <= f) {
            state_.boards.add({state_.playerAt(pair.white), state_.playerAt(pair.black)});
        } else {
            kept.push_back(pair);
        }
    }
    // The pairs without a floater are not final: ownStage() resets best and pairs those players
    // anew.
    best.pairs = kept;
    // From here nextThreshold() goes on to Finish, since repairLevel is above 0.
    if (kept.empty() && state_.repairLevel > 0) {
        return Next::NextThreshold;
    }
    const auto onBoard = [this](int player) { return state_.boards.partnerOf(player) != BoardList::noBoard; };
    std::erase_if(state_.group, onBoard);
    std::erase_if(state_.floaters, onBoard);
    state_.groupRelaxed = false;
    return Next::OwnPlayers;
}

ScoreLoop::Next ScoreLoop::ownStage() {
    state_.stage = Stage::Own;
    state_.best.clearHalves();
    if (state_.size() == 0) {
        mergeUnpairableIntoFloaters();
        return Next::NextThreshold;
    }
    state_.best.reset();
    state_.promptStopped = false;
    state_.fallbackAllowed = true;
    if (state_.repairLevel <= 1) {
        for (const int attempt : {1, 2}) {
            state_.fallbackAllowed = true;
            if (searchPass(1, attempt, PartnerOrder::strict()) ||
                (state_.searchEnded && state_.totalRating < goodEnough)) {
                return Next::Commit;
            }
        }
    }
    for (const int pass : relaxedPasses) {
        for (const int attempt : {1, 2}) {
            if (searchPass(pass, attempt, PartnerOrder::relaxed())) {
                return Next::Commit;
            }
            if (state_.baseRating < goodEnough) {
                // halvesStage() starts from this attempt, so a 2 skips its first search.
                lastAttempt_ = attempt;
                return Next::Halves;
            }
        }
    }
    lastAttempt_ = 1;
    return Next::Halves;
}

ScoreLoop::Next ScoreLoop::halvesStage() {
    for (int attempt = lastAttempt_; attempt <= 2; ++attempt) {
        state_.attempt = attempt;
        HalvesSearch(state_).run();
        if (state_.promptStopped) {
            return Next::Commit;
        }
    }
    // Goes back to ownStage() once, which resets best and repeats the passes with the relaxed
    // group.
    if (leavesTwoUnpaired() && state_.inputs.relaxationSwitch == 1 && !state_.groupRelaxed) {
        state_.groupRelaxed = true;
        return Next::OwnPlayers;
    }
    if (state_.repairLevel == 0) {
        return Next::Commit;
    }
    // In the last group two or more left over cannot float down, so boards made earlier have to be
    // dissolved.
    return leavesTwoUnpaired() ? Next::Repair : Next::Commit;
}

ScoreLoop::Next ScoreLoop::commit() {
    const BestPairing& best = state_.best;
    for (const Pair& pair : best.pairs) {
        state_.boards.add({state_.playerAt(pair.white), state_.playerAt(pair.black)});
    }
    if (best.pairs.empty() && state_.repairLevel == 0) {
        // Nobody could be paired: the whole group floats down, not just the first sixteen.
        state_.floaters = state_.group;
    } else {
        state_.floaters = best.unpaired;
    }
    mergeUnpairableIntoFloaters();
    return Next::NextThreshold;
}

ScoreLoop::Next ScoreLoop::nextThreshold() {
    // With repairLevel above 0 the last group has been dealt with, and no lower threshold is
    // tried.
    --state_.threshold;
    if (state_.threshold >= 0 && state_.repairLevel == 0) {
        return Next::NextGroup;
    }
    return Next::Finish;
}

void ScoreLoop::finish() {
    if (byeAssigned_) {
        // The 0 in place of an opponent marks the bye.
        state_.boards.add({byePlayer_, 0});
    }
}

// The last group cannot be completed: boards above it are dissolved, the lowest first,
// until the group can be paired again.
ScoreLoop::Next ScoreLoop::crossGroupRepair() {
    for (;;) {
        state_.floaters.clear();
        for (const int player : state_.isolated) {
            insertByScoreNumber(player);
        }
        state_.isolated.clear();
        // A higher level also loosens the pair test: from 4 on judge() can let an impossible
        // colour match through in a relaxed group above the half score.
        ++state_.repairLevel;
        int dissolved = 0;
        while (dissolved == 0) {
            ++state_.threshold;
            // With no board left nothing could be dissolved, and without this exit the loop would
            // not end.
            if (state_.boards.empty()) {
                return Next::Write;
            }
            // Runs backwards so that removeAt(k) does not shift the boards still to be looked at.
            // The board is copied first, as both players are needed after its removal.
            for (int k = state_.boards.count() - 1; k >= 0; --k) {
                const Board board = state_.boards.boards()[static_cast<std::size_t>(k)];
                if (state_.scoreOf(board.white) <= state_.threshold ||
                    state_.scoreOf(board.black) <= state_.threshold) {
                    state_.boards.removeAt(k);
                    insertByScoreNumber(board.white);
                    insertByScoreNumber(board.black);
                    dissolved += 2;
                }
            }
        }
        state_.floaters.assign(state_.group.begin(), state_.group.begin() + dissolved);
        findUnpairable();
        if (state_.isolated.empty()) {
            return Next::OwnPlayers;
        }
    }
}

bool ScoreLoop::byeDue() const {
    return byeNeeded_ && !byeAssigned_;
}

void ScoreLoop::preselectBye() {
    byeNeeded_ = state_.inputs.activePlayers % 2 != 0;
    if (!byeNeeded_) {
        return;
    }
    const std::vector<int>& toPair = state_.inputs.toPair;
    // Goes from the end of the list upwards, so a slot falls to the last player who fits it and
    // has had no bye.
    for (std::size_t i = toPair.size(); i-- > 0;) {
        const int player = toPair[i];
        if (state_.inputs.history.hadBye(player)) {
            continue;
        }
        switch (fittingByeSlot(state_.values(player), blackDueCandidate_ == 0, whiteDueCandidate_ == 0)) {
            case ByeSlot::BlackDue:
                blackDueCandidate_ = player;
                break;
            case ByeSlot::WhiteDue:
                whiteDueCandidate_ = player;
                break;
            case ByeSlot::None:
                break;
        }
    }
    const auto decided = [this](int player) {
        byePlayer_ = player;
        byeDecided_ = true;
        byeScore_ = state_.scoreOf(player);
    };
    if (blackDueCandidate_ != 0 && whiteDueCandidate_ != 0) {
        const int black = state_.scoreOf(blackDueCandidate_);
        const int white = state_.scoreOf(whiteDueCandidate_);
        if (black != white) {
            decided(black < white ? blackDueCandidate_ : whiteDueCandidate_);
        } else {
            // Equal scores leave the choice open until decideBye() can see the group; only the
            // score is known now.
            byeScore_ = black;
        }
    } else if (blackDueCandidate_ != 0 || whiteDueCandidate_ != 0) {
        decided(blackDueCandidate_ != 0 ? blackDueCandidate_ : whiteDueCandidate_);
    } else if (!toPair.empty()) {
        // Nobody is due a colour without an earlier round off: the one with the fewest
        // rounds off, the lowest in the list among equals.
        const auto roundsOff = [this](int player) {
            int count = 0;
            for (int r = 1; r <= state_.rounds; ++r) {
                count += state_.inputs.history.opponent(player, r) == 0 ? 1 : 0;
            }
            return count;
        };
        int chosen = toPair.back();
        for (std::size_t i = toPair.size(); i-- > 0;) {
            if (roundsOff(toPair[i]) < roundsOff(chosen)) {
                chosen = toPair[i];
            }
        }
        decided(chosen);
    }
}

void ScoreLoop::decideBye() {
    if (!byeDecided_) {
        // The bye goes to the colour more players are due, which evens out the group: with 3 due
        // Black and 5 due White, one of the five leaves. In a tie the higher player number gets
        // it.
        int blackDueMembers = 0;
        int whiteDueMembers = 0;
        for (const int member : state_.group) {
            blackDueMembers += blackDue(state_.values(member)) ? 1 : 0;
            whiteDueMembers += whiteDue(state_.values(member)) ? 1 : 0;
        }
        if (blackDueMembers < whiteDueMembers) {
            byePlayer_ = whiteDueCandidate_;
        } else if (whiteDueMembers < blackDueMembers) {
            byePlayer_ = blackDueCandidate_;
        } else {
            byePlayer_ = std::max(blackDueCandidate_, whiteDueCandidate_);
        }
    }
    byeAssigned_ = true;
    eraseLast(state_.group, byePlayer_);
}

void ScoreLoop::placeFloatersFirst() {
    state_.group.insert(state_.group.begin(), state_.floaters.begin(), state_.floaters.end());
}

// Players nobody else in the group may meet.
void ScoreLoop::findUnpairable() {
    const std::vector<int>& group = state_.group;
    // Collects first and erases afterwards: everyone is tested against the full group, and erasing
    // here would break the iteration.
    for (const int player : group) {
        const bool partnered = std::any_of(group.begin(), group.end(),
                                           [&](int other) { return other != player && state_.mayMeet(player, other); });
        if (!partnered) {
            state_.isolated.push_back(player);
        }
    }
    for (const int player : state_.isolated) {
        eraseLast(state_.floaters, player);
        eraseLast(state_.group, player);
    }
}

bool ScoreLoop::ranksAbove(int member, int player) const {
    const int a = state_.scoreOf(member);
    const int b = state_.scoreOf(player);
    return a > b || (a == b && member < player);
}

void ScoreLoop::mergeUnpairableIntoFloaters() {
    std::vector<int>& floaters = state_.floaters;
    if (floaters.empty()) {
        floaters = state_.isolated;
    } else {
        for (const int player : state_.isolated) {
            // The player goes before the first floater ranked below, or to the end if there is
            // none: score 5 lands between 6 and 4.
            const auto below = std::find_if(floaters.begin(), floaters.end(),
                                            [&](int floater) { return ranksAbove(player, floater); });
            floaters.insert(below, player);
        }
    }
    state_.isolated.clear();
}

void ScoreLoop::insertByScoreNumber(int player) {
    std::vector<int>& group = state_.group;
    std::size_t at = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
        // Keeps the last match, not the first, so an unsorted group works too: score 6 goes behind
        // the 7 in 8, 5, 7.
        if (ranksAbove(group[i], player)) {
            at = i + 1;
        }
    }
    group.insert(group.begin() + static_cast<std::ptrdiff_t>(at), player);
}

}  // namespace swiss::engines::topdown
