/*
 * Turns the text of a slot's draft into a ResultDraft and back, and carries a draft over to new
 * player numbers. Reading runs from the slot through storedResultDraft into parseResultDraft,
 * which takes the line order that formatResultDraft writes.
 */
#include "store/records/result_draft.hpp"

#include "store/records/sequential.hpp"
#include "store/records/slot.hpp"
#include "store/text/numbers.hpp"

namespace swiss {

ResultDraft parseResultDraft(std::string_view content, const std::string& file) {
    // readNumbers either fails or returns exactly one value, so front() has something to return.
    ResultDraft draft{static_cast<int>(readNumbers(content, file, 1).front()), {}};
    const auto lines = textLines(content);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        draft.boards.push_back(BoardRecord::parse(lines[i]));
    }
    return draft;
}

std::string formatResultDraft(const ResultDraft& draft) {
    std::string text = numberLine(draft.round);
    for (const auto& board : draft.boards) {
        text += board.text() + "\r\n";
    }
    return text;
}

ResultDraft renumberedDraft(const ResultDraft& draft, const NewPlayerNumber& newNumber) {
    ResultDraft renumbered{draft.round, {}};
    for (const BoardRecord& board : draft.boards) {
        const BoardRecord moved = renumberedBoard(board, newNumber);
        // A side has left only when its number turns from non-zero to 0. A board that already had
        // 0 on one side is kept.
        const bool playerLeft = (moved.white == 0 && board.white != 0) || (moved.black == 0 && board.black != 0);
        if (!playerLeft) {
            renumbered.boards.push_back(moved);
        }
    }
    return renumbered;
}

std::optional<ResultDraft> storedResultDraft(const Slot& slot) {
    const auto content = slot.read(resultDraftBase);
    if (!content) {
        return std::nullopt;
    }
    return parseResultDraft(*content, slot.fileName(resultDraftBase));
}

ResultDraft readResultDraft(const Slot& slot) {
    return storedResultDraft(slot).value_or(ResultDraft{});
}

}  // namespace swiss
