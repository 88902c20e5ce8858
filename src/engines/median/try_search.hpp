#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engines/frame/maximum_matching.hpp"
#include "engines/median/group_pairing.hpp"

namespace swiss::engines::median {

// The pairs the pair test may accept among the positions of a group, for the bound on the
// search's branches; the tries of a group share it while the test stays as it is.
struct BranchGraph {
    explicit BranchGraph(int groupSize);

    MaximumMatching matching;  // vertex = position
    std::vector<bool> joined;  // by position: its pairs are in the graph
};

// The search of one try: the positions in visit order each take the first partner that the
// partner order offers and the pair test accepts; a stuck position makes the last pair come
// back and its maker try his next partner. A position that runs out of partners early is
// declared unpaired instead.
class TrySearch {
public:
    TrySearch(const ScoreGroup& group, const std::vector<int>& order, const Categories& categories, PairTest& test,
              Rating& rating, const Shortcuts& shortcuts, SearchCounts& counts, std::optional<BranchGraph>& graph);

    // Searches with `candidate` (a position, or 0 for none) left out; returns whether the
    // pairing found is good enough to end the group.
    bool run(int candidate);

private:
    enum class Halt : std::uint8_t { Exhausted, Arrived, End, Stuck };
    // Resume: the maker of a pair taken back goes on, unless his branch is hopeless.
    enum class Next : std::uint8_t { Step, Resume, Finish, TryOver };

    [[nodiscard]] int positionAt(int index) const { return order_[static_cast<std::size_t>(index) - 1]; }
    int& partnerOf(int position) { return partners_[static_cast<std::size_t>(position)]; }
    [[nodiscard]] int partnerOf(int position) const { return partners_[static_cast<std::size_t>(position)]; }
    [[nodiscard]] bool isFree(int position) const { return partnerOf(position) == partner::free; }
    int& phaseAt(int index) { return phase_[static_cast<std::size_t>(index)]; }
    int& counterAt(int index) { return counter_[static_cast<std::size_t>(index)]; }

    // The current index looks for its next partner; with one found (or being taken already)
    // the search moves on to the next free index.
    Halt step();
    void pair(int maker, const PairOutcome& outcome);
    // On to the next free index, each index passed starting afresh.
    Halt advance();
    [[nodiscard]] bool stuckAfterLastDeclared() const;

    Next onExhausted();
    [[nodiscard]] bool wouldDeclareUnpaired() const;
    Next declareUnpaired();
    Next onStuck();
    // The last pair comes back and its maker goes on with his next partner.
    Next takeBackLast();
    bool finish();

    void resetAfter(int index);
    [[nodiscard]] bool branchIsHopeless();
    // The free positions of a branch, those passed over marked.
    struct BranchPlayers {
        std::vector<int> free;
        std::vector<bool> passedOver;
        int ahead = 0;
    };
    [[nodiscard]] BranchPlayers branchPlayers() const;
    [[nodiscard]] int mostBranchPairs(const BranchPlayers& branch, int skipA, int skipB);
    // Whether two of one club among the free can meet a pair test while the rule covers it;
    // they can make at most `freePairs` pairs.
    [[nodiscard]] bool clubRefusalPossible(const BranchPlayers& branch, int freePairs);
    Next skipBranch();

    const std::vector<int>& order_;
    const Categories& categories_;
    PairTest& test_;
    Rating& rating_;
    const Shortcuts& shortcuts_;
    SearchCounts& counts_;
    int n_;

    int candidate_ = 0;
    int index_ = 1;
    int lastDeclared_ = 0;
    int freeCount_ = 0;
    bool tookBack_ = false;
    std::vector<int> indexOf_;  // by position
    std::vector<int> phase_;    // by visit index
    std::vector<int> counter_;
    std::vector<int> partners_;  // by position
    std::vector<PositionPair> pairs_;
    std::optional<BranchGraph>& graph_;  // made when a branch is first bounded
};

}  // namespace swiss::engines::median
