#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/records/board_files.hpp"
#include "store/records/result_draft.hpp"
#include "store/records/result_keys.hpp"

namespace swiss::installation {

// The boards of the round being played and what is known of their results.
class RoundSheet {
public:
    RoundSheet(int round, std::vector<BoardRecord> boards) : round_(round), boards_(std::move(boards)) {}

    [[nodiscard]] int round() const { return round_; }
    [[nodiscard]] int boardCount() const { return static_cast<int>(boards_.size()); }
    [[nodiscard]] const BoardRecord& board(int k) const { return boards_[static_cast<std::size_t>(k - 1)]; }
    [[nodiscard]] const std::vector<BoardRecord>& boards() const { return boards_; }

    // A board without players needs no result.
    [[nodiscard]] bool hasResult(int k) const;
    [[nodiscard]] bool complete() const;
    void setResult(int k, std::string area) { boards_[static_cast<std::size_t>(k - 1)].result = std::move(area); }

    // Results typed before are taken up again only for the same round and, board by board,
    // for the same two players; a bye still without a result is then won.
    void takeUp(const ResultDraft& draft);
    void presetByes();
    [[nodiscard]] ResultDraft draft() const;

    // The board after k that still wants a result, else simply the board after k.
    [[nodiscard]] int nextBoard(int k) const;

private:
    int round_;
    std::vector<BoardRecord> boards_;
};

bool isBye(const BoardRecord& board);
bool isEmptyBoard(const BoardRecord& board);

// Why a typed result cannot stand on a board.
enum class ResultRefusal {
    None,
    NotAKey,
    ForfeitNeedsWinner,  // a forfeit is won by one player, so never drawn, open or lost by both
    ByeIsDecided,        // a bye is won, drawn or lost: never open, lost by both or a forfeit
};

struct ResultReading {
    std::string area;  // the result area of the board record, when taken
    ResultRefusal refusal = ResultRefusal::None;
};

// A result key, "0-0" (both lose), or "ff" and a win key (won without play), as typed for
// the board.
ResultReading readResult(const ResultKeys& keys, std::string_view typed, const BoardRecord& board);

}  // namespace swiss::installation
