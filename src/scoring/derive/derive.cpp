/*
 * Recomputes the derived player columns and the pending list from the game histories and stores
 * them in one commit. rebuild reads the control record first, because its sizes decide how much of
 * the ratings and histories is needed. postedHistories checks the opponents before derive uses
 * their numbers as indexes. The results then become text column by column, and the control record
 * goes out with the new pending count.
 */
#include "scoring/derive/derive.hpp"

#include <array>
#include <string>

#include "scoring/derive/derivation.hpp"
#include "scoring/scorebook/scorebook.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/rebuild_mark.hpp"

namespace swiss::scoring {
namespace {

struct IntegerColumn {
    Column column;
    long PlayerValues::*value;
};

// Pairs each stored column with the member that fills it, so one loop in rebuild writes them all.
// colourTieBreak is left out because it is stored as a real and needs its own conversion.
constexpr std::array<IntegerColumn, 10> integerColumns = {{
    {Column::PairingScore, &PlayerValues::pairingScore},
    {Column::DecidedScore, &PlayerValues::decidedScore},
    {Column::PendingGames, &PlayerValues::pendingGames},
    {Column::Wins, &PlayerValues::wins},
    {Column::AdjustedScore, &PlayerValues::adjustedScore},
    {Column::ColourDifference, &PlayerValues::colourDifference},
    {Column::UpFloats, &PlayerValues::upFloats},
    {Column::ColourRun, &PlayerValues::colourRun},
    {Column::FloatState, &PlayerValues::floatState},
    {Column::OpponentsRating, &PlayerValues::opponentsRating},
}};

std::string integerColumnText(const std::vector<PlayerValues>& players, long PlayerValues::*value) {
    std::vector<long> column;
    column.reserve(players.size());
    for (const PlayerValues& p : players) {
        column.push_back(p.*value);
    }
    return columnText(column);
}

std::string colourTieBreakText(const std::vector<PlayerValues>& players) {
    std::vector<float> column;
    column.reserve(players.size());
    for (const PlayerValues& p : players) {
        // A float holds whole numbers up to 2^24 exactly, so values below 2^17 lose nothing here.
        // White in rounds 1 and 3 with Black in round 2 gives 1 + 4 = 5, stored as 5.0.
        column.push_back(static_cast<float>(p.colourTieBreak));
    }
    return columnText(column);
}

// Every opponent of rounds 1..rounds must be a player of the tournament.
void checkOpponents(const std::vector<GameHistory>& histories, int rounds, const std::string& file) {
    const auto players = static_cast<int>(histories.size());
    for (int p = 1; p <= players; ++p) {
        for (int round = 1; round <= rounds; ++round) {
            const int opponent = histories[static_cast<std::size_t>(p - 1)].entry(round).opponentNumber();
            // 0 passes, since it stands for a round without an opponent. Any other number outside
            // the list would make derive throw std::out_of_range; stopping here names the file,
            // player and round instead.
            if (opponent < 0 || opponent > players) {
                failOnFile(ErrorCode::DamagedValue, file,
                           "player " + std::to_string(p) + " has opponent " + std::to_string(opponent) + " in round " +
                               std::to_string(round));
            }
        }
    }
}

std::vector<GameHistory> postedHistories(const Slot& slot, TournamentSize size) {
    if (size.rounds == 0) {
        // Nothing is posted yet, so nothing of the histories is read.
        std::vector<GameHistory> empty(static_cast<std::size_t>(size.players), GameHistory::fresh());
        // One fresh history per player, not an empty list: derive returns one element per history,
        // so the columns keep their full length and are filled with zeros.
        return empty;
    }
    auto histories = historiesOf(readHistoryFile(slot, size.players), size.players);
    checkOpponents(histories, size.rounds, slot.fileName(historiesFile.base));
    return histories;
}

Program rebuild(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    ControlRecord control = readControlRecord(slot);
    const TournamentSize size = sizeOf(control);
    const auto ratings = readColumn(slot, Column::NationalRating, size.players);
    const Derivation derived =
        derive(postedHistories(slot, size), ratings, size.rounds, RuleDigits::decode(control.ruleDigits));
    // Must be set before the record is formatted below, or the old count would be stored. A game
    // pending in both players' histories counts 2, one entry for each side.
    control.pendingEntries = static_cast<int>(derived.pending.size());

    // Columns, pending list, count and the end of the mark go together: a crash leaves the
    // old values with the rebuild still due, or the new ones.
    Commit commit(slot.directory());
    for (const IntegerColumn& c : integerColumns) {
        commit.put(slot.fileName(columnBase(c.column)), integerColumnText(derived.players, c.value));
    }
    commit.put(slot.fileName(columnBase(Column::ColourTieBreak)), colourTieBreakText(derived.players));
    // Without pending entries an older list may stay: the count of 0 tells every reader to ignore it.
    if (!derived.pending.empty()) {
        commit.put(slot.fileName(pendingListBase), pendingListText(derived.pending));
    }
    commit.put(slot.fileName(controlRecordBase), formatControlRecord(control));
    rebuildMark.clear(commit, slot);
    commit.apply();
    return Program::MainDesk;
}

}  // namespace

// The mark named here is the same one that rebuild clears in its commit; the two must stay in
// step.
ProgramEntry deriveProgram() {
    return {Program::Derive, Trap::None, rebuild, &rebuildMark};
}

}  // namespace swiss::scoring
