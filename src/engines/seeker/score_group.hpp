#pragma once

#include <vector>

namespace swiss::engines::seeker {

// The members of the group being paired by position 1..n, in three blocks: the incoming
// floaters (1..F), the white seekers (the next W), the black seekers (the last B). F, W and
// B are kept as counts of their own: the bottom stage can leave W or B at -1, and the blocks
// are then read as the counts say, cut at n.
class ScoreGroup {
public:
    [[nodiscard]] int size() const { return static_cast<int>(members_.size()); }
    [[nodiscard]] bool empty() const { return members_.empty(); }
    [[nodiscard]] int player(int position) const { return members_[index(position)]; }
    [[nodiscard]] const std::vector<int>& players() const { return members_; }

    void clear();
    void append(int player) { members_.push_back(player); }
    // At `position`, later members moving up; a position beyond the end appends.
    void insert(int position, int player);
    void erase(int position);
    void replace(int position, int player) { members_[index(position)] = player; }

    // The blocks as positions [first, last]; a count of 0 or less is an empty block.
    [[nodiscard]] int whiteBegin() const { return floaters + 1; }
    [[nodiscard]] int whiteEnd() const;
    [[nodiscard]] int blackBegin() const { return floaters + whites + 1; }
    [[nodiscard]] int blackEnd() const;

    int floaters = 0;  // F
    int whites = 0;    // W
    int blacks = 0;    // B
    int score = 0;     // the level at which the group was formed, half points

private:
    [[nodiscard]] static std::size_t index(int position) { return static_cast<std::size_t>(position) - 1; }
    std::vector<int> members_;
};

}  // namespace swiss::engines::seeker
