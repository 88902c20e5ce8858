#include "engines/median/pair_test.hpp"

namespace swiss::engines::median {
namespace {

// After this many club refusals in one group the club rule gives way.
constexpr int clubRefusalLimit = 50;

// Float states holding a float in the last round: up (5, 6, 8) or down (2, 3, 7).
bool floatedUp(const PlayerValues& p) {
    return p.floatState == 5 || p.floatState == 6 || p.floatState == 8;
}
bool floatedDown(const PlayerValues& p) {
    return p.floatState == 2 || p.floatState == 3 || p.floatState == 7;
}

PairOutcome whiteIs(int white, int black) {
    return {PairVerdict::Accepted, white, black};
}

}  // namespace

PairOutcome PairTest::test(int maker, int candidate, int pairsSoFar) {
    tools_.progress.pairTested();
    ++tools_.counts.pairTests;
    if (clubRuleLive(boardNumber(pairsSoFar)) && sameClub(maker, candidate)) {
        ++clubRefusals_;
        return {PairVerdict::ClubRule};
    }
    const int first = group_.player(maker);
    const int second = group_.player(candidate);
    const OpponentHistory& history = tools_.rule.history();
    if (history.met(first, second) || history.met(second, first)) {
        return {PairVerdict::MetBefore};
    }
    if (floatRuleRefuses(maker, candidate)) {
        return {PairVerdict::FloatRule};
    }
    return colours(maker, candidate);
}

bool PairTest::mayPair(int a, int b) {
    const auto n = static_cast<std::size_t>(group_.size());
    if (mayPairKnown_.empty()) {
        mayPairKnown_.assign((n + 1) * (n + 1), 0);
    }
    std::uint8_t& known = mayPairKnown_[static_cast<std::size_t>(a) * (n + 1) + static_cast<std::size_t>(b)];
    if (known == 0) {
        known = mayPairAfresh(a, b) ? 1 : 2;
    }
    return known == 1;
}

bool PairTest::mayPairAfresh(int a, int b) const {
    const int first = group_.player(a);
    const int second = group_.player(b);
    const OpponentHistory& history = tools_.rule.history();
    if (history.met(first, second) || history.met(second, first) || floatRuleRefuses(a, b)) {
        return false;
    }
    return colours(a, b).verdict == PairVerdict::Accepted;
}

bool PairTest::clubRuleLive(int board) const {
    return pass_ == Pass::First && clubRefusals_ <= clubRefusalLimit && !relaxed_ && board >= setting_.clubRuleBoard;
}

bool PairTest::sameClub(int a, int b) const {
    return values(a).club > 0 && values(a).club == values(b).club;
}

// A player who floated one way last round may not float the same way again, unless the
// float rule is off: while the median group is repaired, in the third pass, and between
// equal scores.
bool PairTest::floatRuleRefuses(int a, int b) const {
    if (setting_.repairing || pass_ == Pass::Third) {
        return false;
    }
    const PlayerValues& first = values(a);
    const PlayerValues& second = values(b);
    if (first.pairingScore == second.pairingScore) {
        return false;
    }
    const PlayerValues& lower = first.pairingScore < second.pairingScore ? first : second;
    const PlayerValues& higher = first.pairingScore < second.pairingScore ? second : first;
    const int median = setting_.rounds;
    switch (setting_.part) {
        case Part::Top:
            return floatedUp(lower);
        case Part::Bottom:
            return floatedDown(higher);
        case Part::Median:
            if (lower.pairingScore >= median && floatedUp(lower)) {
                return true;
            }
            return higher.pairingScore <= median && floatedDown(higher);
    }
    return false;
}

// The maker's own absolute colour decides first, then the candidate's.
PairOutcome PairTest::colours(int maker, int candidate) const {
    if (relaxed_) {
        return byColourValue(maker, candidate);
    }
    const PlayerValues& first = values(maker);
    const PlayerValues& second = values(candidate);
    if (mustPlayBlack(first)) {
        return mustPlayBlack(second) ? PairOutcome{PairVerdict::BothMustHaveBlack} : whiteIs(candidate, maker);
    }
    if (mustPlayWhite(first)) {
        return mustPlayWhite(second) ? PairOutcome{PairVerdict::BothMustHaveWhite} : whiteIs(maker, candidate);
    }
    if (mustPlayBlack(second)) {
        return whiteIs(maker, candidate);
    }
    if (mustPlayWhite(second)) {
        return whiteIs(candidate, maker);
    }
    return byColourValue(maker, candidate);
}

// The smaller colour value has the first claim to White, then the smaller tie-break value;
// between equals the higher-placed player's own wish decides, else the maker gets White.
PairOutcome PairTest::byColourValue(int maker, int candidate) const {
    const PlayerValues& first = values(maker);
    const PlayerValues& second = values(candidate);
    const int firstValue = colourValue(first);
    const int secondValue = colourValue(second);
    if (firstValue != secondValue) {
        return firstValue < secondValue ? whiteIs(maker, candidate) : whiteIs(candidate, maker);
    }
    if (first.colourTieBreak != second.colourTieBreak) {
        return first.colourTieBreak < second.colourTieBreak ? whiteIs(maker, candidate) : whiteIs(candidate, maker);
    }
    const int higher = maker < candidate ? maker : candidate;
    const int other = maker < candidate ? candidate : maker;
    const int higherValue = colourValue(values(higher));
    if (higherValue > 0) {
        return whiteIs(other, higher);
    }
    if (higherValue < 0) {
        return whiteIs(higher, other);
    }
    return whiteIs(maker, candidate);
}

}  // namespace swiss::engines::median
