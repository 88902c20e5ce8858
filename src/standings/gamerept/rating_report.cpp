/*
 * Prints the English rating reports for a range of places, in two passes: first the rated players,
 * then the unrated ones. For each place the player's rounds are split by whether the opponent is
 * rated, and that split decides whether there is a report at all before anything reaches the
 * printer. printPass counts only the reports really printed, since that count drives the page
 * breaks. Each pass that printed something ends with a form feed, so the second begins on a fresh
 * page.
 */
#include "standings/gamerept/reports.hpp"

#include <array>
#include <cstdlib>
#include <vector>

#include "standings/listing/round_line.hpp"
#include "store/text/numbers.hpp"

namespace swiss::standings {
namespace {

// The rating body reads these reports in English, whatever the screen texts say.
constexpr std::array<std::string_view, 10> englishTitles = {"  f", "   ", "WFM", " FM", "WIM",
                                                            " IM", "WGM", " GM", "WWC", " WC"};
constexpr std::string_view noTitle = "   ";
constexpr std::string_view opponentsHeading = "Round Colour Nr  Opponent`s name + title  Code        Nat Rating Result";
constexpr std::string_view forfeitName = "Forfeit             ";
constexpr std::size_t ratingWidth = 4;
constexpr int gamesOfAnUnratedPlayer = 3;
// Up to this many rounds two reports share a page.
constexpr int roundsForTwoToAPage = 13;

// The sign of the code is ignored and its magnitude is the index: 3 and -3 both give " FM". A
// magnitude of 10 or more is outside the table and gives three blanks, so the column keeps its
// width.
std::string_view englishTitle(int code) {
    const auto magnitude = static_cast<std::size_t>(std::abs(code));
    return magnitude < englishTitles.size() ? englishTitles[magnitude] : noTitle;
}

// The report's own English letters.
const ColourLetters englishLetters{"W", "B"};

// No board in that round.
bool isEmpty(const RoundEntry& entry) {
    // All three fields must be blank. A round with a result but no opponent is not empty and is
    // still listed.
    return entry.colour == ' ' && entry.result == ' ' && entry.opponent == "   ";
}

enum class Pass { Rated, Unrated };

// One player's games split by the opponent's rating, with the lines that list them.
struct GameSplit {
    // The lines are formatted while the games are counted but printed later, because the print
    // method may still drop the player.
    std::vector<std::string> ratedLines;
    std::vector<std::string> unratedLines;
    int ratedGames = 0;
    float ratingSum = 0.0F;
    int ratedHalfPoints = 0;
    int unratedHalfPoints = 0;
};

class RatingReport {
public:
    RatingReport(LinePrinter& printer, const ReportContext& context) : out_(printer), context_(context) {}

    // Whether the player had enough games for a report.
    bool print(int place, Pass pass, int count) {
        const int p = context_.tables.atPlace(place);
        const ReportedPlayer& player = context_.tables.player(p);
        // The games are split before the page break, so a player without a report moves no paper.
        const GameSplit games = split(player);
        // At least one rated opponent is needed in either pass, which also keeps the average in
        // ratedPart from dividing by zero. An unrated player needs three: with two rated opponents
        // there is no report, however many unrated ones were met.
        if (games.ratedGames == 0 || (pass == Pass::Unrated && games.ratedGames < gamesOfAnUnratedPlayer)) {
            return false;
        }
        pageBreak(count);
        out_.line(context_.titleLines[0]);
        out_.line(context_.titleLines[1]);
        out_.endLine();
        identity(p, player, pass);
        ratedPart(games);
        unratedPart(games);
        // The ranking is the place in the standings, while "Nr:" in the head is the player's
        // number. Both parts of the split are summed before halving, so 5 and 2 half points give
        // 3.5.
        out_.line("Final Ranking: " + formatted(place, "###") + blanks(23) + "Total Points:           " +
                  formatted((games.ratedHalfPoints + games.unratedHalfPoints) / 2.0, "###.#"));
        signature();
        out_.code(PrinterCode::CondensedOn);
        out_.line(context_.footer.first);
        out_.line(context_.footer.second);
        out_.code(PrinterCode::CondensedOff);
        out_.flush();
        return true;
    }

private:
    [[nodiscard]] GameSplit split(const ReportedPlayer& player) const {
        GameSplit games;
        for (int round = 1; round <= context_.tables.rounds(); ++round) {
            const RoundEntry entry = player.history.entry(round);
            const ReportedPlayer& opponent = context_.tables.player(entry.opponentNumber());
            // Number 0 is excluded first, so a round without an opponent cannot count as a rated
            // game. The colour is not asked about: a round against a rated opponent counts
            // whatever its colour.
            if (entry.opponentNumber() != 0 && opponent.isRated()) {
                ++games.ratedGames;
                games.ratingSum += static_cast<float>(opponent.fideRating);
                games.ratedHalfPoints += resultShown(entry.result).halfPoints;
                games.ratedLines.push_back(gameLine(round, entry));
            } else if (!isEmpty(entry) && !opponent.isRated()) {
                // Rounds with an entry but no opponent come here as well, listed under the forfeit
                // name, so their half points enter the total of the report.
                games.unratedHalfPoints += resultShown(entry.result).halfPoints;
                games.unratedLines.push_back(gameLine(round, entry));
            }
        }
        return games;
    }

    [[nodiscard]] std::string gameLine(int round, const RoundEntry& entry) const {
        const int number = entry.opponentNumber();
        const ReportedPlayer& opponent = context_.tables.player(number);
        // The forfeit name is filled with blanks to 20 characters, since the title and code follow
        // it directly on the line.
        const std::string name = number == 0 ? std::string(forfeitName) : opponent.name;
        return "  " + rightAligned(round, 3) + "  " + englishLetters.column(entry.colour) + "  " + entry.opponent +
               "  " + name + " " + std::string(englishTitle(opponent.titleCode)) + " " + opponent.fideId + " " +
               opponent.federation + " " + rightAligned(opponent.fideRating, ratingWidth) + "   " +
               resultShown(entry.result).text;
    }

    // The count is the number of the report about to be printed in its pass, starting at 1. With 9
    // rounds, report 2 follows after two empty lines and report 3 takes a new page; with 14 rounds
    // every report after the first does.
    void pageBreak(int count) {
        if (count == 1) {
            return;
        }
        if (context_.tables.rounds() > roundsForTwoToAPage || count % 2 == 1) {
            out_.code(PrinterCode::FormFeed);
        } else {
            out_.emptyLines(2);
        }
    }

    void identity(int p, const ReportedPlayer& player, Pass pass) {
        const std::string head =
            "Nr: " + rightAligned(p, 3) + "  Name: " + player.name + " " + std::string(englishTitle(player.titleCode));
        const std::string word = player.isWoman() ? "woman player" : "player";
        if (pass == Pass::Rated) {
            out_.line(head + "    Country: " + player.federation + "        ELO-FIDE " +
                      formatted(player.fideRating, "####"));
        } else {
            out_.line(head + "  Country: " + player.federation + "  unrated " + word);
        }
        out_.line("      Code: " + player.fideId + "  Date of birth: " + player.birthText() + "   " +
                  (player.isWoman() ? word : " "));
    }

    void ratedPart(const GameSplit& games) {
        out_.line("Rated Opponents:");
        out_.line(opponentsHeading);
        for (const std::string& line : games.ratedLines) {
            out_.line(line);
        }
        // For opponents rated 2100 and 2051 the sum 4151 over 2 games gives 2075.5. The division
        // relies on the print method having turned away players without rated games.
        const float average = games.ratingSum / static_cast<float>(games.ratedGames);
        out_.line("Rated Opp. average Rating " + formatted(average, "####.#") + "           Points vs. Rated Opp. " +
                  formatted(games.ratedHalfPoints / 2.0, "###.#") + " of" + numberItem(games.ratedGames));
    }

    void unratedPart(const GameSplit& games) {
        out_.line("Unrated Opponents:");
        for (const std::string& line : games.unratedLines) {
            out_.line(line);
        }
        out_.line(blanks(41) + "Points vs. Unrated Opp. " + formatted(games.unratedHalfPoints / 2.0, "###.#"));
    }

    // The function stands under the signer's name: place, comma, date and six blanks take 36
    // columns.
    void signature() {
        const Certification& by = context_.certification;
        out_.line("certified:");
        // The place is padded to 20 and the date to 8 characters by the form, so 20 + 2 + 8 + 6 =
        // 36 and both lines start in the same column.
        out_.line(by.place + ", " + by.date + blanks(6) + by.signer);
        out_.line(blanks(36) + by.function);
    }

    LinePrinter& out_;
    const ReportContext& context_;
};

void printPass(RatingReport& report, LinePrinter& printer, const ReportContext& context, Pass pass, int firstPlace,
               int lastPlace) {
    int count = 0;
    for (int place = firstPlace; place <= lastPlace; ++place) {
        const bool rated = context.tables.player(context.tables.atPlace(place)).isRated();
        // The print method is called only for players of this pass and gets the number the report
        // would have. If it prints nothing the count stays, so the next player takes that number:
        // when the second of three is dropped, the third shares the page with the first.
        if (rated == (pass == Pass::Rated) && report.print(place, pass, count + 1)) {
            ++count;
        }
    }
    // Without a report there is nothing to eject, and a form feed would cost an empty sheet.
    if (count > 0) {
        printer.code(PrinterCode::FormFeed);
        printer.flush();
    }
}

}  // namespace

void printRatingReports(LinePrinter& printer, const ReportContext& context, int firstPlace, int lastPlace) {
    RatingReport report(printer, context);
    printPass(report, printer, context, Pass::Rated, firstPlace, lastPlace);
    printPass(report, printer, context, Pass::Unrated, firstPlace, lastPlace);
}

}  // namespace swiss::standings
