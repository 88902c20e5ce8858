/*
 * Runs the pairing order list from the menu to the printer. The control record, the titles and the
 * players are read once at the start, and every list printed until the director leaves uses that
 * same data. Each pass of the loop asks for the list, then for the print parameters, and then
 * prints; leaving either question ends the program and goes back to the main desk.
 */
#include "lists/orderprt/orderprt.hpp"

#include <optional>
#include <string>
#include <vector>

#include "lists/orderprt/order_lines.hpp"
#include "lists/orderprt/ordered_players.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/dialogue/print_dialogue.hpp"
#include "store/records/control_record.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

constexpr int copiesLimit = 3;
constexpr int dialogueRow = 15;
constexpr int everyRoundRow = 6;
constexpr int shortListRow = 7;
constexpr int choiceRow = 8;
constexpr int emptyLinesAfterTitles = 2;
// After this many rounds a player of the list with every round takes two lines, and the
// lines per page count players: the dialogue shows and takes half the stored value.
constexpr int lastRoundOfOneLine = 9;

// Holds what the steps share. The desk is a reference to the caller's, the other members belong to
// the run; the page callbacks in print() refer to it, so it has to outlive the printing.
struct Run {
    Desk& desk;
    Slot slot;
    ControlRecord control;
    ListTitles titles;
    std::vector<OrderedPlayer> players;

    [[nodiscard]] const ScreenTexts& texts() const { return desk.texts(); }
};

// The list with every round (true) or the short one; nullopt when the director leaves.
std::optional<bool> chooseList(Run& run) {
    Desk& desk = run.desk;
    const ScreenTexts& texts = run.texts();
    // An answer that is neither 0 nor a valid choice draws the whole screen again and asks once
    // more.
    for (;;) {
        desk.clear();
        desk.showLine(run.titles[0]);
        desk.showLine(run.titles[1]);
        desk.showLine();
        desk.show(texts[text::PairingOrderForRound] + numberItem(run.control.postedRounds + 1) + "  (" +
                  texts[text::DevicePrinter] + ")");
        desk.moveTo(everyRoundRow);
        desk.show(texts[text::ItemListEveryRound] + "  1");
        desk.moveTo(shortListRow);
        desk.show(texts[text::ItemShortList] + "  2");
        desk.moveTo(choiceRow);
        desk.show(texts[text::HintZeroBack]);
        const std::string answer = desk.ask("       ");
        if (answer == "0") {
            return std::nullopt;
        }
        if (const auto list = roundedChoice(answer, 1, 2)) {
            // False is a real answer here, the short list; leaving is the empty optional returned
            // above.
            return *list == 1;
        }
    }
}

PrintDialogue dialogueFor(bool everyRound, int postedRounds) {
    PrintDialogue dialogue{PrintList::Standings, copiesLimit, dialogueRow};
    // This limit has to agree with the 9 in orderLayout: 9 rounds print one line a player and keep
    // the stored value, 10 print two and halve it. The short list has one line a player at any
    // round and is left out.
    if (everyRound && postedRounds > lastRoundOfOneLine) {
        dialogue.halving = LinesHalving::Down;
        dialogue.enterStoresDoubled = true;
    }
    return dialogue;
}

void print(Run& run, bool everyRound, const PrintChoice& choice) {
    // The callbacks below hold this object by reference, which works because the frame is printed
    // before the function returns.
    const OrderLines lines(run.texts(), orderLayout(everyRound, run.control.postedRounds), run.control.postedRounds);
    PageFrame frame;
    frame.titles = run.titles;
    frame.emptyLinesAfterTitles = emptyLinesAfterTitles;
    frame.header = [&lines](LinePrinter& printer, int page) { lines.header(printer, page); };
    frame.entryCount = static_cast<int>(run.players.size());
    frame.entry = [&run, &lines](LinePrinter& printer, int entry) {
        // The frame counts entries from 1, the vector from 0.
        lines.player(printer, run.players[static_cast<std::size_t>(entry - 1)]);
    };
    // The list with every round prints condensed already.
    frame.end = {2, everyRound ? FooterCondensed::Never : FooterCondensed::BeforeEmptyLines, false, false};
    frame.footer = ListFooter::standard(run.texts());
    frame.startWidth = wideLineWidth;
    frame.print(run.desk.printer(), choice);
}

Program printPairingOrderList(Desk& desk) {
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    std::vector<OrderedPlayer> players = readOrderedPlayers(slot, control, desk.texts());
    Run run{desk, slot, control, listTitles(readTitleLines(slot)), std::move(players)};
    // The loop tests whether there is an answer, not its value, so choosing the short list (false)
    // still enters the body.
    while (const auto everyRound = chooseList(run)) {
        const auto choice = askPrintParameters(desk, run.slot, dialogueFor(*everyRound, control.postedRounds));
        if (!choice) {
            // Leaving the print dialogue ends the program and does not return to the choice of
            // list; after a print, the choice comes up again.
            break;
        }
        print(run, *everyRound, *choice);
    }
    return Program::MainDesk;
}

}  // namespace

// The function that does the work is local to its source file, so this entry is the way for other
// code to reach it.
ProgramEntry orderPrtProgram() {
    return {Program::OrderPrt, Trap::Standard, printPairingOrderList};
}

}  // namespace swiss::lists
