/*
 * Asks the two questions that come before a standings list is made. Each question repeats until it
 * has a valid choice or "0", which gives nullopt. askListKind redraws the whole screen on each
 * turn, while askListTitle writes below it and clears only its own answer rows, so it should
 * follow on the same screen.
 */
#include "standings/standprt/list_questions.hpp"

#include "store/text/answers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

constexpr int kindRow = 6;
constexpr int kindHintRow = 8;
constexpr int titleRow = 10;
constexpr int titleAnswerRows = 12;  // the hint, the answer and a refusal below them
constexpr int titleRowsCleared = 4;
constexpr std::string_view answerPrompt = "       ";

void clearTitleAnswer(Desk& desk) {
    // Covers rows 12 to 15; the two choices in rows 10 and 11 stay and are simply written over.
    for (int row = titleAnswerRows; row < titleAnswerRows + titleRowsCleared; ++row) {
        desk.clearRow(row);
    }
}

}  // namespace

std::optional<ListKind> askListKind(Desk& desk, const TitleLines& titles, TextId deviceWord) {
    for (;;) {
        desk.clear();
        desk.showTitleLines(titles);
        desk.showLine(desk.text(text::HeadingStandingsList) + " (" + desk.text(deviceWord) + ")");
        desk.moveTo(kindRow);
        desk.showLine(desk.text(text::ItemListEveryRound) + "  1");
        desk.showLine(desk.text(text::ItemShortList) + "  2");
        desk.moveTo(kindHintRow);
        desk.showLine(desk.text(text::HintZeroBack));
        const std::string answer = desk.ask(answerPrompt);
        // Tested on its own because zero lies outside the range below and would only bring the
        // question back.
        if (answer == "0") {
            return std::nullopt;
        }
        if (const auto kind = valueInRange(answer, 1, 2)) {
            // The cast relies on the ListKind values being the numbers shown beside the items.
            return static_cast<ListKind>(*kind);
        }
    }
}

std::optional<ListTitle> askListTitle(Desk& desk, bool gamesPending) {
    for (;;) {
        desk.moveTo(titleRow);
        desk.showLine(desk.text(text::ItemInterimStandings) + "  1");
        desk.showLine(desk.text(text::ItemFinalStandings) + "  2");
        desk.showLine(desk.text(text::HintZeroBack));
        const std::string answer = desk.ask(desk.text(text::PromptYourChoice) + std::string(answerPrompt));
        if (answer == "0") {
            return std::nullopt;
        }
        const auto title = valueInRange(answer, 1, 2);
        // Interim is accepted at any time, final only when no games are pending.
        if (title && (*title == static_cast<int>(ListTitle::Interim) || !gamesPending)) {
            return static_cast<ListTitle>(*title);
        }
        // A valid number that gets this far can only be the refused final standings; any other
        // input is asked again without a message.
        if (title) {
            desk.showLine(desk.text(text::RefusedWhilePending));
            desk.show(desk.text(text::PressEnterBack));
            desk.waitForEnter();
        }
        clearTitleAnswer(desk);
    }
}

}  // namespace swiss::standings
