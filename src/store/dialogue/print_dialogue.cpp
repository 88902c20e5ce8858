/*
 * Asks for copies and lines per page with the stored pair as defaults, and writes the pair back
 * once both are settled. Both questions go through the same loop, which reports leaving, a typed
 * value or plain Enter; for Enter the caller fills in the stored value. Where entries take two
 * lines, the number used for the pages and the number kept in the file can differ, and both are
 * worked out before anything is written.
 */
#include "store/dialogue/print_dialogue.hpp"

#include <algorithm>
#include <string>

#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss {
namespace {

constexpr int valueLineOffset = 2;
constexpr int linesQuestionOffset = 5;
constexpr std::size_t refusalBlanks = 70;

struct Question {
    int row;
    TextId text;
    int shown;
    int limit;
    bool zeroLeaves;
};

// What one question settled: to leave, a new value, or (neither) Enter for the stored one.
struct Settled {
    bool leaves = false;
    std::optional<int> value;
};

std::string limitHint(int limit) {
    // One-digit and two-digit limits give hints of equal length: " =3   " and " =12  ".
    return " =" + std::to_string(limit) + (limit < 10 ? "   " : "  ");
}

std::string valueLine(Desk& desk, const Question& question) {
    return desk.text(text::LabelPresentValue) + "= " + numberItem(question.shown) + "   " +
           desk.text(text::LabelUpperLimit) + limitHint(question.limit);
}

Settled ask(Desk& desk, const Question& question) {
    for (;;) {
        desk.moveTo(question.row);
        desk.showLine(desk.text(question.text));
        desk.showLine();
        desk.moveTo(question.row + valueLineOffset);
        const std::string answer = desk.ask(valueLine(desk, question));
        if (answer.empty()) {
            return {};
        }
        // Where zero does not leave, "0" falls through to the range check and is refused, since
        // the range starts at 1.
        if (question.zeroLeaves && answer == "0") {
            return {true, std::nullopt};
        }
        // Judged before it is rounded, so 3.4 is refused with a limit of 3, and a number too
        // large for any field is refused rather than converted.
        if (const auto value = valueInRange(answer, 1, question.limit)) {
            return {false, value};
        }
        desk.moveTo(question.row + valueLineOffset);
        desk.show(std::string(refusalBlanks, ' '));
    }
}

int shownLines(int stored, LinesHalving halving) {
    switch (halving) {
        case LinesHalving::Down:
            return stored / 2;
        case LinesHalving::HalfEven:
            // A stored 7 shows as 4 here and as 3 with Down; a stored 5 shows as 2 either way.
            return static_cast<int>(roundHalfEven(stored / 2.0));
        default:
            return stored;
    }
}

struct Lines {
    int perPage;
    int stored;
};

Lines settleLines(const PrintDialogue& dialogue, int stored, int shown, std::optional<int> typed) {
    if (dialogue.halving == LinesHalving::None) {
        const int lines = typed.value_or(stored);
        return {lines, lines};
    }
    if (typed) {
        return {*typed, 2 * *typed};
    }
    // A stored 1 halves to 0, and pages of no entries would never end.
    const int perPage = std::max(shown, 1);
    // With 45 stored and halved down, Enter prints 22 entries per page and stores 44 if doubling
    // is on, else keeps 45, so the odd line is not lost.
    return {perPage, dialogue.enterStoresDoubled ? 2 * perPage : stored};
}

}  // namespace

std::optional<PrintChoice> askPrintParameters(Desk& desk, Slot& slot, const PrintDialogue& dialogue) {
    PrintParameters parameters = readPrintParameters(slot);
    const int storedCopies = parameters.copies(dialogue.list);
    const int storedLines = parameters.linesPerPage(dialogue.list);
    const Settled copies = ask(desk, {dialogue.questionRow, text::AskCopies, storedCopies, dialogue.copiesLimit, true});
    if (copies.leaves) {
        return std::nullopt;
    }
    const int shown = shownLines(storedLines, dialogue.halving);
    const Settled typedLines =
        ask(desk, {dialogue.questionRow + linesQuestionOffset, text::AskLinesPerPage, shown, linesPerPageLimit, false});
    const Lines lines = settleLines(dialogue, storedLines, shown, typedLines.value);
    const PrintChoice choice{copies.value.value_or(storedCopies), lines.perPage};
    // The pages use `perPage` and the file gets `stored`; storing `perPage` would halve the number
    // again at the next run.
    parameters.set(dialogue.list, choice.copies, lines.stored);
    writePrintParameters(slot, parameters);
    return choice;
}

}  // namespace swiss
