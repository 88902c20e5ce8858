/*
 * Makes the rating report in two passes over the tournament report. The first pass sorts each line
 * by its tag into the header or the player list and notes every player's rating by number; the
 * second scores each player's games against rated opponents and writes a line for those whose
 * games are to be reported. The passes cannot be merged, because a player may have met someone
 * listed further down.
 */
#include "standings/ratecsv/rating_report.hpp"

#include <algorithm>
#include <map>
#include <string_view>

#include "standings/rating_lines/rated_games.hpp"
#include "standings/rating_lines/rating_lines.hpp"
#include "store/records/tournament_report.hpp"
#include "store/text/numbers.hpp"

namespace swiss::standings {
namespace {

constexpr std::size_t identifierWidth = 8;
constexpr std::size_t droppedAtMost = 3;
constexpr std::size_t federationWidth = 3;
constexpr std::size_t shortValueWidth = 8;
constexpr std::string_view unknownIdentifier = "00000000";

bool tagged(std::string_view line, std::string_view tag) {
    // The cut stops at the end of the line, so a line shorter than the tag simply fails to match.
    return line.substr(0, tag.size()) == tag;
}

// Up to `width` characters of a header line's value, as many as there are.
std::string headerValue(std::string_view line, std::size_t width) {
    // Columns count from 1, positions from 0. The check after it is needed because substr throws
    // when it starts beyond the end.
    const std::size_t from = headerValueColumn - 1;
    return from < line.size() ? std::string(line.substr(from, width)) : std::string();
}

struct ReportedRound {
    int opponent;
    char colour;
    char result;
};

// A player line of the tournament report, as the rating report reads it.
struct ReportedPlayer {
    int number = 0;
    int rating = 0;
    std::string name;
    std::string federation;
    std::string fideId;
    std::string birthDate;
    std::vector<ReportedRound> rounds;

    static ReportedPlayer read(std::string_view line) {
        namespace columns = player_line;
        ReportedPlayer player;
        player.number = static_cast<int>(numericValue(columns::number.in(line)));
        player.rating = static_cast<int>(roundHalfEven(numericValue(columns::rating.in(line))));
        player.name = columns::wideName.in(line);
        player.federation = columns::federation.in(line);
        player.fideId = columns::fideId.in(line);
        player.birthDate = columns::birthDate.in(line);
        // Worked out in floating point, so a line shorter than the fixed part gives a count of
        // zero or less and no rounds. Rounding to the nearest count still includes a last block
        // that lost a few trailing blanks.
        const double blocks = (static_cast<double>(line.size()) - columns::fixedLength) / columns::blockWidth;
        for (long k = 0; k < roundHalfEven(blocks); ++k) {
            const std::size_t start = columns::fixedLength + static_cast<std::size_t>(k) * columns::blockWidth;
            // The field takes a column counted from 1, hence the added one.
            const std::string block = LineField{start + 1, columns::blockWidth}.in(line);
            player.rounds.push_back({static_cast<int>(numericValue(columns::blockOpponent.in(block))),
                                     columns::blockColour.in(block)[0], columns::blockResult.in(block)[0]});
        }
        return player;
    }
};

int halfPointsOf(char result) {
    // Only results that passed counts() get here, so the final 0 stands for a loss.
    return result == '1' ? 2 : (result == '=' ? 1 : 0);
}

// Both conditions must hold: 'w' with '1' counts, but 'w' with any mark other than the three does
// not, nor does a result without a colour.
bool counts(const ReportedRound& round) {
    const bool played = round.colour == 'w' || round.colour == 'b';
    const bool decided = round.result == '1' || round.result == '=' || round.result == '0';
    return played && decided;
}

// "year/month/day" becomes day.month.year with two digits each.
std::string shortBirthDate(const std::string& reported) {
    // An empty field takes this way too, which keeps the cuts below from starting beyond its end.
    if (reported.find_first_not_of(' ') == std::string::npos) {
        return leftAligned("", shortValueWidth);
    }
    // "1985/03/07" becomes "07.03.85".
    return reported.substr(8, 2) + "." + reported.substr(5, 2) + "." + reported.substr(2, 2);
}

class RatingReport {
public:
    explicit RatingReport(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            take(line);
        }
    }

    [[nodiscard]] std::vector<std::string> lines() const {
        std::vector<std::string> lines = {header_.text()};
        for (const ReportedPlayer& player : players_) {
            RatedGames games(player.rating);
            for (const ReportedRound& round : player.rounds) {
                // A number that no player line carries comes back as 0, just like an unrated
                // opponent, and the test below drops both.
                const int opponentRating = ratingOf(round.opponent);
                if (counts(round) && opponentRating > 0) {
                    games.add(opponentRating, halfPointsOf(round.result));
                }
            }
            // RatedGames decides from the player's own rating and the games added, so it is asked
            // only after the last round.
            if (games.reported()) {
                lines.push_back(lineOf(player, games).text());
            }
        }
        return lines;
    }

private:
    void take(std::string_view line) {
        // The first tag that fits takes the line, and a line with no known tag is ignored. A
        // repeated header line replaces the earlier value.
        if (tagged(line, report_tag::tournamentName)) {
            header_.tournamentName =
                leftAligned(headerValue(line, RatingReportLine::nameWidth), RatingReportLine::nameWidth);
        } else if (tagged(line, report_tag::federation)) {
            header_.federation = headerValue(line, federationWidth);
        } else if (tagged(line, report_tag::startDate)) {
            header_.date = headerValue(line, shortValueWidth);
        } else if (tagged(line, report_tag::chiefArbiter)) {
            header_.identifier = headerValue(line, shortValueWidth);
        } else if (tagged(line, report_tag::player)) {
            // The first player line brings the federation to its full width; in a report without
            // players it stays as read.
            header_.federation = leftAligned(header_.federation, federationWidth);
            players_.push_back(ReportedPlayer::read(line));
            // The header gets the round count of the longest player line, as lines may differ in
            // length.
            header_.rounds = std::max(header_.rounds, static_cast<int>(players_.back().rounds.size()));
            // Numbers come from the report itself and may have gaps, so ratings are kept in a map
            // rather than by position.
            ratings_[players_.back().number] = players_.back().rating;
        }
    }

    [[nodiscard]] int ratingOf(int number) const {
        const auto found = ratings_.find(number);
        return found == ratings_.end() ? 0 : found->second;
    }

    static RatingReportLine lineOf(const ReportedPlayer& player, const RatedGames& games) {
        RatingReportLine line;
        // The player's own rating decides: an unrated player gets the zeros even when his line
        // carries an identifier.
        line.identifier = player.rating > 0 ? reportedIdentifier(player.fideId) : std::string(unknownIdentifier);
        line.name = player.name;
        line.federation = player.federation;
        line.birthDate = shortBirthDate(player.birthDate);
        line.points = games.points();
        line.games = games.games();
        line.averageRating = games.averageRating();
        return line;
    }

    RatingReportHeader header_;
    std::vector<ReportedPlayer> players_;
    std::map<int, int> ratings_;
};

}  // namespace

// An identifier whose significant part is longer than eight characters is returned whole; others
// are fitted to eight.
std::string reportedIdentifier(const std::string& fideId) {
    const auto first = fideId.find_first_not_of(" 0");
    // Only blanks are cut at the end, since a trailing zero belongs to the number. "0123456789"
    // has nine characters from its first non-zero digit and comes back as "123456789".
    const auto last = fideId.find_last_not_of(' ');
    if (first != std::string::npos && last - first + 1 > identifierWidth) {
        return fideId.substr(first, last - first + 1);
    }
    std::size_t dropped = 0;
    // At most three leading blanks or zeros go: "00001234567" becomes "01234567", keeping one
    // zero. A field of nothing but blanks and zeros also comes this way.
    while (dropped < droppedAtMost && dropped < fideId.size() && (fideId[dropped] == ' ' || fideId[dropped] == '0')) {
        ++dropped;
    }
    return leftAligned(std::string_view(fideId).substr(dropped), identifierWidth);
}

std::vector<std::string> ratingReportOf(const std::vector<std::string>& tournamentReport) {
    return RatingReport(tournamentReport).lines();
}

}  // namespace swiss::standings
