#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/dialogue/desk.hpp"
#include "store/dialogue/line_printer.hpp"
#include "store/dialogue/print_dialogue.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/screen_texts.hpp"

// The one frame that every list of the suite goes through: the printed pages, the screen
// window and the list file. A list supplies its title, headings and rows; paging, the
// footer, the window's moves, the file and the file message are the frame's. Printer faults
// come out of it as run-time errors 24 and 25, for the program's trap.

namespace swiss {

// The two title lines of a list, as the lists show them: each without its marker.
using ListTitles = std::array<std::string, 2>;
ListTitles listTitles(const TitleLines& lines);

// `count` blanks; none for a count below 1 (a title too long for its fill).
std::string blanks(int count);

// The two lines at the end of every printed page.
struct ListFooter {
    std::string first;
    std::string second;

    // The first line is the 79 characters from the record's text column, whatever its length
    // field says; the second is its record as the length field gives it.
    static ListFooter standard(const ScreenTexts& texts);
    // The pending-games form: the record's first four columns put in after the 23rd
    // character of the first line, 83 characters.
    static ListFooter withLeadingColumns(const ScreenTexts& texts);
};

// The abbreviation of a player's title code, for every list that shows titles.
class TitleAbbreviations {
public:
    // The codes the table covers are -9 to 9.
    static constexpr int highestCode = 9;

    static TitleAbbreviations load(const ScreenTexts& texts);
    // By the code's absolute value; three blanks for code 1 and for a code beyond 9.
    [[nodiscard]] const std::string& of(int code) const;

private:
    std::array<std::string, highestCode + 1> entries_;
    std::string none_ = "   ";
};

// The marks a player's line carries. The pending-games mark is six blanks without pending
// games, else a blank, a plus, the count's last digit and the installation's pending word,
// six characters in all; the cross table shows it without its first blank. The status mark
// is the withdrawal letter for a player flagged as not taking part (flag 1), else a blank.
std::string pendingGamesMark(const ScreenTexts& texts, long pendingGames);
std::string statusMark(const ScreenTexts& texts, long statusFlag);

// Where a list's page end sends the condensed-print code, if it does.
enum class FooterCondensed {
    BeforeFooter,      // after the empty lines
    BeforeEmptyLines,  // ENTRANTS, STANDPRT's short list
    Never,             // lists that print condensed already
};

struct PageEnd {
    int emptyLines = 2;
    FooterCondensed condensed = FooterCondensed::BeforeFooter;
    // ENTRANTS, ORDERPRT and STANDPRT keep 132 columns from the start of printing.
    bool backToNormalWidth = true;
    // CROSSTAB sends the form feed before condensed-off.
    bool formFeedFirst = false;
};

// A printed list: pages of a fixed number of line slots under the title lines and the list's
// header, each ended by the footer. Every copy is a complete list from page 1; a slot after
// the last entry prints an empty line, so every page of a copy has the same length; a list
// without entries still prints one page per copy.
struct PageFrame {
    ListTitles titles;
    int emptyLinesAfterTitles = 1;
    // The list's title line with the page word and number, its headings, the empty line
    // under them: everything between the title lines and the first slot.
    std::function<void(LinePrinter& printer, int page)> header;
    int entryCount = 0;
    // Entry 1..entryCount in one slot: one line, two lines, or none.
    std::function<void(LinePrinter& printer, int entry)> entry;
    // The empty lines of a slot after the last entry: a list whose every entry takes the same
    // number of lines fills its last page with as many per slot.
    int emptySlotLines = 1;
    PageEnd end;
    ListFooter footer;
    int startWidth = normalLineWidth;

    // Each page goes to the printer as soon as it is made. Fewer than one line per page
    // counts as one. Run-time error 24 or 25 from the printer.
    void print(Printer& printer, const PrintChoice& choice) const;

private:
    void printPage(LinePrinter& printer, int page, int linesPerPage, int& next) const;
    void printPageEnd(LinePrinter& printer) const;
};

// The window of entries TOP..BOTTOM that the screen pager shows, and its moves.
struct PagerWindow {
    int top = 1;
    int bottom = 0;
    int page = 0;
    int count = 0;

    static PagerWindow first(int count, int window);
    // Moves both ends by n and keeps a full window inside the list.
    void move(long n);
};

enum class PagerExit { Leave, Print };

// The screen list: the title lines, the list's heading and the entries of the window, with
// the hint row 22 and the command row 23. "+n" and "-n" move the window, "PR" in any case
// asks for print, "0" leaves.
struct ScreenPager {
    ListTitles titles;
    // The list's title line and headings, under the title lines and an empty line.
    std::vector<std::string> heading;
    int entryCount = 0;
    int window = 16;
    // The screen rows of entry 1..entryCount.
    std::function<std::vector<std::string>(int entry)> rows;

    [[nodiscard]] PagerExit run(Desk& desk) const;

private:
    void draw(Desk& desk, const PagerWindow& shown) const;
};

// How the pager takes one answer: leave, print, ask again without redrawing, or move.
struct PagerCommand {
    enum class Kind { Leave, Print, AskAgain, Move };
    Kind kind = Kind::AskAgain;
    long move = 0;

    // A move is clamped to the list's length before it becomes an integer, so that no
    // typed number overflows.
    static PagerCommand read(std::string_view answer, int count);
};

// Writes a list file (stem and slot extension) whole and at once: each line in UTF-8 with
// CR LF, the printer's control codes left out. Then clears the screen, shows the file
// message with the file's name and the note under it, waits for Enter and clears the screen
// again.
void writeListFile(Desk& desk, Slot& slot, std::string_view stem, const std::vector<std::string>& lines,
                   std::string_view note = {});

// The message after a file of the slot (stem and slot extension) has been written: the screen
// cleared, the message with the file's name, a note (if any) on the line under it, a wait
// for Enter, the screen cleared again.
void showFileWritten(Desk& desk, const Slot& slot, std::string_view stem, std::string_view note = {});

}  // namespace swiss
