/*
 * Runs the dialogue that asks for copies and lines per page against a scripted console, and checks
 * what it returns, stores and shows. The helper writes a starting pair to the slot, queues the
 * answers, runs the dialogue and reads the slot again. Returned and stored lines are compared
 * separately, because some lists store twice the number that the director sees. The answers must
 * be queued before the dialogue starts, since it takes them as it asks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store/dialogue/print_dialogue.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

// The stored pair is kept beside the choice because the two may differ: 51 stored lines can be
// returned as 25.
struct Outcome {
    std::optional<PrintChoice> choice;
    int storedCopies;
    int storedLines;
};

Outcome ask(DeskFixture& fixture, const PrintDialogue& dialogue, int copies, int lines,
            const std::vector<std::string>& typed) {
    Slot slot = fixture.slot();
    PrintParameters parameters = readPrintParameters(slot);
    parameters.set(dialogue.list, copies, lines);
    writePrintParameters(slot, parameters);
    for (const std::string& line : typed) {
        fixture.console.type(line);
    }
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    const auto choice = askPrintParameters(desk, slot, dialogue);
    // Read anew from the slot, so that the test sees what was written and not the parameters
    // prepared above.
    const PrintParameters stored = readPrintParameters(slot);
    return {choice, stored.copies(dialogue.list), stored.linesPerPage(dialogue.list)};
}

TEST(PrintDialogueTest, TakesAnswersWithinTheLimitsAndStoresThePair) {
    struct Case {
        PrintDialogue dialogue;
        int copies;
        int lines;
        std::vector<std::string> typed;
        PrintChoice choice;
        int storedCopies;
        int storedLines;
    };
    // The two numbers are the highest count of copies and the screen row of the first question.
    const PrintDialogue pending{PrintList::PendingGames, 3, 7};
    const PrintDialogue standings{PrintList::Standings, 3, 15, LinesHalving::Down, false};
    // The last member decides what Enter does to a halved value: with false the stored 51 stays,
    // with true the 25 shown is doubled and 50 is stored.
    const PrintDialogue order{PrintList::Standings, 3, 15, LinesHalving::Down, true};
    const PrintDialogue cross{PrintList::CrossTable, 3, 14, LinesHalving::HalfEven, false};
    // In the long case 3.4, 0.6 and abc are refused before 3 is taken as copies; then 0, the huge
    // number and 130.4 are refused, and 129.5 rounds to 130. Halving 51 gives 25 downwards but 26
    // to the even neighbour, and a stored 1 is still offered as 1, not 0.
    const std::vector<Case> cases = {
        {pending, 1, 50, {"", ""}, {1, 50}, 1, 50},
        {pending, 1, 50, {"2.5", "12abc"}, {2, 12}, 2, 12},
        {pending, 1, 50, {"1.5", ""}, {2, 50}, 2, 50},
        {pending, 1, 50, {"3.4", "0.6", "abc", "3", "0", "99999999999", "130.4", "129.5"}, {3, 130}, 3, 130},
        {{PrintList::Pairings, 7, 7}, 1, 50, {"7", "1"}, {7, 1}, 7, 1},
        {pending, 9, 0, {"", ""}, {9, 0}, 9, 0},  // an edited file's values are kept
        {standings, 1, 51, {"", ""}, {1, 25}, 1, 51},
        {standings, 1, 51, {"", "30"}, {1, 30}, 1, 60},
        {order, 1, 51, {"", ""}, {1, 25}, 1, 50},
        {order, 1, 1, {"", ""}, {1, 1}, 1, 2},
        {standings, 1, 1, {"", ""}, {1, 1}, 1, 1},
        {cross, 1, 51, {"", ""}, {1, 26}, 1, 51},
        {cross, 1, 50, {"2", "20"}, {2, 20}, 2, 40},
    };
    for (const Case& c : cases) {
        DeskFixture fixture;
        const Outcome outcome = ask(fixture, c.dialogue, c.copies, c.lines, c.typed);
        ASSERT_TRUE(outcome.choice) << c.typed.front();
        EXPECT_EQ(outcome.choice->copies, c.choice.copies) << c.typed.front() << " " << c.typed.back();
        EXPECT_EQ(outcome.choice->linesPerPage, c.choice.linesPerPage) << c.typed.front() << " " << c.typed.back();
        EXPECT_EQ(outcome.storedCopies, c.storedCopies) << c.typed.front();
        EXPECT_EQ(outcome.storedLines, c.storedLines) << c.typed.front() << " " << c.typed.back();
        // An answer left over would mean that a value meant to be refused had been taken.
        EXPECT_EQ(fixture.console.linesLeft(), 0U) << c.typed.front();
    }
}

TEST(PrintDialogueTest, ShowsTheQuestionsAtTheirRowsAndBlanksARefusedValue) {
    DeskFixture fixture;
    ask(fixture, {PrintList::PendingGames, 3, 7}, 1, 50, {"9", "3", "131", "40"});
    const ScreenConsole& screen = fixture.console;
    EXPECT_EQ(screen.row(7), "Number of copies (0 = cancel):");
    EXPECT_EQ(screen.row(9), "Present value =  1    Maximum =3   3");
    EXPECT_EQ(screen.row(12), "Lines (players) per page:");
    // Had the refused 131 not been blanked, the shorter 40 written over it would read 401.
    EXPECT_EQ(screen.row(14), "Present value =  50    Maximum =130  40");

    DeskFixture lower;
    ask(lower, {PrintList::Standings, 3, 15, LinesHalving::Down}, 1, 50, {"", ""});
    EXPECT_EQ(lower.console.row(15), "Number of copies (0 = cancel):");
    // The stored 50 is shown halved, but the maximum of 130 is not: it applies to the number as
    // typed.
    EXPECT_EQ(lower.console.row(22), "Present value =  25    Maximum =130");
}

TEST(PrintDialogueTest, ZeroAtTheCopiesQuestionLeavesWithoutWritingButEnterRewrites) {
    DeskFixture fixture;
    std::string content;
    // These lines lack the blank that the program writes after a number, so any rewriting changes
    // the bytes even when the values stay the same.
    for (int i = 0; i < 40; ++i) {
        content += " 1\n";
    }
    fixture.putFile("PRIPAR.TN1", content);
    fixture.console.type("0");
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    Slot slot = fixture.slot();
    EXPECT_FALSE(askPrintParameters(desk, slot, {PrintList::PendingGames, 3, 7}));
    EXPECT_EQ(fixture.file("PRIPAR.TN1"), content);

    // One Enter for each question; both present values are kept and the file is still written, now
    // in the program's own form.
    fixture.console.type("");
    fixture.console.type("");
    EXPECT_TRUE(askPrintParameters(desk, slot, {PrintList::PendingGames, 3, 7}));
    EXPECT_EQ(fixture.file("PRIPAR.TN1"), formatPrintParameters(parsePrintParameters(content, "PRIPAR.TN1")));
}

}  // namespace
}  // namespace swiss
