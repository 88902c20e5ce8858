#pragma once

#include <vector>

#include "engines/frame/board_list.hpp"
#include "engines/median/median.hpp"
#include "engines/median/rating.hpp"
#include "engines/median/score_group.hpp"

namespace swiss::engines::median {

// One run of the median system over a round: the bye, the top part group by group, the
// bottom part, then the median group, repaired by giving back committed boards one at a time
// until it can be completed or nothing is left to give.
class MedianRound {
public:
    MedianRound(const MedianInputs& inputs, const MedianRun& run);

    std::vector<Board> pair();

private:
    [[nodiscard]] int score(int index) const;
    [[nodiscard]] int entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
    [[nodiscard]] int listIndexOf(int player) const { return listIndex_[static_cast<std::size_t>(player)]; }

    void assignBye();
    void pairTopPart();
    void pairBottomPart();
    [[nodiscard]] std::vector<int> poolBelowTop() const;
    [[nodiscard]] std::vector<int> poolAboveBottom() const;

    // Pairs a group of the top or bottom part and leaves its floaters for the next one.
    void pairPartGroup(Part part, const std::vector<int>& collected, GroupSetting setting, BoardList& boards);
    void pairOutsideGroup(ScoreGroup group, GroupSetting setting, BoardList& boards);
    // The players who may meet nobody else of the group; outside the median group they
    // leave it and its incoming floaters.
    void isolate(ScoreGroup& group, GroupSetting& setting);
    void runPasses(const ScoreGroup& group, const GroupSetting& setting, bool onlyLast);
    void runPass(const ScoreGroup& group, const GroupSetting& setting, Pass pass);
    [[nodiscard]] std::vector<int> leftUnpaired(const ScoreGroup& group) const;
    [[nodiscard]] std::vector<Board> bestBoards(const ScoreGroup& group) const;
    void mergeIsolated(Part part);

    void pairMedianGroup();
    [[nodiscard]] GroupSetting medianSetting(const ScoreGroup& group) const;
    [[nodiscard]] bool roundComplete() const;
    // Gives back the last board of one side; false when there is none to give.
    bool dissolveBoard(ScoreGroup& group);
    void insertFromAbove(ScoreGroup& group, int player) const;
    void insertFromBelow(ScoreGroup& group, int player) const;

    [[nodiscard]] std::vector<Board> writtenOrder() const;

    const MedianInputs& inputs_;
    const MedianRun& run_;
    SilentProgress silent_;
    PairingProgress& progress_;
    SearchCounts uncounted_;
    SearchCounts& counts_;
    MeetingRule rule_;
    int rounds_;

    std::vector<int> entries_;    // the players to pair by list index 1..; element 0 unused
    std::vector<int> listIndex_;  // by player number
    int topIndex_ = 1;
    int bottomIndex_ = 0;

    std::vector<int> incoming_;
    std::vector<int> fromAbove_;
    std::vector<int> isolated_;
    BoardList topBoards_;
    BoardList bottomBoards_;
    std::vector<Board> medianBoards_;
    int committedBoards_ = 0;
    bool lastRelaxed_ = false;
    bool repairing_ = false;
    BestPairing best_;
};

}  // namespace swiss::engines::median
