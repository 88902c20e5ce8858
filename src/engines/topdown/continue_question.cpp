/*
 * Shows the numbers of a search summary on the lower screen rows and asks whether to stop,
 * repeating the question until a yes or no key comes and then wiping the rows.
 */
#include "engines/topdown/continue_question.hpp"

#include "store/dialogue/keys.hpp"
#include "store/text/numbers.hpp"

namespace swiss::engines::topdown {
namespace {

constexpr int firstRow = 20;
constexpr int answerRow = 22;

}  // namespace

bool ScreenQuestion::stopSearching(const SearchSummary& best) {
    const ScreenTexts& texts = desk_.texts();
    desk_.moveTo(firstRow);
    desk_.showLine(numberItem(best.violations) + " " +
                   texts.inserted(text::SearchViolations, " " + numberItem(best.pairs)));
    desk_.showLine(texts.inserted(text::SearchColourConflicts, " " + numberItem(best.conflictsAllowed)));
    for (;;) {
        desk_.show(texts[text::AskStopSearch] + "  " + yesOrNo(texts) + "  ");
        const std::string answer = desk_.ask();
        const bool yes = isKey(texts, answer, keys::yes);
        if (yes || isKey(texts, answer, keys::no)) {
            for (int row = firstRow; row <= answerRow; ++row) {
                desk_.clearRow(row);
            }
            return yes;
        }
        // Any other answer wipes only the answer row, so the summary above stays and the question
        // is put again in the same place.
        desk_.clearRow(answerRow);
        desk_.moveTo(answerRow);
    }
}

}  // namespace swiss::engines::topdown
