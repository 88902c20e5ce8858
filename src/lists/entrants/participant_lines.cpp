/*
 * Builds the text of a participant list for paper pages, the list file and the window. The column
 * choice, fixed at construction, decides which headings and which row shape each call returns as
 * finished strings. Headings and rows are spaced separately with literal blank counts, so a field
 * widened in a row needs the matching change in its heading. The texts and the players are held by
 * reference and must outlive the object.
 */
#include "lists/entrants/participant_lines.hpp"

#include "store/dialogue/line_printer.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

constexpr int titleIndent = 20;
// The page word ends in column 75 under the list title.
constexpr int pageWordEnd = 75;
// The pairing list's round line: the round heading fills 40 columns, the page word 32 more.
constexpr int roundHeadingFill = 40;
constexpr int pageWordFill = 32;
constexpr std::size_t boardWidth = 4;
constexpr std::size_t clubWidth = 18;
constexpr std::size_t screenClubWidth = 10;

// The size as int, so that a text longer than its field gives a small negative difference instead
// of wrapping to a huge unsigned one.
int width(const std::string& text) {
    return static_cast<int>(text.size());
}

}  // namespace

// The abbreviations are loaded once here, since every row except a pairing row looks one up.
ParticipantLines::ParticipantLines(const ScreenTexts& texts, const Participants& players, Columns columns, int round)
    : texts_(texts),
      players_(players),
      columns_(columns),
      round_(round),
      abbreviations_(TitleAbbreviations::load(texts)) {}

std::string ParticipantLines::listTitle() const {
    return texts_[columns_ == Columns::Pairing ? text::TitleAlphabeticalPairingList : text::TitleParticipants];
}

std::string ParticipantLines::pageLine(int page) const {
    const std::string& pageWord = texts_[text::PageWord];
    // A page word of 4 letters gets 71 blanks and so ends in column 75; the page number follows
    // it.
    if (columns_ != Columns::Pairing) {
        return blanks(pageWordEnd - width(pageWord)) + pageWord + numberItem(page);
    }
    const std::string& heading = texts_[text::PairingsOfRound];
    // The round number stands between the heading and its fill, so its width shifts the rest: a
    // heading of 25 letters gets 15 blanks, a page word of 4 gets 28, and the page word ends in
    // column 72 plus the width of the round number.
    return heading + numberItem(round_) + blanks(roundHeadingFill - width(heading)) +
           blanks(pageWordFill - width(pageWord)) + pageWord + numberItem(page);
}

// The file's headings are the paper's without the printer codes, with lines of one blank
// for the empty ones, and the rating-body headings spaced for print without condensing.
std::vector<std::string> ParticipantLines::headings(bool onPaper) const {
    const std::string nameAndClub = texts_[text::HeadingName] + blanks(5) + texts_[text::HeadingClub];
    switch (columns_) {
        case Columns::Pairing:
            return {};
        case Columns::Names:
            return {nameAndClub + texts_[text::HeadingPlayerNumber]};
        case Columns::Ratings: {
            const std::string empty = onPaper ? "" : " ";
            return {empty, empty,
                    nameAndClub + texts_[text::HeadingPlayerNumber] + " " + texts_[text::HeadingNationalRating]};
        }
        case Columns::RatingBody:
            break;
    }
    const std::string line =
        texts_[text::HeadingName] + blanks(5) + texts_[text::HeadingBirthDate] + " " +
        leftAligned(texts_[text::HeadingClub], clubWidth) + " " + texts_[text::HeadingPlayerNumber] + " " +
        texts_[text::HeadingNationalRating] + (onPaper ? " " : "  ") + texts_[text::HeadingNationalId] + " " +
        (onPaper ? "Code-FIDE    " : "Code-FIDE  ") + texts_[text::HeadingFederation] + " ELO-FIDE";
    if (!onPaper) {
        return {line};
    }
    // Condensed print is switched off again within the line, so the lines after it do not inherit
    // it; ratingBodyRow does the same for each row.
    return {asText(PrinterCode::CondensedOn) + line + asText(PrinterCode::CondensedOff)};
}

std::vector<std::string> ParticipantLines::paperHeader(int page) const {
    std::vector<std::string> lines = {blanks(titleIndent) + asText(PrinterCode::DoubleWidthOn) + listTitle(),
                                      pageLine(page)};
    // The loop keeps the returned vector alive until it ends, so its strings can be moved out
    // instead of copied.
    for (std::string& heading : headings(true)) {
        lines.push_back(std::move(heading));
    }
    return lines;
}

std::vector<std::string> ParticipantLines::fileHeader() const {
    // The file gets this header once, hence page 1. Five lines come first; the list with ratings
    // adds two blank lines and its heading, which makes 8, and the pairing list adds none.
    std::vector<std::string> lines = {" ", " ", blanks(titleIndent) + listTitle(), pageLine(1), " "};
    for (std::string& heading : headings(false)) {
        lines.push_back(std::move(heading));
    }
    return lines;
}

std::string ParticipantLines::number(int player) const {
    return rightAligned(std::to_string(player), 3);
}

std::string ParticipantLines::title(int player) const {
    return abbreviations_.of(players_.titleCode(player));
}

std::string ParticipantLines::pairingRow(int player) const {
    const Seat& seat = players_.seat(player);
    const std::string place = texts_.inserted(seat.white ? text::WhiteOnBoardAgainst : text::BlackOnBoardAgainst,
                                              rightAligned(std::to_string(seat.board), boardWidth));
    // Opponent 0 stands for the bye and not for a player, so it is caught before the name lookup,
    // which counts players from 1.
    const std::string opponent = seat.opponent == 0 ? texts_[text::ByeOpponentName] : players_.name(seat.opponent);
    return players_.name(player) + " " + place + " " + opponent;
}

std::string ParticipantLines::rowWithClub(int player) const {
    std::string row =
        players_.name(player) + " " + title(player) + " " + players_.club(player) + blanks(5) + number(player);
    // Names and Ratings share this row; the rating behind the player number is the one difference
    // between them.
    if (columns_ == Columns::Ratings) {
        row += "  " + formatted(static_cast<double>(players_.rating(player)), "######");
    }
    return row;
}

// Name and club arrive padded to 20 and 18 characters, so a short one does not pull the later
// columns to the left.
std::string ParticipantLines::ratingBodyRow(int player) const {
    return asText(PrinterCode::CondensedOn) + players_.name(player) + " " + title(player) + blanks(9) +
           players_.birthDate(player) + " " + players_.club(player) + blanks(6) + number(player) + blanks(4) +
           formatted(static_cast<double>(players_.rating(player)), "#####") + blanks(2) + players_.nationalId(player) +
           blanks(2) + players_.internationalId(player) + blanks(4) + players_.federation(player) + blanks(5) +
           formatted(players_.internationalRating(player), "####") + asText(PrinterCode::CondensedOff);
}

std::string ParticipantLines::row(int player) const {
    switch (columns_) {
        case Columns::Pairing:
            return pairingRow(player);
        case Columns::RatingBody:
            return ratingBodyRow(player);
        default:
            return rowWithClub(player);
    }
}

std::vector<std::string> ParticipantLines::screenHeading() const {
    if (columns_ != Columns::RatingBody) {
        return {listTitle(), texts_[text::HeadingName] + blanks(5) + texts_[text::HeadingClub] +
                                 texts_[text::HeadingPlayerNumber] + " " + texts_[text::HeadingNationalRating]};
    }
    // The rating-body headings are staggered over two lines in the window, so this list returns
    // three lines where the others return two.
    return {listTitle(),
            texts_[text::HeadingName] + blanks(11) + leftAligned(texts_[text::HeadingClub], screenClubWidth) +
                texts_[text::HeadingPlayerNumber] + blanks(2) + texts_[text::HeadingNationalId] + blanks(8) +
                texts_[text::HeadingFederation],
            blanks(16) + texts_[text::HeadingBirthDate] + blanks(16) + texts_[text::HeadingNationalRating] + blanks(4) +
                "Code-FIDE  ELO-FIDE"};
}

std::string ParticipantLines::screenRow(int player) const {
    if (columns_ != Columns::RatingBody) {
        return rowWithClub(player);
    }
    // This row carries no printer codes and gives the club 10 characters instead of 18, the same
    // width its heading has in screenHeading.
    return players_.name(player) + title(player) + " " + players_.birthDate(player) + " " +
           leftAligned(players_.club(player), screenClubWidth) + " " + number(player) + " " +
           formatted(static_cast<double>(players_.rating(player)), "####") + " " + players_.nationalId(player) + " " +
           players_.internationalId(player) + " " + players_.federation(player) + " " +
           formatted(players_.internationalRating(player), "####");
}

}  // namespace swiss::lists
