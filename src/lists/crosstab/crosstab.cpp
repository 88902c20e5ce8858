/*
 * Runs the cross table from reading the slot to output on the screen, in a list file or on the
 * printer. The tournament is read once into CrossTableData; CrossRows is built over it, and the
 * chosen output asks it for the rows of one player at a time, in order of player number. The
 * screen list can pass on to the printer with the same data. Every path ends by returning to the
 * main desk. The number of posted rounds, and at 13 rounds also whether the next one is paired,
 * decides how many lines a player takes and which layouts are possible.
 */
#include "lists/crosstab/crosstab.hpp"

#include <optional>
#include <string>
#include <vector>

#include "lists/crosstab/cross_rows.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/dialogue/print_dialogue.hpp"
#include "store/records/board_files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

constexpr int copiesLimit = 3;
constexpr int dialogueRow = 14;
constexpr int titleLineFill = 53;
constexpr std::string_view listFileStem = "TABELTXT";

// From round 6 on a player takes two rows on the screen and in the file, and the printer
// has room only for its 132-column layout.
constexpr int roundsOnOneRow = 5;
// Both counts hold for one row a player and are halved for two: 8 players in the screen window, 28
// on a page of the file.
constexpr int screenPlayers = 16;
constexpr int filePlayers = 56;

constexpr int formRow = 6;
constexpr int firstFormRow = 8;
constexpr int secondFormRow = 9;
constexpr int formHintRow = 11;
constexpr std::string_view formPrompt = "           ";

// What the output functions share during one run. data is a reference, and rows refers to the same
// object, so the CrossTableData must live longer than this struct.
struct CrossTable {
    Desk& desk;
    Slot slot;
    ListTitles titles;
    const CrossTableData& data;
    CrossRows rows;

    [[nodiscard]] const ScreenTexts& texts() const { return desk.texts(); }
    [[nodiscard]] int rounds() const { return data.rounds(); }
    [[nodiscard]] bool twoRowsShown() const { return rounds() > roundsOnOneRow; }
    [[nodiscard]] std::string title() const { return texts()[text::CrossTableAfterRound] + numberItem(rounds()); }
    // The wide layout's line is full with its rounds; another round, or the paired next
    // round's column, takes a player onto two lines.
    [[nodiscard]] bool twoLinesPrinted() const {
        // With 13 rounds posted a player still fits on one line while the next round is unpaired,
        // but takes two once it is paired; 14 rounds take two in either case.
        return rounds() > roundsOnWideLine || (rounds() == roundsOnWideLine && data.control.phase == Phase::Paired);
    }
};

// The next round's boards only while it is paired.
std::vector<BoardRecord> nextRoundBoards(const Slot& slot, const ControlRecord& control) {
    if (control.phase != Phase::Paired) {
        return {};
    }
    return readBoards(slot, pairsFile, control, control.postedRounds + 1);
}

// The control record comes first because its player count sizes everything read after it. The
// values must stand in the field order of CrossTableData: points, pending games and ratings have
// the same type, so exchanging two of them would still compile and show wrong figures.
CrossTableData readCrossTable(const Slot& slot, const ScreenTexts& texts) {
    const ControlRecord control = readControlRecord(slot);
    const int players = control.playerCount;
    return {control,
            historiesOf(readHistoryFile(slot, players), players),
            readColumn(slot, Column::DecidedScore, players),
            readColumn(slot, Column::PendingGames, players),
            readColumn(slot, Column::NationalRating, players),
            readPlayerRecords(slot, namesFile, players),
            readPlayerRecords(slot, titlesFile, players),
            nextRoundColumns(nextRoundBoards(slot, control), players, CrossLetters::load(texts), control.byeColour)};
}

std::string pageTitleLine(const CrossTable& table, int page) {
    const std::string& title = table.texts()[text::CrossTableAfterRound];
    // The blanks make up for the length of the title, so the page word starts in the same column
    // whatever the language: a title of 20 characters gets 33 blanks, one of 30 gets 23.
    return title + numberItem(table.rounds()) + blanks(titleLineFill - static_cast<int>(title.size())) +
           table.texts()[text::PageWord] + numberItem(page);
}

void showPrinterHeading(const CrossTable& table) {
    Desk& desk = table.desk;
    desk.clear();
    desk.showLine(table.titles[0]);
    desk.showLine(table.titles[1]);
    desk.showLine();
    desk.showLine(table.texts()[text::HeadingPrintCrossTable]);
}

// The 80-column layout is offered while the rounds fit it; nullopt when the director leaves.
std::optional<PrintedForm> askForm(const CrossTable& table) {
    const PrintedForm wide = table.twoLinesPrinted() ? PrintedForm::WideTwoLines : PrintedForm::Wide;
    Desk& desk = table.desk;
    // Each pass clears the screen and draws it anew, so an answer that is not accepted simply
    // leads to the same question again.
    for (;;) {
        showPrinterHeading(table);
        // From round 6 on there is nothing to choose: the heading stays on the screen for the
        // dialogue that follows, and the wide form is returned without a question.
        if (table.twoRowsShown()) {
            return wide;
        }
        desk.moveTo(formRow);
        desk.show(desk.text(text::PromptYourChoice));
        desk.moveTo(firstFormRow);
        desk.show(desk.text(text::ItemCrossTable80Columns) + " 1");
        desk.moveTo(secondFormRow);
        desk.show(desk.text(text::ItemCrossTable132Columns) + " 2");
        desk.moveTo(formHintRow);
        desk.show(desk.text(text::HintZeroBack));
        const std::string answer = desk.ask(formPrompt);
        // Leaving takes exactly "0". Other answers are read as numbers and rounded, so one that
        // merely comes to zero, such as "00", asks again.
        if (answer == "0") {
            return std::nullopt;
        }
        const long choice = roundHalfEven(numericValue(answer));
        if (choice == 1) {
            return PrintedForm::Narrow;
        }
        if (choice == 2) {
            return wide;
        }
    }
}

// The callbacks hold the table by reference, so the frame must be printed while the table exists;
// the form is copied into them. Entry numbers serve directly as player numbers.
PageFrame printedPages(const CrossTable& table, PrintedForm form) {
    PageFrame frame;
    frame.titles = table.titles;
    frame.header = [&table, form](LinePrinter& printer, int page) {
        printer.line(pageTitleLine(table, page));
        // The title line goes out before the printer is switched to condensed type, so it keeps
        // normal type on the first page; the headings after it need the condensed type to fit. The
        // line width is raised just for the wide lines and set back afterwards, here and after
        // each player.
        if (form != PrintedForm::Narrow) {
            printer.code(PrinterCode::CondensedOn);
        }
        printer.endLine();
        printer.setWidth(form == PrintedForm::Narrow ? normalLineWidth : wideLineWidth);
        for (const std::string& heading : table.rows.printedHeadings(form)) {
            printer.line(heading);
        }
        printer.setWidth(normalLineWidth);
    };
    frame.entryCount = table.data.players();
    frame.entry = [&table, form](LinePrinter& printer, int player) {
        printer.setWidth(form == PrintedForm::Narrow ? normalLineWidth : wideLineWidth);
        for (const std::string& row : table.rows.printed(player, form)) {
            printer.line(row);
        }
        printer.setWidth(normalLineWidth);
    };
    // The narrow form has not sent the condensed code in its header, so it leaves that to the
    // footer; the wide forms have sent it already and ask for Never.
    frame.end = {2, form == PrintedForm::Narrow ? FooterCondensed::BeforeFooter : FooterCondensed::Never, true, true};
    frame.footer = ListFooter::standard(table.texts());
    return frame;
}

// Asks for the layout first and the print parameters second. Leaving at either question returns to
// the main desk with nothing printed.
Program printTable(CrossTable& table) {
    const auto form = askForm(table);
    if (!form) {
        return Program::MainDesk;
    }
    // Where a player takes two lines the director counts players, not lines, per page.
    const PrintDialogue dialogue{PrintList::CrossTable, copiesLimit, dialogueRow,
                                 table.twoLinesPrinted() ? LinesHalving::HalfEven : LinesHalving::None};
    const auto choice = askPrintParameters(table.desk, table.slot, dialogue);
    if (!choice) {
        return Program::MainDesk;
    }
    printedPages(table, *form).print(table.desk.printer(), *choice);
    return Program::MainDesk;
}

Program showTable(CrossTable& table) {
    ScreenPager pager;
    pager.titles = table.titles;
    pager.heading = {table.title(), table.rows.legend()};
    pager.entryCount = table.data.players();
    pager.window = table.twoRowsShown() ? screenPlayers / 2 : screenPlayers;
    pager.rows = [&table](int player) { return table.rows.shown(player); };
    // Any exit other than Leave goes on to printing, with the table already in memory; the slot's
    // records are not read again for it.
    return pager.run(table.desk) == PagerExit::Leave ? Program::MainDesk : printTable(table);
}

Program writeTable(CrossTable& table) {
    const int perPage = table.twoRowsShown() ? filePlayers / 2 : filePlayers;
    const int players = table.data.players();
    std::vector<std::string> lines;
    int player = 1;
    // The test for page 1 gives a tournament without players a file with its heading lines. The
    // player number runs on across pages: 60 players after 6 rounds fill pages of 28, 28 and 4.
    for (int page = 1; page == 1 || player <= players; ++page) {
        lines.insert(lines.end(),
                     {table.titles[0], table.titles[1], " ", pageTitleLine(table, page), table.rows.legend()});
        // slot counts the places on this page and has nothing to do with the table's storage slot.
        // Both counters advance together, and the loop stops at whichever limit comes first.
        for (int slot = 1; slot <= perPage && player <= players; ++slot, ++player) {
            const auto rows = table.rows.shown(player);
            lines.insert(lines.end(), rows.begin(), rows.end());
        }
    }
    writeListFile(table.desk, table.slot, listFileStem, lines);
    return Program::MainDesk;
}

Program printCrossTable(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    // data must be declared before table and stay in this scope, since the table and its rows keep
    // references to it until the output has finished.
    const CrossTableData data = readCrossTable(slot, desk.texts());
    CrossTable table{desk, slot, listTitles(readTitleLines(slot)), data, CrossRows(desk.texts(), data)};
    switch (data.control.outputDevice) {
        case OutputDevice::Screen:
            return showTable(table);
        case OutputDevice::TextFile:
            return writeTable(table);
        // A device code that is neither screen nor text file is treated as the printer.
        default:
            return printTable(table);
    }
}

}  // namespace

ProgramEntry crossTabProgram() {
    return {Program::CrossTab, Trap::Standard, printCrossTable};
}

}  // namespace swiss::lists
