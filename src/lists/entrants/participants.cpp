/*
 * Loads the player data one list needs from a slot and hands it out by player number. The
 * constructor reads names and titles, which every list uses; read() then adds seats, or ratings
 * and clubs, or these and the rating-body files, depending on the columns chosen. Player numbers
 * start at 1: the rating and club code columns are indexed by player - 1, the seats by the number
 * itself. The lookups do no range check of their own, so callers pass 1..count().
 */
#include "lists/entrants/participants.hpp"

#include <algorithm>

#include "prepare/winner_tree/winner_tree.hpp"
#include "store/records/board_files.hpp"
#include "store/records/player_files.hpp"
#include "store/text/numbers.hpp"

namespace swiss::lists {
namespace {

constexpr std::size_t clubWidth = 18;
// The rating list puts the highest first by taking the smallest distance to this.
constexpr long ratingCeiling = 3000;

// Stands in for a file the chosen list does not read: it has the layout's record length and
// filler, and nothing is taken from the slot.
RecordFile emptyFile(const RecordLayout& layout) {
    return {layout.length, layout.filler};
}

}  // namespace

// A negative count becomes 0. count_ is declared before seats_ and therefore set first, which the
// seat vector's size relies on; the extra element lets a player number serve as index.
Participants::Participants(const Slot& slot, int count)
    : count_(std::max(count, 0)),
      names_(readPlayerRecords(slot, namesFile, count)),
      titles_(readPlayerRecords(slot, titlesFile, count)),
      seats_(static_cast<std::size_t>(count_) + 1),
      birthDates_(emptyFile(birthDatesFile)),
      nationalIds_(emptyFile(nationalIdsFile)),
      internationalIds_(emptyFile(internationalIdsFile)),
      federations_(emptyFile(federationsFile)),
      internationalRatings_(emptyFile(ratingsFile)) {}

Participants Participants::read(const Slot& slot, const ControlRecord& control, Columns columns) {
    Participants players(slot, control.playerCount);
    const auto count = static_cast<std::size_t>(players.count_);
    // This branch returns before the rating and club files are opened, so the pairing list can be
    // made without them.
    if (columns == Columns::Pairing) {
        // The pairing list shows no ratings and no clubs; zeros keep every lookup defined.
        players.readSeats(slot, control);
        players.ratings_.assign(count, 0);
        players.clubCodes_.assign(count, 0);
        return players;
    }
    players.ratings_ = readColumn(slot, Column::NationalRating, players.count_);
    players.clubs_ = ClubNames::read(slot, control.clubCount);
    players.clubCodes_ = readColumn(slot, Column::ClubCode, players.count_);
    // The other lists keep the empty files from the constructor, so a missing rating-body file
    // stops this list alone.
    if (columns == Columns::RatingBody) {
        players.birthDates_ = readPlayerRecords(slot, birthDatesFile, players.count_);
        players.nationalIds_ = readPlayerRecords(slot, nationalIdsFile, players.count_);
        players.internationalIds_ = readPlayerRecords(slot, internationalIdsFile, players.count_);
        players.federations_ = readPlayerRecords(slot, federationsFile, players.count_);
        players.internationalRatings_ = readPlayerRecords(slot, ratingsFile, players.count_);
    }
    return players;
}

// The boards of the round about to be played; a number that names no player sits nowhere.
void Participants::readSeats(const Slot& slot, const ControlRecord& control) {
    const int round = control.postedRounds + 1;
    // With 4 rounds posted the seats are those of round 5. Once maxRounds are posted there is no
    // next round, and every player keeps the default seat with board 0.
    if (round < 1 || round > maxRounds) {
        return;
    }
    const auto seat = [this](int player, Seat place) {
        if (player >= 1 && player <= count_) {
            seats_[static_cast<std::size_t>(player)] = place;
        }
    };
    int board = 0;
    for (const BoardRecord& pairing : readBoards(slot, pairsFile, control, round)) {
        // The board number is the position in the pairs file, counted from 1, so a bye uses up a
        // number too.
        ++board;
        seat(pairing.white, {board, true, pairing.black});
        // Black 0 is a bye, and only White gets a seat. Otherwise both sides are stored: if the
        // third pairing is 7 against 12, player 7 gets board 3, White, opponent 12, and player 12
        // gets board 3, Black, opponent 7.
        if (pairing.black != 0) {
            seat(pairing.black, {board, false, pairing.white});
        }
    }
}

std::string Participants::name(int player) const {
    return leftAligned(names_.record(player), namesFile.length);
}

int Participants::titleCode(int player) const {
    return titles_.integer(player);
}

long Participants::rating(int player) const {
    return ratings_[static_cast<std::size_t>(player - 1)];
}

std::string Participants::club(int player) const {
    // A code without a club gives a null pointer, which turns into 18 blanks and keeps the row's
    // width.
    const std::string* name = clubs_.find(clubCodes_[static_cast<std::size_t>(player - 1)]);
    return leftAligned(name == nullptr ? std::string() : *name, clubWidth);
}

const Seat& Participants::seat(int player) const {
    return seats_[static_cast<std::size_t>(player)];
}

std::string Participants::birthDate(int player) const {
    return leftAligned(birthDates_.record(player), birthDatesFile.length);
}

std::string Participants::nationalId(int player) const {
    return leftAligned(nationalIds_.record(player), nationalIdsFile.length);
}

std::string Participants::internationalId(int player) const {
    return leftAligned(internationalIds_.record(player), internationalIdsFile.length);
}

std::string Participants::federation(int player) const {
    return leftAligned(federations_.record(player), federationsFile.length);
}

int Participants::internationalRating(int player) const {
    return internationalRatings_.integer(player);
}

std::vector<int> Participants::inOrder(Order order) const {
    // The numbers start in ascending order, and that is also the result for an order that is
    // neither by name nor by rating.
    std::vector<int> players;
    for (int p = 1; p <= count_; ++p) {
        players.push_back(p);
    }
    switch (order) {
        case Order::ByName:
            // Names compare byte by byte in the code page; a tie keeps the left one.
            return prepare::winnerTreeOrder(players, [this](int left, int right) { return name(right) < name(left); });
        case Order::ByRating:
            // True means the right player goes ahead. With 1800 left and 2100 right, 900 < 1200
            // puts the right one first; equal ratings give false and keep the left. A rating above
            // 3000 gives a negative distance and still sorts in front, as the type is signed.
            return prepare::winnerTreeOrder(players, [this](int left, int right) {
                return ratingCeiling - rating(right) < ratingCeiling - rating(left);
            });
        default:
            return players;
    }
}

}  // namespace swiss::lists
