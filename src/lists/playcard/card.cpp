/*
 * Builds one player's card as finished text lines from a roster read beforehand; it neither reads
 * files nor draws. PlayerCards::of walks the posted rounds, adds a line for the paired next round
 * if there is one, and closes with the average of the opponents' ratings. One Average is passed by
 * reference through each opponent lookup, so building an opponent's text also counts him.
 * nextOpponents prepares the signed entries from which the next round's opponent and colour are
 * read.
 */
#include "lists/playcard/card.hpp"

#include <cstdlib>

#include "store/records/player_files.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

constexpr std::size_t numberWidth = 3;
constexpr std::size_t nameWidth = 20;
constexpr std::size_t ratingWidth = 4;
constexpr std::size_t clubWidth = 18;
constexpr std::size_t nationalIdWidth = 6;
constexpr std::size_t federationWidth = 3;
constexpr std::size_t fideIdWidth = 11;
constexpr std::size_t resultWidth = 3;
constexpr std::size_t runningWidth = 5;
constexpr std::size_t averageWidth = 6;
// An unrated opponent counts in the average as this.
constexpr long unratedCounts = 2000;
constexpr std::string_view nextRoundResult = " ? ";

// Code 1 is no title and 0 a woman without one; a code beyond the table names none.
bool hasTitle(int code) {
    // The sign is ignored for this test, so -2 is judged like 2. The code still goes to the
    // abbreviation table with its sign.
    const int magnitude = std::abs(code);
    return magnitude > 1 && magnitude <= TitleAbbreviations::highestCode;
}

}  // namespace

// What a round line shows of the opponent.
struct PlayerCards::Opponent {
    // The fields are text already brought to column width, so roundLine only joins them.
    // opponent() fills them by position, so a change of order here must be made there too.
    std::string number;
    std::string name;
    std::string federation;
    std::string nationalId;
    std::string nationalRating;
    std::string fideRating;
    std::string title;
};

// The sign carries the colour. Board 4 against 9 gives player 4 the entry +9 and player 9 the
// entry -4. On a bye board, 5 against 0, player 5 gets 0.
std::vector<int> nextOpponents(const std::vector<BoardRecord>& boards, int players) {
    // A negative count is raised to 0, as it would otherwise turn into a huge size.
    std::vector<int> opponents(static_cast<std::size_t>(std::max(players, 0)), 0);
    // Numbers outside 1..players are ignored, which also drops the bye side of a board. If a
    // player stands on two boards, the later one wins.
    const auto set = [&](int player, int entry) {
        if (player >= 1 && player <= players) {
            opponents[static_cast<std::size_t>(player - 1)] = entry;
        }
    };
    for (const BoardRecord& board : boards) {
        set(board.white, board.black);
        set(board.black, -board.white);
    }
    return opponents;
}

PlayerCards::PlayerCards(const ScreenTexts& texts, const CardRoster& roster)
    : texts_(texts),
      roster_(roster),
      abbreviations_(TitleAbbreviations::load(texts)),
      letters_(standings::ColourLetters::load(texts)) {}

// Player 0, the missing opponent, holds nothing.
std::string PlayerCards::text(const RecordFile& file, int player, std::size_t width) const {
    if (player < 1) {
        return blanks(static_cast<int>(width));
    }
    return withoutFiller(leftAligned(file.record(player), width));
}

long PlayerCards::column(const std::vector<long>& values, int player) const {
    const auto index = static_cast<std::size_t>(player - 1);
    // For player 0 the index wraps to a huge value, but the test of player comes first and gives
    // 0. A column shorter than the player number gives 0 as well.
    return player >= 1 && index < values.size() ? values[index] : 0;
}

std::vector<std::string> PlayerCards::identity(int player) const {
    const auto& t = texts_;
    const std::string* club = roster_.clubNames.find(column(roster_.clubs, player));
    // A club code without a name leaves blanks of the same width, so the line keeps its length.
    const std::string clubName = club != nullptr ? leftAligned(*club, clubWidth) : std::string(clubWidth, ' ');
    const int code = roster_.titleCodes.integer(player);
    const long nationalRating = column(roster_.nationalRatings, player);
    std::string ratings;
    // Without a national rating its label goes too, and the FIDE part of the line moves left.
    if (nationalRating > 0) {
        ratings = t[text::LabelNationalRating] + " " + rightAligned(nationalRating, ratingWidth);
    }
    return {t[text::LabelPlayerNumber] + ":" + rightAligned(player, numberWidth) + "  " + t[text::LabelName] + " " +
                leftAligned(roster_.names.record(player), nameWidth) + " " + t[text::LabelFederation] + ":" +
                text(roster_.federations, player, federationWidth) + "  " + t[text::LabelClub] + ":" + clubName,
            t[text::LabelNationalId] + ":" + text(roster_.nationalIds, player, nationalIdWidth) +
                " Code-FIDE: " + text(roster_.fideIds, player, fideIdWidth) + "  " + ratings + "        ELO-FIDE " +
                rightAligned(roster_.fideRatings.integer(player), ratingWidth) +
                (hasTitle(code) ? " " + abbreviations_.of(code) : "   ")};
}

std::string PlayerCards::heading() const {
    const auto& t = texts_;
    return t[text::HeadingRound] + " " + t[text::HeadingColour] + " " + t[text::HeadingOpponentNumber] + " " +
           t[text::HeadingOpponentName] + " " + t[text::HeadingOpponentFederation] + " " + t[text::LabelNationalId] +
           " " + t[text::LabelNationalRating] + " " + " ELO-FIDE " + t[text::HeadingResult] + " " +
           t[text::HeadingRunningTotal];
}

// A pending game shows the installation's pending word.
std::string PlayerCards::resultText(char result) const {
    // The mark is padded to the three columns of a result, so the running score after it stays in
    // its column.
    return result == '?' ? leftAligned(texts_[text::PendingMark], resultWidth) : standings::resultShown(result).text;
}

// An opponent of a game counts in the average, at 2000 when he has no rating.
PlayerCards::Opponent PlayerCards::opponent(int number, const std::string& shownNumber, Average& average) const {
    // Returns before the average is touched, so a bye or a missing opponent does not count as a
    // game.
    if (number == 0) {
        return {"   ",
                texts_[text::NoOpponentName],
                text(roster_.federations, 0, federationWidth),
                text(roster_.nationalIds, 0, nationalIdWidth),
                std::string(ratingWidth, ' '),
                std::string(ratingWidth, ' '),
                "   "};
    }
    const long fide = roster_.fideRatings.integer(number);
    // Opponents rated 2100 and 0 give a sum of 4100 over 2 games, shown as 2050.0. The card itself
    // still shows the rating 0.
    average.sum += fide == 0 ? unratedCounts : fide;
    ++average.count;
    const int code = roster_.titleCodes.integer(number);
    return {shownNumber,
            leftAligned(roster_.names.record(number), nameWidth),
            text(roster_.federations, number, federationWidth),
            text(roster_.nationalIds, number, nationalIdWidth),
            rightAligned(column(roster_.nationalRatings, number), ratingWidth),
            rightAligned(fide, ratingWidth),
            hasTitle(code) ? abbreviations_.of(code) : "   "};
}

// The running score is not part of this line; of() appends it for posted rounds, and the next
// round goes without.
std::string PlayerCards::roundLine(int round, const std::string& colour, const Opponent& opponent,
                                   const std::string& result) const {
    return rightAligned(round, numberWidth) + "   " + colour + "   " + opponent.number + " " + opponent.name + " " +
           opponent.federation + "  " + opponent.nationalId + "   " + opponent.nationalRating + "   " +
           opponent.fideRating + " " + opponent.title + " " + result;
}

std::string PlayerCards::averageLine(const Average& average) const {
    // With no opponent counted the average is shown as 0.0, which avoids dividing by zero.
    const double value = average.count == 0 ? 0.0 : static_cast<double>(average.sum) / average.count;
    return texts_[text::CardOpponentsAverage] + " (ELO = 0 ->2000): " + formatted(value, averageWidth, 1) + " " +
           texts_[text::CardGamesWord] + numberItem(average.count);
}

// The player must be in 1..players, since his number is used unchecked as an index for the next
// round.
Card PlayerCards::of(int player) const {
    Card card{identity(player), heading(), {}, {}};
    const GameHistory history(roster_.histories.record(player));
    // A history is read for at most maxRounds rounds, whatever the control record says.
    const int posted = std::min(roster_.control.postedRounds, maxRounds);
    Average average;
    long running = 0;
    for (int round = 1; round <= posted; ++round) {
        const RoundEntry entry = history.entry(round);
        const Opponent against = opponent(entry.opponentNumber(), entry.opponent, average);
        const std::string result = resultText(entry.result);
        // A pending game adds what its installed text begins with, nothing unless a number.
        running += roundHalfEven(numericValue(result));
        // The running score is kept in half points and halved only here, so 7 shows as 3.5.
        card.rounds.push_back(roundLine(round, letters_.column(entry.colour), against, result) + "  " +
                              formatted(static_cast<double>(running) / 2.0, runningWidth, 1));
    }
    // An empty list means that no round is paired. After the last possible round there is no next
    // line either.
    if (!roster_.nextOpponents.empty() && posted < maxRounds) {
        const int next = roster_.nextOpponents[static_cast<std::size_t>(player - 1)];
        // +9 becomes White against 9 and -4 Black against 4. An entry of 0 leaves the colour blank
        // and, through opponent(), shows the text for no opponent.
        const char colour = next > 0 ? 'W' : (next < 0 ? 'S' : ' ');
        const int number = std::abs(next);
        card.rounds.push_back(roundLine(posted + 1, letters_.column(colour),
                                        opponent(number, rightAligned(number, numberWidth), average),
                                        std::string(nextRoundResult)));
    }
    // Comes after the next round's line because that opponent, though not yet played, is already
    // counted in the average.
    card.average = averageLine(average);
    return card;
}

}  // namespace swiss::lists
