#pragma once

#include <vector>

#include "engines/frame/board_list.hpp"
#include "engines/frame/opponent_history.hpp"
#include "engines/frame/player_values.hpp"
#include "engines/frame/progress.hpp"
#include "store/records/colour_table.hpp"

namespace swiss::engines::topdown {

// What the top-down system pairs from.
struct TopDownInputs {
    Field field;
    OpponentHistory history;  // rounds 1..R
    ColourTable colours;
    std::vector<int> toPair;  // the pairing order without the flagged players
    int activePlayers = 0;    // as the control record counts them: it decides the bye
    int clubRuleBoard = 256;
    int relaxationSwitch = 0;
    double pairTestBudget = 100000;  // pair tests of one search between two questions
};

// The best pairing so far, as the director sees it when asked whether to stop searching.
struct SearchSummary {
    int violations = 0;
    int pairs = 0;
    int conflictsAllowed = 0;
};

class ContinueQuestion {
public:
    ContinueQuestion() = default;
    ContinueQuestion(const ContinueQuestion&) = delete;
    ContinueQuestion& operator=(const ContinueQuestion&) = delete;
    virtual ~ContinueQuestion() = default;
    // True: stop and take the best pairing.
    virtual bool stopSearching(const SearchSummary& best) = 0;
};

// The director who always takes the best pairing found so far.
class AlwaysStop final : public ContinueQuestion {
public:
    bool stopSearching(const SearchSummary& /*best*/) override { return true; }
};

// Ways to reach the same boards sooner. They apply only where the search could take no
// candidate but a complete one and nobody is asked: then whole branches that cannot be
// completed are skipped.
struct Shortcuts {
    bool completability = true;

    static Shortcuts none() { return {false}; }
};

// How often the shortcuts saved a search, for tests and benchmarks.
struct ShortcutCounts {
    long searchesCut = 0;      // ended at their start: no complete candidate to find
    long candidatesBuilt = 0;  // the first complete candidate built directly
};

struct TopDownRun {
    ContinueQuestion* question = nullptr;  // none: the director always stops
    PairingProgress* progress = nullptr;   // none: nothing is shown
    Shortcuts shortcuts;
    ShortcutCounts* counts = nullptr;
};

// Pairs round R+1 score group by score group from the top; the boards in commit order, the
// bye board last. A round that cannot be completed gives the boards that could be made.
std::vector<Board> pairTopDown(const TopDownInputs& inputs, const TopDownRun& run);

}  // namespace swiss::engines::topdown
