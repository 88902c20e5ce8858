/*
 * Prints the club standings from figures that are already ranked and summed. A heading is followed
 * by one block for each club, with the club's sums first and its listed players below, and then by
 * a footer in condensed type. Club and player lines share one routine for their figures, so both
 * use the same units and column widths.
 */
#include "standings/clubstnd/club_print.hpp"

#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

constexpr int headingIndent = 20;
constexpr int figuresIndent = 7;
constexpr std::size_t clubNameWidth = 18;
constexpr std::size_t nameWidth = 20;
constexpr int footerWidth = 130;

struct Labels {
    std::string value;
    std::string second;
    std::string third;
};

Labels labelsOf(const ScreenTexts& texts, const ListedOrder& order) {
    // When the primary order ranks alone there are no tie-break values to name, so the column
    // labels are left blank.
    if (order.primaryRanksAlone()) {
        return {"", " ", " "};
    }
    return {order.primaryLabel(texts), codeLabel(texts, order.computed.second), codeLabel(texts, order.computed.third)};
}

// Points and the first value are kept doubled, so 7 prints as 3.5. The second and third values are
// scaled by the divisor of their own tie-break code, which must be the order the figures were
// computed with.
std::string figuresLine(const ClubFigures& f, const ListedOrder& order) {
    return formatted(static_cast<double>(f.points) / 2.0, "#######.#") +
           formatted(static_cast<double>(f.first) / 2.0, "#######.#") +
           formatted(static_cast<double>(f.second) / pointsDivisor(order.computed.second), "######.##") +
           formatted(static_cast<double>(f.third) / pointsDivisor(order.computed.third), "#######.##");
}

void printHead(LinePrinter& printer, const ScreenTexts& texts, const ClubPrint& print) {
    printer.line(print.titles[0]);
    printer.line(print.titles[1]);
    printer.emptyLines(2);
    printer.line(texts[text::TitleClubStandings]);
    printer.endLine();
    printer.line(texts.withNumber(text::BestClubs, print.clubsAsked));
    printer.line(texts[text::NoteFourBestCount]);
    printer.emptyLines(3);
}

void printClub(LinePrinter& printer, const ScreenTexts& texts, const ClubPrint& print, int rank) {
    // Ranks count from 1, the vector from 0.
    const ClubEntry& club = print.clubs[static_cast<std::size_t>(rank - 1)];
    const Labels labels = labelsOf(texts, print.order);
    const TitleAbbreviations abbreviations = TitleAbbreviations::load(texts);
    printer.line(blanks(headingIndent) + texts[text::HeadingClubRank] + " " + texts[text::HeadingPoints] + " " +
                 labels.value + " " + labels.second + " " + labels.third);
    printer.endLine();
    const std::string* name = print.clubNames.find(club.club);
    // A club code without a name prints blanks, which keeps the columns in place. Before the
    // figures stand 18 + 7 + 3 = 28 columns; a player line has 20 + 1 + 4 = 25 plus the title
    // abbreviation, so the two line up when that is three wide.
    printer.line(leftAligned(name == nullptr ? std::string_view() : std::string_view(*name), clubNameWidth) +
                 blanks(figuresIndent) + formatted(rank, "###") + figuresLine(club.sums, print.order));
    printer.endLine();
    // The listed players are all printed, including those beyond the fourth, whose figures are not
    // in the club's sums. Each needs an entry in the figures map, as at() throws for a missing
    // one.
    for (const int player : club.players) {
        printer.line(leftAligned(print.names.record(player), nameWidth) + " " +
                     abbreviations.of(print.titleCodes.integer(player)) + blanks(4) +
                     figuresLine(print.figures.at(player), print.order));
    }
    printer.emptyLines(3);
}

void printFooter(LinePrinter& printer, const ScreenTexts& texts) {
    const ListFooter footer = ListFooter::standard(texts);
    printer.emptyLines(2);
    // The footer is wider than a normal line, so the width is raised along with condensed type.
    // Both are set back at the end, or whatever the printer gets next would inherit them.
    printer.setWidth(footerWidth);
    printer.code(PrinterCode::CondensedOn);
    printer.endLine();
    printer.line(footer.first);
    printer.line(footer.second);
    printer.code(PrinterCode::CondensedOff);
    printer.code(PrinterCode::FormFeed);
    printer.setWidth(normalLineWidth);
}

}  // namespace

void printClubStandings(LinePrinter& printer, const ScreenTexts& texts, const ClubPrint& print) {
    printHead(printer, texts, print);
    // Fewer clubs may qualify than were asked for, so the smaller number decides. With no club to
    // show, the heading and the footer are still printed.
    const int shown = std::min(print.clubsAsked, static_cast<int>(print.clubs.size()));
    for (int rank = 1; rank <= shown; ++rank) {
        printClub(printer, texts, print, rank);
    }
    printFooter(printer, texts);
}

}  // namespace swiss::standings
