#pragma once

#include <array>
#include <vector>

namespace swiss::prepare {

// Two starting-list positions (from 1) on one board; the first takes White.
struct PositionPair {
    int white = 0;
    int black = 0;
};

struct FirstRoundRules {
    int clubRuleBoard = 256;
    bool topSeedWhite = true;
};

// The first round as a depth-first search over the starting list. The position being
// extended is always the lowest one without a partner; it takes its candidates group by
// group in a fixed order, first the partner the halves and the colour alternation give
// it, and when it runs out of candidates the last pair made is taken back.
//
// The club rule keeps two players with the same code apart: a positive code from the
// club-rule board on, a negative code up to two boards before it. It gives way in two
// steps so that the search always ends: when even the first position finds no partner
// the search starts again with the board moved past the default, and after more than
// `refusalLimit` refusals in the run it is no longer applied at all.
class FirstRoundSearch {
public:
    static constexpr int refusalLimit = 1000;
    static constexpr int restartBoard = 257;

    // `clubs`: the club code at each position 1..n (index 0 for position 1); n is even.
    FirstRoundSearch(std::vector<long> clubs, FirstRoundRules rules);

    // The boards in the order made, which is the board order.
    std::vector<PositionPair> pairs();

    [[nodiscard]] int refusals() const { return refusals_; }

private:
    struct Candidacy {
        int attempt = 1;  // which of the four groups is being tried; 5 when all are spent
        int counter = 0;  // the member of that group tried last
        int partner = 0;  // 0 while unpaired
    };
    struct MadePair {
        int first;
        int second;
        int maker;  // the position that was being extended
    };

    void startAfresh();
    // The next candidate of the position being extended, or 0 when all are spent.
    int nextCandidate();
    // Counts the refusal when it refuses.
    bool clubRuleRefuses(int candidate);
    void accept(int candidate);
    // Moves on to the lowest free position; false when none is left.
    bool moveToNextFree();
    void backtrack();
    void takeBackLastPair();

    [[nodiscard]] int groupOf(int position) const;
    [[nodiscard]] const std::vector<int>& candidateGroup() const;
    [[nodiscard]] int firstSlot(int candidate) const;
    Candidacy& at(int position) { return positions_[static_cast<std::size_t>(position)]; }
    [[nodiscard]] const Candidacy& at(int position) const { return positions_[static_cast<std::size_t>(position)]; }
    [[nodiscard]] long clubAt(int position) const { return clubs_[static_cast<std::size_t>(position) - 1]; }

    std::vector<long> clubs_;
    int count_;
    int half_;
    FirstRoundRules rules_;
    int board_;  // the working club-rule board
    std::array<std::vector<int>, 4> groups_;
    std::vector<Candidacy> positions_;  // index 0 unused
    std::vector<MadePair> made_;
    int current_ = 1;
    int refusals_ = 0;
};

}  // namespace swiss::prepare
