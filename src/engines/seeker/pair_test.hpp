#pragma once

#include <cstdint>
#include <optional>

#include "engines/frame/opponent_history.hpp"
#include "engines/frame/player_values.hpp"
#include "engines/seeker/round_state.hpp"

namespace swiss::engines::seeker {

// What a search's pair test holds fixed.
struct PairTestLimits {
    int rounds = 0;
    int groupScore = 0;
    int committedBoards = 0;
    int clubRuleBoard = 256;
    int lateFloatLimit = 30;  // the up-float counter refused from the ninth round on
    SearchMode mode;
};

// The one test every candidate pair of the colour-seeker search goes through: it refuses a
// pair for the club rule, an earlier game, the float rule or clashing absolute colours, and
// otherwise decides who plays White.
class SeekPairTest {
public:
    enum class Verdict : std::uint8_t {
        Accepted,
        ClubRule,
        MetBefore,
        BothMustPlayBlack,
        BothMustPlayWhite,
        FloatRule
    };
    struct Outcome {
        Verdict verdict = Verdict::Accepted;
        bool makerPlaysWhite = false;
        [[nodiscard]] bool accepted() const { return verdict == Verdict::Accepted; }
    };

    // From the seventeenth refusal on, a search no longer applies the club rule.
    static constexpr int clubRefusalsApplied = 16;

    SeekPairTest(const Field& field, const OpponentHistory& history, const PairTestLimits& limits)
        : field_(field), history_(history), limits_(limits) {}

    // The maker extends the search, the candidate is tried with him. A club refusal adds
    // one to `clubRefusals`.
    Outcome test(int maker, int candidate, int pairsMade, int& clubRefusals) const;
    Outcome testWithoutClubRule(int maker, int candidate) const;
    [[nodiscard]] bool clubRuleApplies(int clubRefusals) const;
    [[nodiscard]] const PairTestLimits& limits() const { return limits_; }

private:
    [[nodiscard]] bool floatRuleRefuses(const PlayerValues& a, const PlayerValues& b) const;
    [[nodiscard]] bool absoluteColoursApply() const;
    [[nodiscard]] static std::optional<Outcome> absoluteColours(const PlayerValues& maker,
                                                                const PlayerValues& candidate);
    [[nodiscard]] static bool makerHasWhiteClaim(const PlayerValues& maker, int makerNumber,
                                                 const PlayerValues& candidate, int candidateNumber);

    const Field& field_;
    const OpponentHistory& history_;
    PairTestLimits limits_;
};

}  // namespace swiss::engines::seeker
