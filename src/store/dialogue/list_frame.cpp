/*
 * Turns a list's titles, rows and callbacks into printed pages, a scrolling screen window or a
 * text file. Printing runs copy by copy and page by page through one LinePrinter, with a running
 * entry number carried from page to page. The pager alternates between drawing its window and
 * reading a command, and hands a print request back to its caller instead of printing. List files
 * are built complete in memory before the slot gets them.
 */
#include "store/dialogue/list_frame.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>

#include "store/platform/code_page.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss {
namespace {

constexpr std::size_t footerWidth = 79;
constexpr std::size_t footerSplit = 23;
constexpr std::size_t footerLeadingColumns = 4;

constexpr int hintRow = 22;
constexpr int commandRow = 23;
constexpr int backwardHintColumn = 25;
constexpr int leaveHintColumn = 49;
constexpr std::size_t commandRowBlanks = 60;

bool isPrinterCode(char c) {
    // A code added to PrinterCode must be added here as well, or it would end up in the list
    // files.
    constexpr std::array codes = {PrinterCode::FormFeed, PrinterCode::DoubleWidthOn, PrinterCode::CondensedOn,
                                  PrinterCode::CondensedOff, PrinterCode::DoubleWidthOff};
    return std::any_of(codes.begin(), codes.end(), [c](PrinterCode code) { return static_cast<char>(code) == c; });
}

std::string withoutPrinterCodes(std::string_view line) {
    std::string kept;
    kept.reserve(line.size());
    std::copy_if(line.begin(), line.end(), std::back_inserter(kept), [](char c) { return !isPrinterCode(c); });
    return kept;
}

bool isPrintCommand(std::string_view answer) {
    return sameLetters(answer, "PR");
}

std::string askPagerCommand(Desk& desk) {
    desk.moveTo(commandRow);
    desk.show(std::string(commandRowBlanks, ' '));
    desk.moveTo(commandRow);
    desk.show(desk.text(text::PrintWord) + " = <PR>     " + desk.text(text::PromptYourChoice));
    return desk.ask(" ");
}

}  // namespace

ListTitles listTitles(const TitleLines& lines) {
    return {lines.shown(1), lines.shown(2)};
}

std::string blanks(int count) {
    std::string filler(static_cast<std::size_t>(std::max(count, 0)), ' ');
    return filler;
}

ListFooter ListFooter::standard(const ScreenTexts& texts) {
    return {texts.fixedWidth(text::ListFooterFirstLine, footerWidth), texts[text::ListFooterSecondLine]};
}

ListFooter ListFooter::withLeadingColumns(const ScreenTexts& texts) {
    ListFooter footer = standard(texts);
    footer.first.insert(footerSplit, texts.leadingColumns(text::ListFooterFirstLine, footerLeadingColumns));
    return footer;
}

std::string pendingGamesMark(const ScreenTexts& texts, long pendingGames) {
    constexpr std::size_t markWidth = 6;
    std::string mark;
    if (pendingGames != 0) {
        // The absolute value is taken before the remainder, because -3 % 10 is -3 in C++ and would
        // add a minus sign. With 12 pending games the mark starts " +2".
        mark = " +" + std::to_string(std::labs(pendingGames) % 10) + texts[text::PendingMark] + "  ";
    }
    // Cuts as well as pads: blank, plus and digit take three columns, so at most three characters
    // of the pending word survive.
    mark.resize(markWidth, ' ');
    return mark;
}

std::string statusMark(const ScreenTexts& texts, long statusFlag) {
    return statusFlag == 1 ? texts[text::WithdrawKey] : " ";
}

TitleAbbreviations TitleAbbreviations::load(const ScreenTexts& texts) {
    TitleAbbreviations table;
    for (int code = 0; code <= highestCode; ++code) {
        // Code 0 takes the base record and code 9 the ninth after it, so the ten records must stay
        // consecutive.
        const TextId id{text::TitleCodeWoman.file, text::TitleCodeWoman.record + code};
        table.entries_[static_cast<std::size_t>(code)] = texts[id];
    }
    table.entries_[1] = table.none_;
    return table;
}

const std::string& TitleAbbreviations::of(int code) const {
    const int magnitude = std::abs(code);
    return magnitude <= highestCode ? entries_[static_cast<std::size_t>(magnitude)] : none_;
}

void PageFrame::print(Printer& printer, const PrintChoice& choice) const {
    // With no slot on a page, `next` would never advance and the loop below would never end.
    const int linesPerPage = std::max(choice.linesPerPage, 1);
    LinePrinter out(printer, startWidth);
    for (int copy = 1; copy <= choice.copies; ++copy) {
        int next = 1;
        int page = 1;
        // Tested after the page, so an empty list still gets its footer. With 45 entries and 20
        // lines, `next` stands at 21, 41 and 46 after the pages, and the third page has 15 empty
        // slots.
        do {
            printPage(out, page++, linesPerPage, next);
            out.flush();
        } while (next <= entryCount);
    }
}

void PageFrame::printPage(LinePrinter& printer, int page, int linesPerPage, int& next) const {
    printer.line(titles[0]);
    printer.line(titles[1]);
    printer.emptyLines(emptyLinesAfterTitles);
    if (header) {
        header(printer, page);
    }
    for (int slot = 1; slot <= linesPerPage; ++slot) {
        if (next <= entryCount) {
            // `entry` is called without a test, unlike `header`, so a list with entries must set
            // it.
            entry(printer, next++);
        } else {
            printer.emptyLines(emptySlotLines);
        }
    }
    printPageEnd(printer);
}

void PageFrame::printPageEnd(LinePrinter& printer) const {
    if (end.condensed == FooterCondensed::BeforeEmptyLines) {
        printer.code(PrinterCode::CondensedOn);
    }
    printer.emptyLines(end.emptyLines);
    if (end.condensed == FooterCondensed::BeforeFooter) {
        printer.code(PrinterCode::CondensedOn);
    }
    // A footer line can be 83 characters long, which a width of 80 would break in two.
    printer.setWidth(wideLineWidth);
    printer.line(footer.first);
    printer.line(footer.second);
    if (end.backToNormalWidth) {
        // Goes to 80, not to startWidth, so a list that starts wider must clear backToNormalWidth
        // to keep its width on the next page.
        printer.setWidth(normalLineWidth);
    }
    if (end.formFeedFirst) {
        printer.code(PrinterCode::FormFeed);
        printer.code(PrinterCode::CondensedOff);
    } else {
        printer.code(PrinterCode::CondensedOff);
        printer.code(PrinterCode::FormFeed);
    }
}

PagerWindow PagerWindow::first(int count, int window) {
    // A list shorter than the window shrinks the page: 10 entries in a window of 16 give 1..10
    // with page 10, and an empty list gives 1..0, which draws no entries.
    const int bottom = std::min(std::max(window, 1), std::max(count, 0));
    return {1, bottom, bottom, std::max(count, 0)};
}

void PagerWindow::move(long n) {
    // A step of count + 1 already passes either end from anywhere, so the clamp changes no outcome
    // and keeps the sums small. With 40 entries and a page of 16, moving 30 from 1..16 gives
    // 31..46, which is pulled back to 25..40.
    const auto step = static_cast<int>(std::clamp(n, -(count + 1L), count + 1L));
    top += step;
    bottom += step;
    if (top > count - page + 1) {
        top = count - page + 1;
        bottom = count;
    }
    if (top < 1) {
        top = 1;
        bottom = page;
    }
    bottom = std::min(bottom, count);
}

PagerCommand PagerCommand::read(std::string_view answer, int count) {
    // Tested before the numeric value, which is also 0 for this answer and would only ask again.
    if (answer == "0") {
        return {Kind::Leave, 0};
    }
    if (isPrintCommand(answer)) {
        return {Kind::Print, 0};
    }
    const double value = numericValue(answer);
    if (value == 0) {
        return {Kind::AskAgain, 0};
    }
    // The same reach as in PagerWindow::move. An answer that is not 0 but rounds to 0, such as
    // 0.4, is a move of 0 and redraws the same window.
    const double reach = std::max(count, 0) + 1.0;
    return {Kind::Move, roundHalfEven(std::clamp(value, -reach, reach))};
}

PagerExit ScreenPager::run(Desk& desk) const {
    PagerWindow shown = PagerWindow::first(entryCount, window);
    for (;;) {
        draw(desk, shown);
        PagerCommand command;
        do {
            command = PagerCommand::read(askPagerCommand(desk), entryCount);
        } while (command.kind == PagerCommand::Kind::AskAgain);
        if (command.kind == PagerCommand::Kind::Leave) {
            return PagerExit::Leave;
        }
        if (command.kind == PagerCommand::Kind::Print) {
            return PagerExit::Print;
        }
        shown.move(command.move);
    }
}

void ScreenPager::draw(Desk& desk, const PagerWindow& shown) const {
    desk.clear();
    desk.showLine(titles[0]);
    desk.showLine(titles[1]);
    desk.showLine();
    for (const std::string& line : heading) {
        desk.showLine(line);
    }
    // Titles, the empty line and 16 one-row entries take 19 rows, so heading and window must be
    // chosen to end above the hint row.
    for (int entry = shown.top; entry <= shown.bottom; ++entry) {
        for (const std::string& row : rows(entry)) {
            desk.showLine(row);
        }
    }
    desk.moveTo(hintRow);
    desk.show("<+n> --> n " + desk.text(text::ScrollForward));
    desk.moveTo(hintRow, backwardHintColumn);
    desk.show("<-n> --> n " + desk.text(text::ScrollBackward));
    desk.moveTo(hintRow, leaveHintColumn);
    desk.show(desk.text(text::HintZeroBack));
}

void writeListFile(Desk& desk, Slot& slot, std::string_view stem, const std::vector<std::string>& lines,
                   std::string_view note) {
    std::string content;
    for (const std::string& line : lines) {
        content += utf8FromCodePage(withoutPrinterCodes(line));
        content += "\r\n";
    }
    slot.replace(stem, content);
    showFileWritten(desk, slot, stem, note);
}

void showFileWritten(Desk& desk, const Slot& slot, std::string_view stem, std::string_view note) {
    desk.clear();
    desk.showLine(desk.texts().withName(text::FileWritten, slot.fileName(stem)));
    if (!note.empty()) {
        desk.showLine(note);
    }
    desk.show(desk.text(text::PressEnterBack));
    desk.waitForEnter();
    desk.clear();
}

}  // namespace swiss
