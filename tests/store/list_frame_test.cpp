/*
 * Checks how lists reach paper, screen and file. On paper, PageFrame calls its header and entry
 * callbacks with a LinePrinter, which gathers items into lines for a PaperPrinter whose text is
 * then compared byte for byte. On the screen, PagerCommand reads an answer, PagerWindow turns it
 * into a range of entries, and ScreenPager runs both through a Desk fed with typed lines. Between
 * them stand the texts and marks that list rows and footers use, loaded from the fixture's files,
 * which some tests change first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/dialogue/list_frame.hpp"
#include "store/records/club_names.hpp"
#include "store/text/text_names.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

// An item moves to the next line whole when it would pass the width: at 132, 50 + 80 + 2 just fits
// and 50 + 80 + 3 does not. Only an item longer than a whole line is split, 100 characters into 80
// and 20. The codes \x0f and \x12 take up no column, so 80 letters between them still fill one
// line of 80.
TEST(LinePrinterTest, AnItemThatDoesNotFitStartsANewLine) {
    struct Case {
        int width;
        std::vector<std::string> items;
        std::string paper;
    };
    const std::string fifty(50, 'a');
    const std::string forty(40, 'b');
    const std::string eighty(80, 'c');
    const std::vector<Case> cases = {
        {80, {fifty, forty}, fifty + "\r\n" + forty + "\r\n"},
        {80, {fifty, std::string(30, 'b')}, fifty + std::string(30, 'b') + "\r\n"},
        {80, {eighty}, eighty + "\r\n"},
        {80, {std::string(100, 'd')}, std::string(80, 'd') + "\r\n" + std::string(20, 'd') + "\r\n"},
        {80, {"\x0f" + eighty + "\x12"}, "\x0f" + eighty + "\x12\r\n"},
        {132, {std::string(83, 'e')}, std::string(83, 'e') + "\r\n"},
        {132, {fifty, eighty, "xy"}, fifty + eighty + "xy\r\n"},
        {132, {fifty, eighty, "xyz"}, fifty + eighty + "\r\nxyz\r\n"},
    };
    for (const Case& c : cases) {
        PaperPrinter paper;
        LinePrinter printer(paper, c.width);
        for (const std::string& item : c.items) {
            printer.item(item);
        }
        printer.endLine();
        EXPECT_TRUE(paper.paper().empty()) << "nothing goes out before a flush";
        printer.flush();
        EXPECT_EQ(paper.paper(), c.paper) << c.items.size() << " items at width " << c.width;
    }
}

// A list of `count` entries "Entry n", one line each, under a header with the page number.
PageFrame fakeList(int count) {
    // The frame counts entries and pages from 1 and passes those numbers to the callbacks.
    PageFrame frame;
    frame.titles = {"Title one", "Title two"};
    frame.header = [](LinePrinter& printer, int page) {
        printer.line({"List", "  page ", std::to_string(page)});
        printer.line("Heading");
        // line() has already ended "Heading", so this puts out the empty line that stands before
        // the first entry.
        printer.endLine();
    };
    frame.entryCount = count;
    frame.entry = [](LinePrinter& printer, int entry) { printer.line("Entry " + std::to_string(entry)); };
    frame.footer = {"Footer one", "Footer two"};
    return frame;
}

// The search goes on one character after each hit, so overlapping hits count too.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// Two copies at two entries a page: five entries make three pages a copy, six in all. Page 3 holds
// only entry 5, so its second slot goes out as an empty line, followed by the two empty lines that
// the default page end puts before the footer. That keeps the footer at the same height on every
// page.
TEST(PageFrameTest, PagesCarryTitlesHeadingAndFooterAndTheLastIsFilled) {
    PaperPrinter paper;
    fakeList(5).print(paper, {2, 2});
    const std::string page3 =
        "Title one\r\nTitle two\r\n\r\nList  page 3\r\nHeading\r\n\r\nEntry 5\r\n\r\n"
        "\r\n\r\n\x0f"
        "Footer one\r\nFooter two\r\n\x12\x0c";
    const std::string& printed = paper.paper();
    EXPECT_EQ(occurrences(printed, page3), 2U) << "each copy ends with page 3";
    EXPECT_EQ(occurrences(printed, "Heading\r\n"), 6U);
    EXPECT_EQ(occurrences(printed, "\x12\x0c"), 6U);
    EXPECT_EQ(occurrences(printed, "List  page 1\r\n"), 2U) << "every copy starts at page 1";
    EXPECT_EQ(occurrences(printed, "Entry 4\r\nEntry 5"), 0U) << "two slots a page";
    EXPECT_EQ(printed.substr(printed.size() - page3.size()), page3);
}

// The spool's disk fills while the second page goes out: the paper is as it was before
// the list, and the list printed again once there is room follows the earlier one whole.
TEST(PageFrameTest, AListThatRunsOutOfRoomLeavesThePaperAsBeforeIt) {
    PaperPrinter whole;
    fakeList(5).print(whole, {1, 2});
    PaperPrinter paper;
    // A list is already on the paper, so that going back to the state before the failed list can
    // be told from simply emptying the paper.
    fakeList(1).print(paper, {1, 1});
    const std::string earlier = paper.paper();
    // The five entries take three pages, so half their length falls within the second one, after a
    // whole page has gone out.
    paper.runOutAfter(whole.paper().size() / 2);
    try {
        fakeList(5).print(paper, {1, 2});
        ADD_FAILURE() << "the list went out whole";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::PrinterFault);
    }
    EXPECT_EQ(paper.paper(), earlier);
    // Nothing lifts the limit in between: once it has made one list fail, it may not stop the
    // next.
    fakeList(5).print(paper, {1, 2});
    EXPECT_EQ(paper.paper(), earlier + whole.paper());
}

// With no entries each of the three copies still has its page. Five empty lines follow "Heading":
// one from the header, two for the unused slots and two from the page end. Zero lines a page would
// leave no room for any entry, so it is taken as one and three entries give three pages.
TEST(PageFrameTest, AnEmptyListStillPrintsAPagePerCopyAndLinesBelowOneCountAsOne) {
    PaperPrinter empty;
    fakeList(0).print(empty, {3, 2});
    EXPECT_EQ(occurrences(empty.paper(), "Heading\r\n\r\n\r\n\r\n\r\n\r\n\x0f"), 3U);

    PaperPrinter none;
    fakeList(3).print(none, {1, 0});
    EXPECT_EQ(occurrences(none.paper(), "\x0c"), 3U);
}

// \x0f goes out before the empty lines, after them or not at all, as the page end says. With the
// last flag set the form feed comes before \x12 instead of after it.
TEST(PageFrameTest, ThePageEndFollowsTheList) {
    struct Case {
        PageEnd end;
        std::string tail;
    };
    const std::vector<Case> cases = {
        {{},
         "Entry 1\r\n\r\n\r\n\x0f"
         "Footer one\r\nFooter two\r\n\x12\x0c"},
        {{1, FooterCondensed::Never, true, false}, "Entry 1\r\n\r\nFooter one\r\nFooter two\r\n\x12\x0c"},
        {{2, FooterCondensed::BeforeEmptyLines, false, false},
         "Entry 1\r\n\x0f\r\n\r\nFooter one\r\nFooter two\r\n\x12\x0c"},
        {{2, FooterCondensed::BeforeFooter, true, true},
         "Entry 1\r\n\r\n\r\n\x0f"
         "Footer one\r\nFooter two\r\n\x0c\x12"},
    };
    for (const Case& c : cases) {
        PageFrame frame = fakeList(1);
        frame.end = c.end;
        // 83 characters would be broken on a line of 80, so each case also shows that the footer's
        // first line stays in one piece, even where no \x0f goes out.
        frame.footer.first = std::string(83, 'f');
        PaperPrinter paper;
        frame.print(paper, {1, 1});
        std::string tail = c.tail;
        tail.replace(tail.find("Footer one"), 10, std::string(83, 'f'));
        EXPECT_EQ(paper.paper().substr(paper.paper().size() - tail.size()), tail);
    }
}

// One entry a page makes two pages. The first starts wide and takes 100 characters on one line. If
// the width goes back after its footer, the second page breaks the same entry and the whole line
// is found once instead of twice.
TEST(PageFrameTest, TheWidthAfterTheFooterIsNormalUnlessTheListKeepsItWide) {
    for (const bool back : {true, false}) {
        PageFrame frame = fakeList(2);
        frame.end.backToNormalWidth = back;
        frame.startWidth = wideLineWidth;
        frame.entry = [](LinePrinter& printer, int /*entry*/) { printer.line(std::string(100, 'w')); };
        PaperPrinter paper;
        frame.print(paper, {1, 1});
        EXPECT_EQ(occurrences(paper.paper(), std::string(100, 'w') + "\r\n"), back ? 1U : 2U);
    }
}

TEST(ListFooterTest, TheFirstLineIsAlways79CharactersAndPendingPutsInTheLeadingColumns) {
    DeskFixture desk;
    std::string texts = desk.file("SCRMSG80.TXT");
    const std::size_t record = 9 * recordLength(TextFile::Msg80);
    // Records have a fixed length, so this is the start of the tenth. Ten characters replace ten,
    // which leaves the records after it where they were.
    texts.replace(record, 10, "ABCDE   10");  // the length field says 10
    desk.putFile("SCRMSG80.TXT", texts);
    const ScreenTexts loaded = ScreenTexts::load(desk.files());
    const ListFooter standard = ListFooter::standard(loaded);
    EXPECT_EQ(standard.first.size(), 79U);
    EXPECT_EQ(standard.first.substr(0, 23), "Swiss-system tournament");
    EXPECT_EQ(standard.second, "Please report any error in this list to the tournament director at once.");
    const ListFooter pending = ListFooter::withLeadingColumns(loaded);
    EXPECT_EQ(pending.first, standard.first.substr(0, 23) + "ABCD" + standard.first.substr(23));
}

// Each result is three characters wide, blanks included, so the columns after it stay in line.
// -32768 is there because its absolute value does not fit in 16 bits.
TEST(TitleAbbreviationTest, ByTheCodesAbsoluteValueAndBlanksBeyondNine) {
    DeskFixture desk;
    const TitleAbbreviations titles = TitleAbbreviations::load(ScreenTexts::load(desk.files()));
    const std::vector<std::pair<int, std::string>> cases = {{7, " GM"}, {-5, " IM"},    {1, "   "},  {-1, "   "},
                                                            {0, "   "}, {9, " WC"},     {10, "   "}, {-12, "   "},
                                                            {2, "WFM"}, {-32768, "   "}};
    for (const auto& [code, shown] : cases) {
        EXPECT_EQ(titles.of(code), shown) << code;
    }
}

// Twelve pending games show as 2, so the mark keeps its six columns, the same six that are blank
// for none.
TEST(PlayerMarksTest, PendingGamesShowTheLastDigitAndOnlyFlagOneIsWithdrawn) {
    DeskFixture desk;
    const ScreenTexts texts = ScreenTexts::load(desk.files());
    EXPECT_EQ(pendingGamesMark(texts, 0), "      ");
    EXPECT_EQ(pendingGamesMark(texts, 3), " +3(?)");
    EXPECT_EQ(pendingGamesMark(texts, 12), " +2(?)");
    EXPECT_EQ(statusMark(texts, 0), " ");
    EXPECT_EQ(statusMark(texts, 1), "R");
    EXPECT_EQ(statusMark(texts, 2), " ");
}

TEST(ClubNamesTest, OnlyCodesFromOneToTheClubCountNameAClub) {
    DeskFixture desk;
    Slot slot = desk.slot();
    RecordFile names(clubNamesFile.length, clubNamesFile.filler);
    names.set(1, "Rook and Pawn");
    names.set(2, "Knights");
    names.set(3, "Not counted");
    writeRecordFile(slot, clubNamesFile, names);
    // The count given here is the limit, not what the file holds: record 3 has a name, yet code 3
    // must find nothing.
    const ClubNames clubs = ClubNames::read(slot, 2);
    ASSERT_NE(clubs.find(2), nullptr);
    // Names come back padded with blanks to 20 characters.
    EXPECT_EQ(*clubs.find(2), "Knights" + std::string(13, ' '));
    for (const long code : {0L, -1L, 3L, 100000L}) {
        EXPECT_EQ(clubs.find(code), nullptr) << code;
    }
}

TEST(PagerWindowTest, MovesAreClampedToAFullWindowInsideTheList) {
    struct Case {
        int count;
        std::string answer;
        PagerCommand::Kind kind;
        int top;
        int bottom;
    };
    using Kind = PagerCommand::Kind;
    // Each case starts from the window at entry 11 of the list.
    const std::vector<Case> cases = {
        {40, "+5", Kind::Move, 16, 31},
        {40, "-3", Kind::Move, 8, 23},
        {40, "2.5", Kind::Move, 13, 28},
        {40, "3.5", Kind::Move, 15, 30},
        {40, "+99999999999", Kind::Move, 25, 40},
        {40, "-99999999999", Kind::Move, 1, 16},
        {40, std::string(400, '9'), Kind::Move, 25, 40},
        {40, "+", Kind::AskAgain, 11, 26},
        {40, "P", Kind::AskAgain, 11, 26},
        {40, "0.0", Kind::AskAgain, 11, 26},
        {40, "pR", Kind::Print, 11, 26},
        {40, "0", Kind::Leave, 11, 26},
        {10, "+5", Kind::Move, 1, 10},
        {0, "+5", Kind::Move, 1, 0},
    };
    for (const Case& c : cases) {
        PagerWindow window = PagerWindow::first(c.count, 16);
        // The first window is 1 to 16 and this makes it 11 to 26; the shorter lists stay at entry
        // 1.
        if (c.count == 40) {
            window.move(10);
        }
        const PagerCommand command = PagerCommand::read(c.answer, c.count);
        EXPECT_EQ(command.kind, c.kind) << c.answer;
        if (command.kind == Kind::Move) {
            window.move(command.move);
        }
        EXPECT_EQ(window.top, c.top) << c.answer;
        EXPECT_EQ(window.bottom, c.bottom) << c.answer;
    }
}

ScreenPager fakePager(int count) {
    ScreenPager pager;
    pager.titles = {"Title one", "Title two"};
    pager.heading = {"List title", ""};
    pager.entryCount = count;
    pager.window = 16;
    pager.rows = [](int entry) { return std::vector<std::string>{"Entry " + std::to_string(entry)}; };
    return pager;
}

// "+20" takes the window from 1-16 to 21-36, which fills screen rows 6 to 21 above the two rows of
// hints.
TEST(ScreenPagerTest, ShowsTheWindowWithItsHintsAndMovesOnCommand) {
    DeskFixture fixture;
    fixture.console.type("+20");
    fixture.console.type("+");
    fixture.console.type("PR");
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    ScreenPager pager = fakePager(40);
    int rowsDrawn = 0;
    // Draws the same text as fakePager but counts the calls, as the screen alone cannot show
    // whether rows were drawn twice.
    pager.rows = [&rowsDrawn](int entry) {
        ++rowsDrawn;
        return std::vector<std::string>{"Entry " + std::to_string(entry)};
    };
    EXPECT_EQ(pager.run(desk), PagerExit::Print);
    const ScreenConsole& screen = fixture.console;
    EXPECT_EQ(screen.row(4), "List title");
    EXPECT_EQ(screen.row(6), "Entry 21");
    EXPECT_EQ(screen.row(21), "Entry 36");
    EXPECT_EQ(screen.row(22), "<+n> --> n forward      <-n> --> n backward     <0> = return");
    EXPECT_EQ(screen.row(23), "Print = <PR>     Your choice:  PR");
    // 16 rows for the first window and 16 after "+20".
    EXPECT_EQ(rowsDrawn, 32) << "the plus sign alone asks again without redrawing";
}

// Three entries leave nowhere to move, so "-4" keeps the window at entry 1 and the pager waits for
// the next answer.
TEST(ScreenPagerTest, ZeroLeavesAndFewerEntriesThanTheWindowShowThemAll) {
    DeskFixture fixture;
    fixture.console.type("-4");
    fixture.console.type("0");
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    EXPECT_EQ(fakePager(3).run(desk), PagerExit::Leave);
    EXPECT_EQ(fixture.console.row(6), "Entry 1");
    EXPECT_EQ(fixture.console.row(8), "Entry 3");
    EXPECT_EQ(fixture.console.row(9), "");
}

TEST(ListFileTest, WrittenWholeInUtf8WithColumnsCountedInCharacters) {
    DeskFixture fixture;
    // The empty line answers "Please press Enter."; the test later checks that it was used up.
    fixture.console.type("");
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    Slot slot = fixture.slot(2);
    const std::vector<std::string> lines = {
        "\x0e"
        "Participants\x14",
        "M\x81ller, J\x94rg      2150", "Meyer, Jan          1980"};
    writeListFile(desk, slot, "PLAYTXT", lines);
    // The codes \x0e and \x14 are left out of the file, and each accented letter, one byte in the
    // list, becomes two without any change to the blanks after it.
    EXPECT_EQ(fixture.file("PLAYTXT.TN2"),
              "Participants\r\nM\xc3\xbcller, J\xc3\xb6rg      2150\r\nMeyer, Jan          1980\r\n");
    const std::string shown = fixture.console.transcript();
    EXPECT_NE(shown.find("File PLAYTXT.TN2 has been written.\nPlease press Enter."), std::string::npos);
    EXPECT_EQ(fixture.console.linesLeft(), 0U);
    EXPECT_TRUE(fixture.console.screen().empty());
}

}  // namespace
}  // namespace swiss
