#include "engines/seeker/pair_test.hpp"

#include "engines/frame/rules.hpp"

namespace swiss::engines::seeker {
namespace {

using Verdict = SeekPairTest::Verdict;

constexpr int lowFloatLimit = 20;  // before the ninth round
constexpr int lateRounds = 9;

}  // namespace

SeekPairTest::Outcome SeekPairTest::test(int maker, int candidate, int pairsMade, int& clubRefusals) const {
    if (clubRuleApplies(clubRefusals)) {
        const int board = pairsMade + limits_.committedBoards + 1;
        if (clubRuleForbids(field_[maker], field_[candidate], board, limits_.clubRuleBoard)) {
            ++clubRefusals;
            return {Verdict::ClubRule};
        }
    }
    return testWithoutClubRule(maker, candidate);
}

SeekPairTest::Outcome SeekPairTest::testWithoutClubRule(int maker, int candidate) const {
    if (history_.met(maker, candidate) || history_.met(candidate, maker)) {
        return {Verdict::MetBefore};
    }
    const PlayerValues& a = field_[maker];
    const PlayerValues& b = field_[candidate];
    if (floatRuleRefuses(a, b)) {
        return {Verdict::FloatRule};
    }
    if (absoluteColoursApply()) {
        if (const auto decided = absoluteColours(a, b)) {
            return *decided;
        }
    }
    return {Verdict::Accepted, makerHasWhiteClaim(a, maker, b, candidate)};
}

bool SeekPairTest::clubRuleApplies(int clubRefusals) const {
    const SearchMode& mode = limits_.mode;
    return clubRefusals < clubRefusalsApplied && mode.pass <= 1 && mode.stage <= 1 && mode.relaxation <= 0;
}

// The player who would float up is refused when he floated up in the last round, or has
// floated up too often for the round.
bool SeekPairTest::floatRuleRefuses(const PlayerValues& a, const PlayerValues& b) const {
    const SearchMode& mode = limits_.mode;
    if (a.pairingScore == b.pairingScore || mode.relaxation > 0 || mode.stage > 1 || mode.pass == 2) {
        return false;
    }
    const int counter = a.pairingScore < b.pairingScore ? a.upFloats : b.upFloats;
    if (counter % 10 > 0) {
        return true;
    }
    const int limit = limits_.rounds < lateRounds ? lowFloatLimit : limits_.lateFloatLimit;
    return counter > limit;
}

// Relaxed searches drop the absolute colours in the groups above the round's number, the
// late bottom stages everywhere.
bool SeekPairTest::absoluteColoursApply() const {
    const SearchMode& mode = limits_.mode;
    constexpr int lastStageWithColours = 3;
    const double above = static_cast<double>(limits_.groupScore - limits_.rounds) * mode.relaxation;
    return !(above > 0.01 || mode.stage > lastStageWithColours);
}

// The maker's claims are looked at first: a maker who must play Black is given Black even
// when he must play White as well.
std::optional<SeekPairTest::Outcome> SeekPairTest::absoluteColours(const PlayerValues& maker,
                                                                   const PlayerValues& candidate) {
    if (mustPlayBlack(maker)) {
        return mustPlayBlack(candidate) ? Outcome{Verdict::BothMustPlayBlack} : Outcome{Verdict::Accepted, false};
    }
    if (mustPlayWhite(maker)) {
        return mustPlayWhite(candidate) ? Outcome{Verdict::BothMustPlayWhite} : Outcome{Verdict::Accepted, true};
    }
    if (mustPlayBlack(candidate)) {
        return Outcome{Verdict::Accepted, true};
    }
    if (mustPlayWhite(candidate)) {
        return Outcome{Verdict::Accepted, false};
    }
    return std::nullopt;
}

// Without an absolute colour: the smaller colour value plays White, then the smaller colour
// tie-break value, then the higher opponents' average, then the higher number.
bool SeekPairTest::makerHasWhiteClaim(const PlayerValues& maker, int makerNumber, const PlayerValues& candidate,
                                      int candidateNumber) {
    if (colourValue(maker) != colourValue(candidate)) {
        return colourValue(maker) < colourValue(candidate);
    }
    if (maker.colourTieBreak != candidate.colourTieBreak) {
        return maker.colourTieBreak < candidate.colourTieBreak;
    }
    if (maker.opponentsRating != candidate.opponentsRating) {
        return maker.opponentsRating > candidate.opponentsRating;
    }
    return makerNumber > candidateNumber;
}

}  // namespace swiss::engines::seeker
