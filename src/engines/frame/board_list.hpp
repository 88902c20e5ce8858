#pragma once

#include <vector>

namespace swiss::engines {

// One board of the round being paired. The bye board holds the bye player as White and 0
// as Black.
struct Board {
    int white = 0;
    int black = 0;

    friend bool operator==(const Board&, const Board&) = default;
};

// The boards committed so far, in commit order, with each player's opponent on his board.
class BoardList {
public:
    explicit BoardList(int playerCount) : partners_(static_cast<std::size_t>(playerCount) + 1, noBoard) {}

    static constexpr int noBoard = -1;

    void add(const Board& board);
    // The last board comes off again; its players have no board.
    Board removeLast();
    // The board at `index` (from 0) comes off; the later boards move up.
    Board removeAt(int index);

    [[nodiscard]] int count() const { return static_cast<int>(boards_.size()); }
    [[nodiscard]] bool empty() const { return boards_.empty(); }
    [[nodiscard]] const std::vector<Board>& boards() const { return boards_; }
    // The opponent on the player's board (0 for the bye), or `noBoard`.
    [[nodiscard]] int partnerOf(int player) const { return partners_[static_cast<std::size_t>(player)]; }

private:
    std::vector<Board> boards_;
    std::vector<int> partners_;
};

}  // namespace swiss::engines
