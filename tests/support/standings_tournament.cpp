/*
 * Stores small hand-specified tournaments and rankings for tests of the standings. Unlike a
 * derivation from games, the scores, wins and pending counts are written just as each player
 * states them, so the test has to keep them in line with the round entries.
 * writeStandingsTournament sends the player list through small helpers that pick one member and
 * write it as a column or a record file, and it updates the control record last. writeRanking
 * stores a ranking separately, and ranksOf makes one from bare player numbers.
 */
#include "support/standings_tournament.hpp"

#include "store/records/club_names.hpp"
#include "store/records/title_lines.hpp"

namespace swiss::testing {
namespace {

// Takes a pointer to a member and collects that member from the players in list order, so the
// value of player p lands at index p - 1.
template <typename Field>
std::vector<long> column(const std::vector<StandingsPlayer>& players, Field field) {
    std::vector<long> values;
    values.reserve(players.size());
    for (const StandingsPlayer& player : players) {
        values.push_back(player.*field);
    }
    return values;
}

void writeColumn(Slot& slot, Column which, const std::vector<long>& values) {
    slot.replace(columnBase(which), columnText(values));
}

// Shared loop of the record files: it starts from a file of filler records and lets `value` fill
// the record of each player, numbered from 1. The callback decides between text and integer
// storage.
template <typename Value>
void writeRecords(Slot& slot, const RecordLayout& layout, const std::vector<StandingsPlayer>& players, Value value) {
    RecordFile file(layout.length, layout.filler);
    for (std::size_t i = 0; i < players.size(); ++i) {
        value(file, static_cast<int>(i + 1), players[i]);
    }
    writeRecordFile(slot, layout, file);
}

void writeText(Slot& slot, const RecordLayout& layout, const std::vector<StandingsPlayer>& players,
               std::string StandingsPlayer::*field) {
    writeRecords(slot, layout, players,
                 [field](RecordFile& file, int p, const StandingsPlayer& player) { file.set(p, player.*field); });
}

void writeInteger(Slot& slot, const RecordLayout& layout, const std::vector<StandingsPlayer>& players,
                  int StandingsPlayer::*field) {
    writeRecords(slot, layout, players, [field](RecordFile& file, int p, const StandingsPlayer& player) {
        // Records take 16-bit integers, so ratings and titles must fit that range; a negative
        // title keeps its sign.
        file.setInteger(p, static_cast<std::int16_t>(player.*field));
    });
}

}  // namespace

GameHistory historyOf(std::string_view rounds) {
    // One '/' stands ahead of the first entry. With six characters an entry, round r starts at
    // offset 1 + 6 * (r - 1), so round 3 starts at 13. With no rounds the text is just "/".
    return GameHistory("/" + std::string(rounds));
}

void writeStandingsTournament(DeskFixture& desk, const std::vector<StandingsPlayer>& players, int rounds, int tieBreaks,
                              const std::vector<std::string>& clubs) {
    Slot slot = desk.slot();
    RecordFile histories(historiesFile.length, historiesFile.filler);
    for (std::size_t i = 0; i < players.size(); ++i) {
        histories.set(static_cast<int>(i + 1), historyOf(players[i].rounds).record());
    }
    writeRecordFile(slot, historiesFile, histories);
    // The columns come from the stated fields and not from the histories written above; nothing
    // here compares the two.
    writeColumn(slot, Column::DecidedScore, column(players, &StandingsPlayer::decided));
    writeColumn(slot, Column::AdjustedScore, column(players, &StandingsPlayer::adjusted));
    writeColumn(slot, Column::Wins, column(players, &StandingsPlayer::wins));
    writeColumn(slot, Column::PendingGames, column(players, &StandingsPlayer::pendingGames));
    writeColumn(slot, Column::Status, column(players, &StandingsPlayer::status));
    writeColumn(slot, Column::ClubCode, column(players, &StandingsPlayer::club));
    writeColumn(slot, Column::NationalRating, column(players, &StandingsPlayer::nationalRating));
    writeText(slot, namesFile, players, &StandingsPlayer::name);
    writeText(slot, federationsFile, players, &StandingsPlayer::federation);
    writeText(slot, nationalIdsFile, players, &StandingsPlayer::nationalId);
    writeText(slot, internationalIdsFile, players, &StandingsPlayer::internationalId);
    writeText(slot, birthDatesFile, players, &StandingsPlayer::birthDate);
    writeInteger(slot, ratingsFile, players, &StandingsPlayer::fideRating);
    writeInteger(slot, titlesFile, players, &StandingsPlayer::title);
    RecordFile clubNames(clubNamesFile.length, clubNamesFile.filler);
    for (std::size_t c = 0; c < clubs.size(); ++c) {
        clubNames.set(static_cast<int>(c + 1), clubs[c]);
    }
    writeRecordFile(slot, clubNamesFile, clubNames);
    writeTitleLines(slot, TitleLines{{"/Spring Open", "/Town Hall"}});
    // Starting from the fixture's record keeps the settings that are not assigned below.
    ControlRecord control = desk.control();
    control.playerCount = static_cast<int>(players.size());
    // Everyone counts as active, whatever his status value says.
    control.activePlayers = control.playerCount;
    // Taken from the caller and not from the length of the players' round texts, so the two must
    // agree.
    control.postedRounds = rounds;
    control.tieBreaks = tieBreaks;
    control.clubCount = static_cast<int>(clubs.size());
    desk.setControl(control);
}

StandingsPlayer fullyRecordedPlayer(std::string rounds, long decided, long club) {
    // The members left out (adjusted, wins, pendingGames and status) keep their default of 0, even
    // if `rounds` contains wins. A test that needs them sets them on the returned player.
    // Designated initialisers must stay in the order in which the struct declares its members.
    return {.name = "Anna Berg",
            .rounds = std::move(rounds),
            .decided = decided,
            .club = club,
            .nationalRating = 2200,
            .fideRating = 2350,
            .title = 7,
            .federation = "NOR",
            .nationalId = "123456",
            .internationalId = "    4100018",
            .birthDate = "220310"};
}

// Writes the standings alone; the players named in the ranks have to be stored separately.
void writeRanking(DeskFixture& desk, const std::vector<StandingsRecord>& ranks) {
    Slot slot = desk.slot();
    writeStandings(slot, ranks);
}

std::vector<StandingsRecord> ranksOf(const std::vector<int>& players) {
    std::vector<StandingsRecord> ranks;
    ranks.reserve(players.size());
    for (const int player : players) {
        // The position in the list becomes the rank: {4, 2} puts player 4 first and player 2
        // second.
        ranks.push_back({player, 0.0, 0, 0});
    }
    return ranks;
}

}  // namespace swiss::testing
