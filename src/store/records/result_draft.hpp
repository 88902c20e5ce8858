#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/board_files.hpp"

namespace swiss {

class Slot;

// RESDRAFT: the results of the round being played as they are typed, before the round is
// complete and SCORES may take them. Each board is kept with its two players, so that a
// result is taken up again only for the same game of the same round.
inline constexpr std::string_view resultDraftBase = "RESDRAFT";

struct ResultDraft {
    int round = 0;
    std::vector<BoardRecord> boards;  // only boards that have a result
};

// The round in number text form, then one board record a line; a round that is no number
// is error 13 naming the file.
ResultDraft parseResultDraft(std::string_view content, const std::string& file);
std::string formatResultDraft(const ResultDraft& draft);

// A typed result belongs to the two players of its game, not to their numbers: it follows
// them to their new numbers, and goes when one of them leaves.
ResultDraft renumberedDraft(const ResultDraft& draft, const NewPlayerNumber& newNumber);

// Nothing when the slot has no draft.
std::optional<ResultDraft> storedResultDraft(const Slot& slot);
// An empty draft when there is none.
ResultDraft readResultDraft(const Slot& slot);

}  // namespace swiss
