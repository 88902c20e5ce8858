/*
 * Prints the list of clubs with their player counts. The slot's titles, control record, club names
 * and club codes are read first, then the dialogue asks for the print parameters, and the page
 * frame calls back for the header and for the line of each club. Cancelled, without clubs or
 * printed, the program goes on to the main desk.
 */
#include "lists/clubroll/clubroll.hpp"

#include <string>
#include <vector>

#include "lists/clubroll/club_roll.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/dialogue/print_dialogue.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

constexpr int copiesLimit = 7;
constexpr int dialogueRow = 7;
// The title line is filled to 70 columns, the club count not counted, before the page word.
constexpr int titleLineFill = 70;
constexpr std::size_t clubNameWidth = 18;

std::string titleLine(const ScreenTexts& texts, int clubs, int page) {
    const std::string& pageWord = texts[text::PageWord];
    // With a club text of 20 characters and a page word of 5 the fill is 70 - 25 = 45 blanks; the
    // digits of both numbers come on top.
    const int fill = titleLineFill - static_cast<int>(texts[text::ClubsTakePart].size() + pageWord.size());
    return texts.withNumber(text::ClubsTakePart, clubs) + blanks(fill) + pageWord + " " + numberItem(page);
}

std::string clubLine(int sequence, const ListedClub& club) {
    return formatted(sequence, "###") + ".  " + leftAligned(club.name, clubNameWidth) + "   " +
           formatted(club.players, "###");
}

void print(Desk& desk, const ListTitles& titles, const std::vector<ListedClub>& clubs, const PrintChoice& choice) {
    const ScreenTexts& texts = desk.texts();
    // Clubs that have players, as clubRoll leaves out the others. This number stands in the title
    // line and can be below control.clubCount.
    const auto count = static_cast<int>(clubs.size());
    PageFrame frame;
    frame.titles = titles;
    // The callbacks hold references to texts and clubs, so they may be used only while this
    // function runs, as frame.print does.
    frame.header = [&texts, count](LinePrinter& printer, int page) {
        printer.line(titleLine(texts, count, page));
        printer.emptyLines(2);
        printer.line(blanks(6) + texts[text::HeadingClub] + "   " + texts[text::HeadingPlayerCount]);
    };
    frame.entryCount = count;
    // Entries count from 1, which is also the printed sequence number; the vector counts from 0.
    frame.entry = [&clubs](LinePrinter& printer, int entry) {
        printer.line(clubLine(entry, clubs[static_cast<std::size_t>(entry - 1)]));
    };
    frame.end = {1, FooterCondensed::BeforeFooter, true, false};
    frame.footer = ListFooter::standard(texts);
    frame.print(desk.printer(), choice);
}

Program printClubList(Desk& desk) {
    Slot slot = desk.activeSlot();
    const ListTitles titles = listTitles(readTitleLines(slot));
    const ControlRecord control = readControlRecord(slot);
    desk.clear();
    desk.showLine(titles[0]);
    desk.showLine(titles[1]);
    desk.showLine();
    desk.showLine(desk.text(text::HeadingPrintClubList));
    // Read before the dialogue stores its answers, so that a damaged file changes nothing.
    const ClubNames names = ClubNames::read(slot, control.clubCount);
    const std::vector<long> codes = readColumn(slot, Column::ClubCode, control.playerCount);
    const auto choice = askPrintParameters(desk, slot, {PrintList::ClubList, copiesLimit, dialogueRow});
    if (!choice) {
        return Program::MainDesk;
    }
    // Tests the clubs entered, not those with players: if no club has a player, print still runs,
    // with an entry count of 0.
    if (control.clubCount <= 0) {
        desk.showLine();
        desk.showLine(desk.text(text::NoClubsEntered));
        return Program::MainDesk;
    }
    print(desk, titles, clubRoll(names, control.clubCount, codes), *choice);
    return Program::MainDesk;
}

}  // namespace

ProgramEntry clubRollProgram() {
    return {Program::ClubRoll, Trap::Standard, printClubList};
}

}  // namespace swiss::lists
