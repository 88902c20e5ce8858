/*
 * Holds the players, clubs and control record of one slot in memory and writes the changed files
 * back as one commit. Roster::read fills a RecordFile or a vector from each file, and player and
 * setPlayer translate between these and a PlayerEntry. The changing methods raise flags, from
 * which save chooses the files to write and which it clears after the commit. Records count from 1
 * but the vectors from 0, so player p stands at index p - 1, and the three player vectors must
 * stay as long as the player count.
 */
#include "installation/personal/roster.hpp"

#include <algorithm>
#include <cstdlib>

#include "store/platform/code_page.hpp"
#include "store/platform/files.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/club_names.hpp"
#include "store/records/rebuild_mark.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"

namespace swiss::installation {
namespace {

// A text field as stored: the "/" filler when it holds nothing.
std::string storedText(std::string_view text, std::size_t width, bool rightAlign) {
    // An empty text fills the whole record, so a width of 3 gives "///".
    if (text.empty()) {
        return {std::string(width, emptyFieldFiller)};
    }
    return rightAlign ? rightAligned(text, width) : leftAligned(text, width);
}

// The reverse of storedText: a record of nothing but filler reads as empty. A "/" beside other
// characters is kept as part of the value.
std::string shownText(std::string_view record) {
    if (record.find_first_not_of(emptyFieldFiller) == std::string_view::npos) {
        return {};
    }
    return trimmedLine(record);
}

// Records up to `last` that the file does not hold yet get the filling of an empty record.
void fillTo(RecordFile& file, int last, std::string_view empty) {
    // Starts behind the last record held: with 3 records and last = 5 it writes 4 and 5, and with
    // 5 or more it writes none.
    for (int r = file.count() + 1; r <= last; ++r) {
        file.set(r, empty);
    }
}

void putRecords(Commit& commit, const Slot& slot, const RecordLayout& layout, const RecordFile& file) {
    commit.put(slot.fileName(layout.base), file.content());
}

void putColumn(Commit& commit, const Slot& slot, Column column, const std::vector<long>& values) {
    commit.put(slot.fileName(columnBase(column)), columnText(values));
}

}  // namespace

// Code 5 is title 5 for a man and -5 the same for a woman; 1 is a man without a title and 0 a
// woman without one.
Title Title::decode(int code) {
    return {code == 0 ? none : std::abs(code), code <= 0};
}

int Title::code() const {
    if (!woman) {
        return title;
    }
    // A woman without a title is written as 0, not as -1, though decode reads both alike.
    return title == none ? 0 : -title;
}

Roster Roster::read(Slot slot) {
    Roster roster(slot);
    roster.control_ = readControlRecord(slot);
    const int n = roster.control_.playerCount;
    roster.names_ = readPlayerRecords(slot, namesFile, n);
    roster.titles_ = readPlayerRecords(slot, titlesFile, n);
    roster.ratings_ = readPlayerRecords(slot, ratingsFile, n);
    roster.nationalIds_ = readPlayerRecords(slot, nationalIdsFile, n);
    roster.federations_ = readPlayerRecords(slot, federationsFile, n);
    roster.fideIds_ = readPlayerRecords(slot, internationalIdsFile, n);
    roster.birthDates_ = readPlayerRecords(slot, birthDatesFile, n);
    roster.histories_ = readEntryHistories(slot, roster.control_);
    // Without players the vectors stay empty and the column files are not asked for, as such a
    // slot may not have them.
    if (n > 0) {
        roster.clubCodes_ = readColumn(slot, Column::ClubCode, n);
        roster.status_ = readColumn(slot, Column::Status, n);
        roster.nationalRatings_ = readColumn(slot, Column::NationalRating, n);
    }
    const ClubNames clubs = ClubNames::read(slot, roster.control_.clubCount);
    // The order in the file gives the club its number: club c goes to index c - 1.
    for (int c = 1; c <= roster.control_.clubCount; ++c) {
        roster.clubNames_.push_back(trimmedLine(*clubs.find(c)));
    }
    return roster;
}

// The number must lie in 1..players(), since the vectors are indexed without a check.
PlayerEntry Roster::player(int number) const {
    const auto at = static_cast<std::size_t>(number - 1);
    PlayerEntry entry;
    entry.name = trimmedLine(names_.record(number));
    entry.titleCode = titles_.integer(number);
    entry.fideRating = ratings_.integer(number);
    entry.nationalRating = static_cast<int>(nationalRatings_[at]);
    entry.club = static_cast<int>(clubCodes_[at]);
    entry.federation = shownText(federations_.record(number));
    entry.fideId = shownText(fideIds_.record(number));
    entry.nationalId = shownText(nationalIds_.record(number));
    entry.birthDate = shownText(birthDates_.record(number));
    return entry;
}

void Roster::setPlayer(int number, const PlayerEntry& entry) {
    const auto at = static_cast<std::size_t>(number - 1);
    // A new number must be exactly players() + 1: the vectors grow by one element, and the lines
    // below write to index number - 1.
    if (number > players()) {
        clubCodes_.push_back(0);
        // Status 0 means taking part; save counts these zeros as the active players.
        status_.push_back(0);
        nationalRatings_.push_back(0);
        // Must come before the player count is raised, since players() still names the last player
        // before the new one. The set below then replaces whatever the new number's record held.
        fillTo(histories_, players(), GameHistory::fresh().record());
        histories_.set(number, GameHistory::fresh().record());
        control_.playerCount = number;
        historiesChanged_ = true;
        rebuildDue_ = true;
    } else if (nationalRatings_[at] != entry.nationalRating) {
        rebuildDue_ = true;  // the opponents' average rating is derived from it
    }
    names_.set(number, entry.name);
    titles_.setInteger(number, static_cast<std::int16_t>(entry.titleCode));
    ratings_.setInteger(number, static_cast<std::int16_t>(entry.fideRating));
    nationalIds_.set(number, storedText(entry.nationalId, nationalIdsFile.length, false));
    federations_.set(number, storedText(entry.federation, federationsFile.length, false));
    // The FIDE number is the one text stored right aligned; the others begin at the left.
    fideIds_.set(number, storedText(entry.fideId, internationalIdsFile.length, true));
    birthDates_.set(number, storedText(entry.birthDate, birthDatesFile.length, false));
    clubCodes_[at] = entry.club;
    nationalRatings_[at] = entry.nationalRating;
    playersChanged_ = true;
}

// A number outside 1..clubs(), such as 0 for no club, gives an empty text. It is static so that
// the returned reference stays valid; a reference to a real name may not outlive addClub, which
// can move the list.
const std::string& Roster::clubName(int club) const {
    static const std::string none;
    return club >= 1 && club <= clubs() ? clubNames_[static_cast<std::size_t>(club - 1)] : none;
}

std::optional<int> Roster::clubNamed(std::string_view name) const {
    const std::string wanted = lowerCase(trimmedLine(name));
    for (std::size_t c = 0; c < clubNames_.size(); ++c) {
        if (lowerCase(clubNames_[c]) == wanted) {
            return static_cast<int>(c + 1);
        }
    }
    return std::nullopt;
}

// The new club comes last, so its number equals the new count and earlier numbers stay valid.
// Limit and duplicate names are the caller's to check, as takeClub and takeNewClub do.
int Roster::addClub(std::string_view name) {
    clubNames_.emplace_back(name);
    clubsChanged_ = true;
    return clubs();
}

// Players refer to their club by number, so none of their records change.
void Roster::renameClub(int club, std::string_view name) {
    clubNames_[static_cast<std::size_t>(club - 1)] = std::string(name);
    clubsChanged_ = true;
}

// The counter records say how many players a master file holds; the low ones share their
// record with player 513 and so are kept only while there is none.
void Roster::writeCounters() {
    const int n = players();
    // From lowCounterRecord players on, that record belongs to a player, and writing the count
    // would destroy his rating and federation.
    if (n < lowCounterRecord) {
        // Ratings are binary integers, so the gap is filled with zero bytes; the text files get
        // the "/" filler.
        fillTo(ratings_, lowCounterRecord - 1, std::string(ratingsFile.length, '\0'));
        ratings_.setInteger(lowCounterRecord, static_cast<std::int16_t>(n));
        fillTo(federations_, lowCounterRecord - 1, storedText({}, federationsFile.length, false));
        federations_.set(lowCounterRecord, rightAligned(n, federationsFile.length));
    }
    // These counters are written at any player count, so the three files reach up to
    // highCounterRecord even with few players.
    for (RecordFile* file : {&fideIds_, &nationalIds_, &birthDates_}) {
        fillTo(*file, highCounterRecord - 1, storedText({}, file->length(), false));
        file->set(highCounterRecord, rightAligned(n, file->length()));
    }
}

void Roster::save() {
    control_.clubCount = clubs();
    // Counted afresh from the status column at each save, so it cannot drift from it.
    control_.activePlayers = static_cast<int>(std::count(status_.begin(), status_.end(), 0L));
    Commit commit(slot_.directory());
    if (playersChanged_) {
        writeCounters();
        putRecords(commit, slot_, namesFile, names_);
        putRecords(commit, slot_, titlesFile, titles_);
        putRecords(commit, slot_, ratingsFile, ratings_);
        putRecords(commit, slot_, nationalIdsFile, nationalIds_);
        putRecords(commit, slot_, federationsFile, federations_);
        putRecords(commit, slot_, internationalIdsFile, fideIds_);
        putRecords(commit, slot_, birthDatesFile, birthDates_);
        putColumn(commit, slot_, Column::ClubCode, clubCodes_);
        putColumn(commit, slot_, Column::Status, status_);
        putColumn(commit, slot_, Column::NationalRating, nationalRatings_);
    }
    if (historiesChanged_) {
        putRecords(commit, slot_, historiesFile, histories_);
    }
    if (clubsChanged_) {
        // Built new from the list, so renamed and added clubs need no separate handling. The local
        // name hides the method, hence this->clubs() below.
        RecordFile clubs(clubNamesFile.length, clubNamesFile.filler);
        for (int c = 1; c <= this->clubs(); ++c) {
            clubs.set(c, clubName(c));
        }
        putRecords(commit, slot_, clubNamesFile, clubs);
    }
    // Written at each save, since changes made through control() raise no flag.
    commit.put(slot_.fileName(controlRecordBase), formatControlRecord(control_));
    // The mark travels in the same commit, so changed histories or ratings do not reach the disk
    // without the sign that derived values are out of date.
    if (rebuildDue_) {
        rebuildMark.put(commit, slot_);
    }
    commit.apply();
    // Reached only when apply has returned; if it throws, the flags stay raised and the next save
    // writes the same files again.
    playersSaved_ = playersSaved_ || playersChanged_;
    playersChanged_ = historiesChanged_ = clubsChanged_ = rebuildDue_ = false;
}

}  // namespace swiss::installation
