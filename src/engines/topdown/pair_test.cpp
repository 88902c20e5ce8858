/*
 * Decides whether two positions of a group may be paired and which of them gets White. start() has
 * to run first: it builds the table of earlier meetings and the colour states that judge() looks
 * up, and sets the counters to zero. test() then asks judge(), which returns at the first rule
 * that refuses, and charges an accepted pair to the budget of colour conflicts. takenBack() undoes
 * that charge, so the counters match the pairs held only if a pair given up is reported once.
 */
#include "engines/topdown/pair_test.hpp"

namespace swiss::engines::topdown {
namespace {

// Compared with <=, so the club rule can still refuse a 51st pair and then lapses until start()
// sets the counter to zero.
constexpr int clubRefusalLimit = 50;

bool bothBlackValue(int value) {
    return value >= 20;
}
bool bothWhiteValue(int value) {
    return value >= 10 && value <= 13;
}

enum class ColourCall : std::uint8_t { MakerWhite, CandidateWhite, Ladder, Impossible };

// In the values listed the last digit decides: 21 gives White to the maker, 20 to the candidate,
// 22 leaves it to the ladder. Other values count as Impossible, 13 among them.
ColourCall colourCall(int value) {
    switch (value) {
        case 1:
        case 11:
        case 21:
            return ColourCall::MakerWhite;
        case 0:
        case 10:
        case 20:
            return ColourCall::CandidateWhite;
        case 2:
        case 12:
        case 22:
            return ColourCall::Ladder;
        default:
            return ColourCall::Impossible;
    }
}

}  // namespace

// The first match wins, from strong to weak: difference 1 with run 2 gives 2, not 4, and a run of
// one counts only at difference 0.
int colourState(const PlayerValues& p) {
    const int d = p.colourDifference;
    const int c = p.colourRun;
    if (d > 1 || c > 1) {
        return 2;
    }
    if (d < -1 || c < -1) {
        return 1;
    }
    if (d == 1) {
        return 4;
    }
    if (d == -1) {
        return 3;
    }
    if (c == 1) {
        return 6;
    }
    if (c == -1) {
        return 5;
    }
    return 7;
}

// Players due one colour can meet those due the other or neutral ones; the rest must pair among
// themselves. Five due Black, two due White and one neutral leave 5 - 2 - 1 = 2, so bothBlack is
// 1. At most one of the two fields ends above 0.
ColourBudget colourBudget(const RoundState& state, std::span<const int> players) {
    // In an odd round only the colour difference tells what a player is due.
    const bool evenRound = state.rounds % 2 == 0;
    int blackDue = 0;
    int whiteDue = 0;
    int neutral = 0;
    for (const int player : players) {
        const PlayerValues& p = state.values(player);
        const int run = evenRound ? p.colourRun : 0;
        if (p.colourDifference > 0 || (p.colourDifference == 0 && run > 0)) {
            ++blackDue;
        } else if (p.colourDifference < 0 || (p.colourDifference == 0 && run < 0)) {
            ++whiteDue;
        } else {
            ++neutral;
        }
    }
    ColourBudget budget;
    if (blackDue >= whiteDue) {
        budget.bothBlack = std::max(0, (blackDue - whiteDue - neutral) / 2);
    } else {
        budget.bothWhite = std::max(0, (whiteDue - blackDue - neutral) / 2);
    }
    return budget;
}

void PairTest::learnGroup() {
    const int n = state_.size();
    // Positions count from 1, so row and column 0 stay unused. With 4 players a row has 5 bits,
    // and the pair (2, 3) is bit 2 * 5 + 3 = 13.
    rowBits_ = static_cast<std::size_t>(n) + 1;
    met_.assign((rowBits_ * rowBits_) / 64 + 1, 0);
    states_.assign(rowBits_, 0);
    std::vector<int> positionOf(static_cast<std::size_t>(state_.inputs.field.playerCount()) + 1, 0);
    for (int position = 1; position <= n; ++position) {
        positionOf[static_cast<std::size_t>(state_.playerAt(position))] = position;
        states_[static_cast<std::size_t>(position)] =
            static_cast<std::int8_t>(colourState(state_.values(state_.playerAt(position))));
    }
    const auto mark = [this](int a, int b) {
        const std::size_t bit = static_cast<std::size_t>(a) * rowBits_ + static_cast<std::size_t>(b);
        met_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    };
    const OpponentHistory& history = state_.inputs.history;
    for (int a = 1; a <= n; ++a) {
        for (int r = 1; r <= history.rounds(); ++r) {
            const int opponent = history.opponent(state_.playerAt(a), r);
            if (opponent <= 0 || static_cast<std::size_t>(opponent) >= positionOf.size()) {
                continue;
            }
            const int b = positionOf[static_cast<std::size_t>(opponent)];
            if (b != 0) {
                mark(a, b);
                mark(b, a);
            }
        }
    }
}

// Has to run again when the group changes, since the tables are indexed by position and sized to
// the group.
void PairTest::start(std::span<const int> players) {
    learnGroup();
    count_ = 0;
    clubRefusals_ = 0;
    budget_ = colourBudget(state_, players);
    bothBlackUsed_ = 0;
    bothWhiteUsed_ = 0;
}

// With 9 rounds a group is large from 19 searched positions, with 10 rounds from 20.
bool PairTest::largeGroup() const {
    const int r = state_.rounds;
    return (r <= 9 && searched_ >= 2 * r + 1) || (r >= 10 && searched_ >= r + 10);
}

bool PairTest::clubRuleForbidsPair(int p1, int p2, int pairs) const {
    // The number the new board would get: 10 boards fixed and 2 pairs in the candidate make it 13.
    const int board = pairs + state_.boards.count() + 1;
    return clubRuleForbids(state_.values(p1), state_.values(p2), board, state_.inputs.clubRuleBoard);
}

bool PairTest::floatRuleForbids(int p1, int p2) const {
    const int s1 = state_.scoreOf(p1);
    const int s2 = state_.scoreOf(p2);
    if (s1 == s2 || state_.aboveHalfRelaxed() > 0 || state_.pass == 6) {
        return false;
    }
    // The state of the lower scorer counts, the one who would float up.
    const int floatState = state_.values(s2 < s1 ? p2 : p1).floatState;
    if (floatState < 4) {
        return false;
    }
    // An up-float in the round before the last only is forgiven in the fifth pass.
    return state_.pass != 5 || (floatState != 4 && floatState != 7);
}

// Returns the position that gets White.
int PairTest::tieLadderWhite(int maker, int candidate) const {
    const PlayerValues& p1 = state_.values(state_.playerAt(maker));
    const PlayerValues& p2 = state_.values(state_.playerAt(candidate));
    if (p1.colourTieBreak != p2.colourTieBreak) {
        return p1.colourTieBreak < p2.colourTieBreak ? maker : candidate;
    }
    // The smaller position decides by its own colours: a positive difference or run means too much
    // White, so the other one gets it.
    const int higher = maker < candidate ? maker : candidate;
    const int other = higher == maker ? candidate : maker;
    const PlayerValues& h = higher == maker ? p1 : p2;
    if (h.colourDifference != 0) {
        return h.colourDifference > 0 ? other : higher;
    }
    if (h.colourRun != 0) {
        return h.colourRun > 0 ? other : higher;
    }
    return maker;
}

PairOutcome PairTest::judge(int maker, int candidate, int pairs) const {
    const int p1 = state_.playerAt(maker);
    const int p2 = state_.playerAt(candidate);
    PairOutcome outcome;
    // judge() only reads clubRefusals_; test() raises it, so asking judge() directly does not
    // bring the limit nearer.
    if (state_.repairLevel == 0 && clubRefusals_ <= clubRefusalLimit && (state_.pass == 1 || state_.pass == 4) &&
        clubRuleForbidsPair(p1, p2, pairs)) {
        outcome.verdict = PairVerdict::ClubRule;
        return outcome;
    }
    if (metBefore(maker, candidate)) {
        outcome.verdict = PairVerdict::MetBefore;
        return outcome;
    }
    if (floatRuleForbids(p1, p2)) {
        outcome.verdict = PairVerdict::FloatRule;
        return outcome;
    }
    const int variant = state_.attempt + (state_.rounds % 2 == 0 ? 1 : 2);
    const int value = state_.inputs.colours.at(states_[static_cast<std::size_t>(maker)],
                                               states_[static_cast<std::size_t>(candidate)], variant);
    int white = maker;
    switch (colourCall(value)) {
        case ColourCall::MakerWhite:
            break;
        case ColourCall::CandidateWhite:
            white = candidate;
            break;
        case ColourCall::Ladder:
            white = tieLadderWhite(maker, candidate);
            break;
        case ColourCall::Impossible:
            // Only a relaxed group above the half score, late in the repairs, lets it through.
            if (!((state_.threshold - state_.rounds) * (state_.groupRelaxed ? 1 : 0) >= 1 && state_.repairLevel >= 4)) {
                outcome.verdict = PairVerdict::ColourImpossible;
                return outcome;
            }
            white = tieLadderWhite(maker, candidate);
            break;
    }
    // The raw table value stays in the pair because chargeBudget() and takenBack() classify by it.
    outcome.pair = {white, white == maker ? candidate : maker, value, maker};
    return outcome;
}

// A large group has a fixed ration: with bothBlack at 1 the first pair of value 21 passes and the
// second is refused. A small group takes conflicts freely until the best pairing is full; if that
// has 3 pairs from 6 positions and 1 violation, a second conflict makes 2 > 1 and is refused.
bool PairTest::withinBudget(int value) const {
    if (largeGroup()) {
        if (bothBlackValue(value) && bothBlackUsed_ < budget_.bothBlack) {
            return true;
        }
        if (bothWhiteValue(value) && bothWhiteUsed_ < budget_.bothWhite) {
            return true;
        }
        return value < 3;
    }
    const int marks = (bothBlackValue(value) ? 1 : 0) + (bothWhiteValue(value) ? 1 : 0);
    if (marks == 0) {
        return true;
    }
    const BestPairing& best = state_.best;
    return !(best.pairCount() == searched_ / 2 && bothWhiteUsed_ + bothBlackUsed_ + marks > best.violations);
}

// Looks at which side has a ration, not at how much of it is used; with no ration on either side
// only values below 3 pass.
bool PairTest::withinRation(int value) const {
    return value < 3 ||
           (budget_.bothBlack > 0 ? bothBlackValue(value) : budget_.bothWhite > 0 && bothWhiteValue(value));
}

// Changes a counter only for a pair it accepts, so a refused one needs no takenBack().
bool PairTest::chargeBudget(int value) {
    if (!withinBudget(value)) {
        return false;
    }
    if (largeGroup()) {
        if (bothBlackValue(value) && bothBlackUsed_ < budget_.bothBlack) {
            ++bothBlackUsed_;
        } else if (bothWhiteValue(value) && bothWhiteUsed_ < budget_.bothWhite) {
            ++bothWhiteUsed_;
        }
        return true;
    }
    bothBlackUsed_ += bothBlackValue(value) ? 1 : 0;
    bothWhiteUsed_ += bothWhiteValue(value) ? 1 : 0;
    return true;
}

PairOutcome PairTest::test(int maker, int candidate, int pairs) {
    count_ += 1;
    if (state_.progress != nullptr) {
        state_.progress->searchPairTested({count_, pairs, state_.best.violations, state_.best.pairCount()});
    }
    PairOutcome outcome = judge(maker, candidate, pairs);
    if (outcome.verdict == PairVerdict::ClubRule) {
        ++clubRefusals_;
    }
    if (outcome.verdict == PairVerdict::Accepted && !chargeBudget(outcome.pair.value)) {
        outcome.verdict = PairVerdict::ConflictBudget;
    }
    return outcome;
}

// Meant for pairs that test() accepted: judge() charges nothing, so giving back a pair from there
// would leave the counters too low.
void PairTest::takenBack(const Pair& pair) {
    if (bothBlackValue(pair.value)) {
        --bothBlackUsed_;
    }
    if (bothWhiteValue(pair.value)) {
        --bothWhiteUsed_;
    }
}

}  // namespace swiss::engines::topdown
