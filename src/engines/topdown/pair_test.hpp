#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engines/topdown/round_state.hpp"

namespace swiss::engines::topdown {

// 1 must have White, 2 must have Black, 3 and 4 one Black or one White too many, 5 and 6
// one Black or one White last, 7 none of these.
int colourState(const PlayerValues& p);

// How many pairs of two players with the same colour wish a group cannot avoid.
struct ColourBudget {
    int bothBlack = 0;
    int bothWhite = 0;

    [[nodiscard]] int sum() const { return bothBlack + bothWhite; }
};
ColourBudget colourBudget(const RoundState& state, std::span<const int> players);

enum class PairVerdict : std::uint8_t { Accepted, ClubRule, MetBefore, FloatRule, ColourImpossible, ConflictBudget };

struct PairOutcome {
    PairVerdict verdict = PairVerdict::Accepted;
    Pair pair;
};

// The pair test of one search with the counters it keeps.
class PairTest {
public:
    PairTest(const RoundState& state, int searchedPositions) : state_(state), searched_(searchedPositions) {}

    void start(std::span<const int> players);
    // `pairs`: of the current candidate.
    PairOutcome test(int maker, int candidate, int pairs);
    void takenBack(const Pair& pair);

    [[nodiscard]] double count() const { return count_; }
    void clearCount() { count_ = 0; }
    [[nodiscard]] const ColourBudget& budget() const { return budget_; }
    // Whether a pair of this value would pass the conflict budget now.
    [[nodiscard]] bool withinBudget(int value) const;
    // The same in a large group while conflicts of the rationed colour are left.
    [[nodiscard]] bool withinRation(int value) const;
    // The same group rule the pair test uses for its budget.
    [[nodiscard]] bool largeGroup() const;
    [[nodiscard]] int bothBlackUsed() const { return bothBlackUsed_; }
    [[nodiscard]] int bothWhiteUsed() const { return bothWhiteUsed_; }

    // The pair test's verdict for two players without counting or changing anything, the
    // conflict budget left aside.
    [[nodiscard]] PairOutcome judge(int maker, int candidate, int pairs) const;

private:
    // Who met whom and the colour states, by group position, looked up by every test.
    void learnGroup();
    [[nodiscard]] bool metBefore(int a, int b) const {
        const std::size_t bit = static_cast<std::size_t>(a) * rowBits_ + static_cast<std::size_t>(b);
        return ((met_[bit / 64] >> (bit % 64)) & 1U) != 0;
    }
    [[nodiscard]] bool clubRuleForbidsPair(int p1, int p2, int pairs) const;
    [[nodiscard]] bool floatRuleForbids(int p1, int p2) const;
    [[nodiscard]] int tieLadderWhite(int maker, int candidate) const;
    bool chargeBudget(int value);

    const RoundState& state_;
    int searched_;
    double count_ = 0;
    int clubRefusals_ = 0;
    ColourBudget budget_;
    int bothBlackUsed_ = 0;
    int bothWhiteUsed_ = 0;
    std::size_t rowBits_ = 0;
    std::vector<std::uint64_t> met_;
    std::vector<std::int8_t> states_;
};

}  // namespace swiss::engines::topdown
