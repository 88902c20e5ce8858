/*
 * Builds the rating file in memory and stores it in the slot under ratingFileBase. The director's
 * form is asked first, and its answers with the number of rounds make the header line. Then every
 * player's rounds are gathered into a RatedGames, which decides whether the player is reported and
 * supplies the figures of the line. The slot's file is replaced in one step at the end, when the
 * whole content is ready.
 */
#include "standings/gamerept/rating_file.hpp"

#include <vector>

#include "standings/gamerept/forms.hpp"
#include "standings/listing/round_line.hpp"
#include "standings/rating_lines/rated_games.hpp"
#include "standings/rating_lines/rating_lines.hpp"
#include "store/dialogue/list_frame.hpp"

namespace swiss::standings {
namespace {

constexpr std::string_view unknownIdentifier = "00000000000";

// Only games played over the board count: a bye, a forfeit and a missing board have no
// colour, and an unrated opponent adds nothing.
RatedGames ratedGamesOf(const ReportTables& tables, const ReportedPlayer& player) {
    RatedGames games(player.fideRating);
    for (int round = 1; round <= tables.rounds(); ++round) {
        const RoundEntry entry = player.history.entry(round);
        // The opponent is looked up before the number is tested, so entry 0 of the tables is read
        // for a round without an opponent.
        const ReportedPlayer& opponent = tables.player(entry.opponentNumber());
        const bool played = entry.colour == 'W' || entry.colour == 'S';
        if (played && entry.opponentNumber() != 0 && opponent.isRated()) {
            games.add(opponent.fideRating, resultShown(entry.result).halfPoints);
        }
    }
    return games;
}

std::string identifierOf(const ReportedPlayer& player) {
    // An identifier that is empty or all blanks counts as unknown. The substitute is used only for
    // an unrated player; a rated one keeps the field as it was read.
    const bool unknown = player.fideId.find_first_not_of(' ') == std::string::npos;
    return !player.isRated() && unknown ? std::string(unknownIdentifier) : player.fideId;
}

RatingReportLine lineOf(const ReportedPlayer& player, const RatedGames& games) {
    RatingReportLine line;
    line.identifier = identifierOf(player);
    line.name = player.name;
    line.sex = player.isWoman() ? 'f' : 'm';
    line.federation = player.federation;
    line.birthDate = player.birthText();
    line.points = games.points();
    line.games = games.games();
    line.averageRating = games.averageRating();
    return line;
}

// Rated players first, then unrated ones, each in the order of the standings.
std::vector<std::string> playerLines(const ReportTables& tables) {
    std::vector<std::string> lines;
    // Going through the standings twice keeps their order within both groups: if places 1 and 3
    // are rated and place 2 is not, the lines come out as 1, 3, 2.
    for (const bool rated : {true, false}) {
        for (int place = 1; place <= tables.players(); ++place) {
            const ReportedPlayer& player = tables.player(tables.atPlace(place));
            const RatedGames games = ratedGamesOf(tables, player);
            // A player whose games do not qualify gets no line at all, so the file can hold fewer
            // lines than there are players.
            if (player.isRated() == rated && games.reported()) {
                lines.push_back(lineOf(player, games).text());
            }
        }
    }
    return lines;
}

}  // namespace

void writeRatingFile(Desk& desk, Slot& slot, const ReportTables& tables, const TitleLines& titles) {
    const RatingFileHeading heading = askRatingFileHeading(desk, titles);
    const RatingReportHeader header{heading.identifier, heading.tournamentName, heading.federation, heading.date,
                                    tables.rounds()};
    // Each line, the last one included, ends with carriage return and line feed, written out here
    // and not left to the platform.
    std::string content = header.text() + "\r\n";
    for (const std::string& line : playerLines(tables)) {
        content += line + "\r\n";
    }
    slot.replace(ratingFileBase, content);
    showFileWritten(desk, slot, ratingFileBase);
}

}  // namespace swiss::standings
