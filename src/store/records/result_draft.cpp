#include "store/records/result_draft.hpp"

#include "store/records/sequential.hpp"
#include "store/records/slot.hpp"
#include "store/text/numbers.hpp"

namespace swiss {

ResultDraft parseResultDraft(std::string_view content, const std::string& file) {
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
    // 0 on a board is the bye's missing opponent, which no renumbering gives a number.
    const auto carried = [&](int player) { return player == 0 ? 0 : newNumber(player); };
    for (BoardRecord board : draft.boards) {
        const int white = carried(board.white);
        const int black = carried(board.black);
        if ((white == 0 && board.white != 0) || (black == 0 && board.black != 0)) {
            continue;
        }
        board.white = white;
        board.black = black;
        renumbered.boards.push_back(board);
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
