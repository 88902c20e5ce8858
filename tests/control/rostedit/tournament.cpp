/*
 * Fills a desk fixture's slot with a small tournament whose stored values can be foretold from the
 * player number. The entry step writes the master files, then their counter records, then the
 * basis columns and the control record. The two-round state starts from that entry and lays
 * histories, boards, pending games and derived columns on top. Data passes between the steps
 * through the slot alone: the counter helpers read back files already written, and the control
 * record is read, changed and stored again, so the order of calls matters.
 */
#include "tournament.hpp"

#include "store/records/board_files.hpp"
#include "store/records/pending_list.hpp"
#include "store/records/record_file.hpp"
#include "store/records/sequential.hpp"
#include "store/text/numbers.hpp"

namespace swiss::testing {
namespace {

// Record numbers are player numbers and start at 1. The file is built afresh, so anything the slot
// held under this layout, counter records included, has to be written again afterwards.
void writeRecords(Slot& slot, const RecordLayout& layout, int players, const auto& valueOf) {
    RecordFile file(layout.length, layout.filler);
    for (int p = 1; p <= players; ++p) {
        file.set(p, valueOf(p));
    }
    writeRecordFile(slot, layout, file);
}

// The value at index 0 belongs to player 1, so callers pass one value per player in number order.
void writeColumn(DeskFixture& desk, Column column, const std::vector<long>& values) {
    desk.slot().replace(columnBase(column), columnText(values));
}

std::vector<long> columnOf(Column column, int players) {
    std::vector<long> values;
    for (int p = 1; p <= players; ++p) {
        values.push_back(Tournament::columnValue(column, p));
    }
    return values;
}

}  // namespace

const std::vector<RecordLayout>& Tournament::masterLayouts() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<RecordLayout> layouts = {
        namesFile, titlesFile, ratingsFile, federationsFile, internationalIdsFile, nationalIdsFile, birthDatesFile};
    return layouts;
}

void Tournament::writeCounters(DeskFixture& desk, int value, int players) {
    Slot slot = desk.slot();
    // With enough players this record number belongs to a player, and storing the counter there
    // would overwrite his rating and federation.
    if (lowCounterRecord > players) {
        // Each file is read back and only its counter record changed, so the player records
        // written before stay as they are.
        RecordFile ratings = readRecordFile(slot, ratingsFile);
        ratings.setInteger(lowCounterRecord, static_cast<std::int16_t>(value));
        writeRecordFile(slot, ratingsFile, ratings);
        RecordFile federations = readRecordFile(slot, federationsFile);
        federations.set(lowCounterRecord, rightAligned(value, 3));
        writeRecordFile(slot, federationsFile, federations);
    }
    // These counters lie at the high record number and are written whatever the player count, so
    // the players must stay below it. The value is right-aligned over the full record length.
    for (const RecordLayout& layout : {internationalIdsFile, nationalIdsFile, birthDatesFile}) {
        RecordFile file = readRecordFile(slot, layout);
        file.set(highCounterRecord, rightAligned(value, layout.length));
        writeRecordFile(slot, layout, file);
    }
}

void Tournament::dropCounters(DeskFixture& desk, int players) {
    Slot slot = desk.slot();
    for (const RecordLayout& layout : masterLayouts()) {
        // Records have a fixed length and follow one another, so the players' part is a plain
        // prefix: ten players with 6-byte records keep the first 60 bytes.
        const std::string records = readRecordFile(slot, layout).content();
        slot.replace(layout.base, records.substr(0, static_cast<std::size_t>(players) * layout.length));
    }
}

std::string Tournament::name(int player) {
    return leftAligned("Player " + std::to_string(player), namesFile.length);
}
int Tournament::rating(int player) {
    return 1000 + player;
}
std::string Tournament::federation(int player) {
    return leftAligned("F" + std::to_string(player), 3);
}
std::string Tournament::internationalId(int player) {
    return leftAligned("FD" + std::to_string(player), 11);
}
std::string Tournament::nationalId(int player) {
    return leftAligned("ID" + std::to_string(player), 6);
}
// The remainder keeps the text within 6 characters. Player 7 gives "01017 ", and so does player
// 107, so the dates repeat after a hundred players.
std::string Tournament::birthDate(int player) {
    return leftAligned("0101" + std::to_string(player % 100), 6);
}
// Below 100 players the last two digits are the player and the rest the column: player 7 in column
// number 3 has 307.
long Tournament::columnValue(Column column, int player) {
    return 100L * static_cast<long>(column) + player;
}

void Tournament::enter(DeskFixture& desk, int players, const std::set<int>& withdrawn) {
    Slot slot = desk.slot();
    writeRecords(slot, namesFile, players, name);
    RecordFile titles(titlesFile.length, titlesFile.filler);
    RecordFile ratings(ratingsFile.length, ratingsFile.filler);
    for (int p = 1; p <= players; ++p) {
        // Gives 2 to 6 in turn: player 4 gets 6 and player 5 gets 2. Neighbours thus differ, and a
        // shift by one shows.
        titles.setInteger(p, static_cast<std::int16_t>(p % 5 + 2));
        ratings.setInteger(p, static_cast<std::int16_t>(rating(p)));
    }
    writeRecordFile(slot, titlesFile, titles);
    writeRecordFile(slot, ratingsFile, ratings);
    writeRecords(slot, federationsFile, players, federation);
    writeRecords(slot, internationalIdsFile, players, internationalId);
    writeRecords(slot, nationalIdsFile, players, nationalId);
    writeRecords(slot, birthDatesFile, players, birthDate);
    // Has to follow the master files, since it reads them back to add the counters.
    writeCounters(desk, players, players);

    writeColumn(desk, Column::ClubCode, columnOf(Column::ClubCode, players));
    writeColumn(desk, Column::NationalRating, columnOf(Column::NationalRating, players));
    std::vector<long> flags(static_cast<std::size_t>(players), 0);
    for (const int p : withdrawn) {
        // Withdrawn numbers must lie in 1..players, as each one indexes the flags directly.
        flags[static_cast<std::size_t>(p - 1)] = 1;
    }
    writeColumn(desk, Column::Status, flags);

    // Starting from the stored record keeps the fields that are not set here.
    ControlRecord control = desk.control();
    control.playerCount = players;
    control.activePlayers = players - static_cast<int>(withdrawn.size());
    desk.setControl(control);
}

const std::vector<Column>& Tournament::derivedColumns() {
    // Columns that get made-up values rather than ones worked out from the results. ColourTieBreak
    // is left out because it is stored as floats.
    static const std::vector<Column> columns = {Column::PairingScore,   Column::DecidedScore,  Column::PendingGames,
                                                Column::Wins,           Column::AdjustedScore, Column::ColourDifference,
                                                Column::UpFloats,       Column::ColourRun,     Column::FloatState,
                                                Column::OpponentsRating};
    return columns;
}

void Tournament::afterTwoRounds(DeskFixture& desk) {
    constexpr int players = 10;
    enter(desk, players, {5});
    Slot slot = desk.slot();

    const RoundEntry none;
    const RoundEntry bye{' ', '+', std::string(RoundEntry::byeOpponent)};
    const auto game = [](char colour, char result, int opponent) {
        return RoundEntry::against(colour, result, opponent);
    };
    // Row p - 1 holds player p's rounds 1 and 2. Each game stands in two rows with opposite
    // colours and matching results: player 1 has W + against 6, player 6 has S - against 1. A
    // change to one row needs the same change in the other.
    const std::vector<std::vector<RoundEntry>> rounds = {
        {game('W', '+', 6), game('S', '-', 7)},
        {game('W', '?', 7), game('S', '=', 4)},
        {none, bye},
        {game('W', '=', 8), game('W', '=', 2)},
        {game('W', '-', 9), none},
        {game('S', '-', 1), game('S', '-', 9)},
        {game('S', '?', 2), game('W', '+', 1)},
        {game('S', '=', 4), game('W', '?', 10)},
        {game('S', '+', 5), game('W', '+', 6)},
        {bye, game('S', '?', 8)},
    };
    RecordFile histories(historiesFile.length, historiesFile.filler);
    for (int p = 1; p <= players; ++p) {
        GameHistory history = GameHistory::fresh();
        history.setEntry(1, rounds[static_cast<std::size_t>(p - 1)][0]);
        history.setEntry(2, rounds[static_cast<std::size_t>(p - 1)][1]);
        history.setStatus(p == 5 ? 'R' : ' ');
        histories.set(p, history.record());
    }
    writeRecordFile(slot, historiesFile, histories);

    // Must agree with the second entries above. The player with W comes first, and the result
    // counts his half points: 7 beat 1 gives 2, the draw of 4 and 2 gives 1. The bye has opponent
    // 0.
    const std::vector<BoardRecord> roundTwo = {
        {'N', 7, 1, "2   "}, {'N', 4, 2, "1   "}, {'N', 8, 10, "?   "}, {'N', 9, 6, "2   "}, {'N', 3, 0, "2FF "}};
    RecordFile pairs(pairsFile.length, pairsFile.filler);
    RecordFile scores(scoresFile.length, scoresFile.filler);
    for (std::size_t k = 0; k < roundTwo.size(); ++k) {
        BoardRecord paired = roundTwo[k];
        // PAIRS gets the same boards with the result blanked, SCORES gets them with it.
        paired.result = "    ";
        pairs.set(static_cast<int>(k + 1), paired.text());
        scores.set(static_cast<int>(k + 1), roundTwo[k].text());
    }
    writeRecordFile(slot, pairsFile, pairs);
    writeRecordFile(slot, scoresFile, scores);
    // An entry is 1000 times the round plus the player, and both players of an open game are
    // listed: 2 and 7 in round 1, 8 and 10 in round 2.
    slot.replace(pendingListBase, numberLines({1002, 1007, 2008, 2010}));

    for (const Column column : derivedColumns()) {
        writeColumn(desk, column, columnOf(column, players));
    }
    std::vector<float> tieBreaks;
    for (int p = 1; p <= players; ++p) {
        tieBreaks.push_back(static_cast<float>(3 * p));
    }
    slot.replace(columnBase(Column::ColourTieBreak), columnText(tieBreaks));

    // Read again after the entry step, so its 10 players and 9 active ones stay. Each round has
    // four games and a bye, hence 5 boards, and the 4 pending entries match the list stored above.
    ControlRecord control = desk.control();
    control.postedRounds = 2;
    control.setBoards(1, 5);
    control.setBoards(2, 5);
    control.pendingEntries = 4;
    desk.setControl(control);
}

}  // namespace swiss::testing
