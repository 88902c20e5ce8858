/*
 * Builds one table entry per player from the master files, two numeric columns, the club names and
 * the game histories, then adds the order and values of the standings. The load runs in a fixed
 * order: the control record gives the counts that size the reads, and the player list must be
 * filled before the opponents are checked or the ranking is taken, because both derive their
 * bounds from that list. Once loaded, an opponent number from a posted round can index the table
 * directly, 0 included.
 */
#include "standings/gamerept/report_tables.hpp"

#include <string_view>

#include "scoring/scorebook/scorebook.hpp"
#include "standings/listing/ranks.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/club_names.hpp"
#include "store/records/record_file.hpp"
#include "store/text/numbers.hpp"

namespace swiss::standings {
namespace {

// An identifier that holds no number is no identifier.
std::string fideIdOf(const std::string& field) {
    // The blanks keep the stored field's width, so the columns behind it do not shift.
    return numericValue(field) == 0 ? leftAligned("", field.size()) : field;
}

// The master files of every player, read whole.
struct MasterFiles {
    RecordFile names;
    RecordFile titles;
    RecordFile ratings;
    RecordFile fideIds;
    RecordFile nationalIds;
    RecordFile federations;
    RecordFile birthDates;

    static MasterFiles read(const Slot& slot, int players) {
        // The values follow the declaration order of the fields. All seven have the same type, so
        // the compiler would not notice two of them swapped.
        return {
            readPlayerRecords(slot, namesFile, players),       readPlayerRecords(slot, titlesFile, players),
            readPlayerRecords(slot, ratingsFile, players),     readPlayerRecords(slot, internationalIdsFile, players),
            readPlayerRecords(slot, nationalIdsFile, players), readPlayerRecords(slot, federationsFile, players),
            readPlayerRecords(slot, birthDatesFile, players)};
    }

    [[nodiscard]] ReportedPlayer player(int p) const {
        ReportedPlayer player;
        player.name = names.record(p);
        player.titleCode = titles.integer(p);
        player.fideRating = ratings.integer(p);
        player.fideId = fideIdOf(fideIds.record(p));
        player.nationalId = withoutFiller(nationalIds.record(p));
        player.federation = withoutFiller(federations.record(p));
        player.birthDate = withoutFiller(birthDates.record(p));
        return player;
    }
};

// Entry 0 is the missing opponent.
std::vector<ReportedPlayer> readPlayers(const Slot& slot, const ControlRecord& control, int count) {
    const MasterFiles masters = MasterFiles::read(slot, count);
    const auto clubCodes = readColumn(slot, Column::ClubCode, count);
    const auto nationalRatings = readColumn(slot, Column::NationalRating, count);
    const ClubNames clubs = ClubNames::read(slot, control.clubCount);
    const auto histories = historiesOf(readHistoryFile(slot, count), count);
    // One default entry goes in first, so that player p lands at index p; players() subtracts it
    // again.
    std::vector<ReportedPlayer> players(1);
    for (int p = 1; p <= count; ++p) {
        // Columns and histories have no entry for the missing opponent: player 1 reads element 0
        // there and is stored at index 1 here.
        const auto at = static_cast<std::size_t>(p - 1);
        ReportedPlayer player = masters.player(p);
        player.nationalRating = nationalRatings[at];
        // A code that finds no club leaves the blanks the entry was created with.
        if (const std::string* club = clubs.find(clubCodes[at])) {
            player.club = *club;
        }
        player.history = histories[at];
        players.push_back(std::move(player));
    }
    return players;
}

// With 40 players, opponent 41 or -1 stops the load, while 0 passes because entry 0 exists. Rounds
// beyond the posted ones are not looked at.
void checkOpponents(const ReportTables& tables, const Slot& slot) {
    for (int p = 1; p <= tables.players(); ++p) {
        for (int round = 1; round <= tables.rounds(); ++round) {
            const int opponent = tables.player(p).history.entry(round).opponentNumber();
            if (opponent < 0 || opponent > tables.players()) {
                failOnFile(ErrorCode::DamagedValue, slot.fileName(historiesFile.base),
                           "player " + std::to_string(p) + " meets player " + std::to_string(opponent) + " in round " +
                               std::to_string(round));
            }
        }
    }
}

}  // namespace

ReportTables ReportTables::load(const Slot& slot, const ControlRecord& control) {
    const auto size = scoring::sizeOf(control);
    ReportTables tables;
    tables.rounds_ = size.rounds;
    tables.players_ = readPlayers(slot, control, size.players);
    checkOpponents(tables, slot);
    tables.takeStandings(slot);
    return tables;
}

void ReportTables::takeStandings(const Slot& slot) {
    // Sized like the player list, entry 0 included, so it is indexed by player number, whereas
    // order_ is indexed by place.
    firstValues_.assign(players_.size(), 0.0);
    for (const StandingsRecord& rank : readRanking(slot, players())) {
        order_.push_back(rank.player);
        // If rank 1 holds player 7, order_[0] becomes 7 and firstValues_[7] takes the value. The
        // index is in range because readRanking refuses numbers outside 1..N.
        firstValues_[static_cast<std::size_t>(rank.player)] = rank.first;
    }
}

}  // namespace swiss::standings
