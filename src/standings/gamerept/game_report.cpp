/*
 * Prints one report for each place in a range of the standings: who the player is, a line for each
 * round with a running score, the tie-break value, the certification and the footer.
 * printGameReports walks the places and decides the page breaks, while a single GameReport object
 * formats each player from the shared ReportContext. The report switches the printer's condensed
 * mode on and off as it goes and leaves it off, so the next one starts from the same state. The
 * context is held by reference and must outlive the printing.
 */
#include "standings/gamerept/reports.hpp"

#include "standings/listing/round_line.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

constexpr std::size_t playerNumberWidth = 3;
constexpr std::size_t clubShown = 16;
constexpr std::size_t ratingWidth = 4;
// The table takes at least this many rows: with 9 rounds, rows 10 to 13 are printed empty, so
// shorter tournaments all give reports of the same height.
constexpr int roundsAlwaysListed = 13;
// A long tournament gives up the empty lines around the heading of the table, so that two
// reports still share a page.
constexpr int roundsWithLineAbove = 15;
constexpr int roundsWithLineBelow = 17;

class GameReport {
public:
    GameReport(LinePrinter& printer, const ReportContext& context)
        : out_(printer), context_(context), texts_(context.texts), letters_(ColourLetters::load(context.texts)) {}

    // The place is turned into a player number first; the tables are read by that number, while
    // the rank line prints the place itself. Condensed mode is switched on inside roundTable and
    // is still on for the tie-break line, so the switch-off below belongs to both.
    void print(int place) {
        const int p = context_.tables.atPlace(place);
        const ReportedPlayer& player = context_.tables.player(p);
        out_.line(context_.titleLines[0]);
        out_.line(context_.titleLines[1]);
        out_.endLine();
        identity(p, player);
        roundTable(player);
        out_.line(tieBreak(p) + blanks(20) + texts_[text::LabelRank] + "  " + numberItem(place));
        out_.code(PrinterCode::CondensedOff);
        signature();
        out_.code(PrinterCode::CondensedOn);
        out_.line(context_.footer.first);
        out_.line(context_.footer.second);
        out_.code(PrinterCode::CondensedOff);
    }

private:
    void identity(int p, const ReportedPlayer& player) {
        const std::string& numberLabel = texts_[text::LabelPlayerNumber];
        out_.line(numberLabel + " " + rightAligned(p, playerNumberWidth) + " " + texts_[text::LabelName] + " " +
                  player.name + " " + context_.titles.of(player.titleCode) + " " + texts_[text::LabelFederation] + " " +
                  player.federation + " " + texts_[text::LabelClub] + " " + player.club.substr(0, clubShown));
        std::string second = blanks(static_cast<int>(numberLabel.size())) + "   " + texts_[text::HeadingNationalId] +
                             ": " + player.nationalId + blanks(10);
        // A rating of 0 means there is none to show, and the label is left out together with the
        // number.
        if (player.nationalRating > 0) {
            second += texts_[text::LabelNationalRating] + " " + rightAligned(player.nationalRating, ratingWidth);
        }
        if (player.fideRating > 0) {
            second += "        ELO-FIDE " + rightAligned(player.fideRating, ratingWidth);
        }
        out_.line(second);
    }

    void roundTable(const ReportedPlayer& player) {
        const int rounds = context_.tables.rounds();
        out_.code(PrinterCode::CondensedOn);
        // The two limits work one after the other: 14 rounds keep both empty lines, 15 and 16 lose
        // the one above the heading, and from 17 on the one below it goes as well.
        if (rounds < roundsWithLineAbove) {
            out_.endLine();
        }
        out_.line(texts_[text::HeadingRound] + " " + texts_[text::HeadingColour] + " " +
                  texts_[text::HeadingOpponentNumber] + " " + texts_[text::HeadingOpponentName] + blanks(5) +
                  texts_[text::HeadingOpponentFederation] + " " + texts_[text::LabelNationalId] + " " +
                  texts_[text::LabelClub] + blanks(16) + texts_[text::LabelNationalRating] + " ELO-FIDE " +
                  texts_[text::HeadingResult] + " " + texts_[text::HeadingRunningTotal]);
        if (rounds < roundsWithLineBelow) {
            out_.endLine();
        }
        // Carried through the calls of roundLine, which adds to it, so the rounds must be
        // formatted once each and in ascending order.
        int halfPoints = 0;
        for (int round = 1; round <= maxRounds; ++round) {
            if (round <= rounds) {
                out_.line(roundLine(round, player.history.entry(round), halfPoints));
            } else if (round <= roundsAlwaysListed) {
                out_.endLine();
            }
        }
    }

    // A round without an opponent shows the blank fields of player 0 under its own name.
    [[nodiscard]] std::string opponentShown(const RoundEntry& entry) const {
        // Number 0 stands for no opponent. The lookup is still made with it, so the tables must
        // hold an entry 0, whose title, federation, code and club fill the columns at their usual
        // width.
        const int number = entry.opponentNumber();
        const ReportedPlayer& opponent = context_.tables.player(number);
        const bool none = number == 0;
        const std::string field = none ? blanks(3) : entry.opponent;
        const std::string& name = none ? texts_[text::NoOpponentName] : opponent.name;
        // Blanks replace the rating only when there is no opponent; they are as wide as the
        // number, which keeps the last columns in line.
        const std::string nationalRating = none ? blanks(4) : rightAligned(opponent.nationalRating, ratingWidth);
        const std::string fideRating = none ? blanks(4) : rightAligned(opponent.fideRating, ratingWidth);
        return field + " " + name + " " + context_.titles.of(opponent.titleCode) + " " + opponent.federation + " " +
               opponent.nationalId + "  " + opponent.club + "   " + nationalRating + "     " + fideRating;
    }

    [[nodiscard]] std::string roundLine(int round, const RoundEntry& entry, int& halfPoints) const {
        const ResultShown result = resultShown(entry.result);
        // Added before the line is built, so the total shown includes this round. The count is in
        // half points to stay in whole numbers: 3 is printed as 1.5.
        halfPoints += result.halfPoints;
        return rightAligned(round, 3) + "   " + letters_.column(entry.colour) + "   " + opponentShown(entry) + "   " +
               result.text + "  " + formatted(halfPoints / 2.0, "###.#");
    }

    [[nodiscard]] std::string tieBreak(int p) const {
        const double value = context_.tables.firstValue(p);
        if (context_.primaryRanksAlone) {
            return texts_[text::HeadingSum] + ": " + formatted(value, "######.#");
        }
        // The value is printed at half its size here, so 61 appears as 30.5; when the primary
        // value ranks alone it is printed as it stands.
        return texts_[text::HeadingBuchholz] + ": " + formatted(value / 2.0, "#####.#");
    }

    // The function stands under the signer's name: place, comma, date and ten blanks take
    // 40 columns.
    void signature() {
        const Certification& by = context_.certification;
        out_.endLine();
        out_.line(texts_[text::CertifiedWord]);
        // The columns meet because the form pads the place to 20 and the date to 8 characters: 20
        // + 2 + 8 + 10 = 40.
        out_.line(by.place + ", " + by.date + blanks(10) + by.signer);
        out_.line(blanks(40) + by.function);
    }

    LinePrinter& out_;
    const ReportContext& context_;
    const ScreenTexts& texts_;
    ColourLetters letters_;
};

}  // namespace

void printGameReports(LinePrinter& printer, const ReportContext& context, int firstPlace, int lastPlace) {
    GameReport report(printer, context);
    for (int place = firstPlace; place <= lastPlace; ++place) {
        // Counts the reports of this run and not the places, so a run from place 6 still starts
        // with count 1. Report 2 follows report 1 after an empty line, report 3 begins a new page,
        // report 4 joins it.
        const int count = place - firstPlace + 1;
        // Two reports to a page.
        if (count > 1) {
            if (count % 2 == 1) {
                printer.code(PrinterCode::FormFeed);
            } else {
                printer.endLine();
            }
        }
        report.print(place);
        printer.flush();
    }
    // The loop breaks pages only before a report, so the last page has to be ejected here, whether
    // it holds one report or two.
    printer.code(PrinterCode::FormFeed);
    printer.flush();
}

}  // namespace swiss::standings
