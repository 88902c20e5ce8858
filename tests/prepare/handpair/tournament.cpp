/*
 * Turns an in-memory list of players into the stored files of a desk's slot, so that a test can
 * start with rounds already posted. writeTournament writes the integer columns, then makes one
 * pass over the players for tie-breaks, names and histories, and updates the control record last.
 * plainTournament builds a simple input for it, while pairsContent only returns board text and
 * writes nothing.
 */
#include "tournament.hpp"

#include "store/records/board_files.hpp"
#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"

namespace swiss::testing {
namespace {

// Keeps the order of t.players, so value p of the stored column belongs to player p; no players
// give an empty list.
template <typename Field>
std::vector<long> column(const FixtureTournament& t, Field field) {
    std::vector<long> values;
    for (const auto& player : t.players) {
        values.push_back(static_cast<long>(player.*field));
    }
    return values;
}

void writeColumn(Slot& slot, Column which, const std::vector<long>& values) {
    slot.replace(columnBase(which), columnText(values));
}

// Opponent 0 yields a bye entry with a blank colour. Any other number yields a drawn game with 'W'
// for whoever asks, so the colour columns rest on FixturePlayer's own fields and not on these
// entries.
RoundEntry entryAgainst(int opponent) {
    if (opponent == 0) {
        return {' ', '+', std::string(RoundEntry::byeOpponent)};
    }
    return RoundEntry::against('W', '=', opponent);
}

}  // namespace

void writeTournament(DeskFixture& desk, const FixtureTournament& t) {
    Slot slot = desk.slot();
    writeColumn(slot, Column::ClubCode, column(t, &FixturePlayer::club));
    writeColumn(slot, Column::Status, column(t, &FixturePlayer::status));
    writeColumn(slot, Column::PairingScore, column(t, &FixturePlayer::score));
    writeColumn(slot, Column::ColourDifference, column(t, &FixturePlayer::colourDifference));
    writeColumn(slot, Column::ColourRun, column(t, &FixturePlayer::colourRun));
    writeColumn(slot, Column::FloatState, column(t, &FixturePlayer::floatState));
    std::vector<float> tieBreaks;
    RecordFile names(namesFile.length, namesFile.filler);
    RecordFile histories(historiesFile.length, historiesFile.filler);
    int active = 0;
    for (std::size_t i = 0; i < t.players.size(); ++i) {
        const FixturePlayer& player = t.players[i];
        tieBreaks.push_back(player.tieBreak);
        // Records and rounds count from 1, the vectors from 0: players[0] is record 1 and
        // opponents[0] is round 1.
        names.set(static_cast<int>(i) + 1, player.name);
        GameHistory history = GameHistory::fresh();
        for (std::size_t round = 0; round < player.opponents.size(); ++round) {
            history.setEntry(static_cast<int>(round) + 1, entryAgainst(player.opponents[round]));
        }
        histories.set(static_cast<int>(i) + 1, history.record());
        active += player.status == 0 ? 1 : 0;
    }
    slot.replace(columnBase(Column::ColourTieBreak), columnText(tieBreaks));
    writeRecordFile(slot, namesFile, names);
    writeRecordFile(slot, historiesFile, histories);
    // Starts from the desk's present control record, so fields not set below keep their values.
    ControlRecord control = desk.control();
    control.playerCount = static_cast<int>(t.players.size());
    control.activePlayers = active;
    control.postedRounds = t.postedRounds;
    control.clubCount = t.clubCount;
    control.handOver = HandOver::Second;
    desk.setControl(control);
}

FixtureTournament plainTournament(int players, int postedRounds) {
    FixtureTournament t;
    t.postedRounds = postedRounds;
    for (int p = 1; p <= players; ++p) {
        t.players.push_back({"Player " + std::to_string(p)});
        t.players.back().opponents.assign(static_cast<std::size_t>(postedRounds), 0);
    }
    return t;
}

std::string pairsContent(const std::vector<std::pair<int, int>>& boards) {
    std::string content;
    for (const auto& [white, black] : boards) {
        // The records follow one another with no separator added between them.
        content += BoardRecord{BoardRecord::written, white, black, "    "}.text();
    }
    return content;
}

}  // namespace swiss::testing
