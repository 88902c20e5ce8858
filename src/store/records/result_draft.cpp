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

ResultDraft readResultDraft(const Slot& slot) {
    const auto content = slot.read(resultDraftBase);
    return content ? parseResultDraft(*content, slot.fileName(resultDraftBase)) : ResultDraft{};
}

}  // namespace swiss
