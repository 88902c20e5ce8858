/*
 * Computes in memory what a status change or a removal does to a slot's records, and leaves
 * reading and committing them to the caller. A removal runs through withoutPlayer, which closes
 * the gap in everything stored by player position and lowers the player numbers stored as values,
 * such as opponents and boards. It relies on hasMetAnyone having answered false for that player,
 * because a history entry that names him would keep his number. The control record held with the
 * files supplies the old player count and the rounds, so a removal lowers its counts last.
 */
#include "control/rostedit/roster.hpp"

#include <algorithm>
#include <string>

#include "store/records/board_files.hpp"
#include "store/text/numbers.hpp"

namespace swiss::control {
namespace {

// The rounds whose entries hold opponents: the posted ones, and never more than a game
// history has room for.
int postedRounds(const ControlRecord& control) {
    // A negative stored count becomes 0, so the loops over rounds do not run at all.
    return std::clamp(control.postedRounds, 0, maxRounds);
}

template <typename T>
void dropValue(std::vector<T>& values, int player) {
    // A list too short to hold the player stays as it is. Player 3 sits at index 2, hence the
    // minus one.
    if (player >= 1 && static_cast<std::size_t>(player) <= values.size()) {
        values.erase(values.begin() + (player - 1));
    }
}

// Kept leaves the record alone, so after a move it still repeats the last player's value, which
// now also stands one record lower.
void fillFreed(MasterFile& file, int record) {
    switch (file.rule.freed) {
        case FreedRecord::Kept:
            break;
        case FreedRecord::NoTitle:
            file.records.setInteger(record, 1);
            break;
        case FreedRecord::Unrated:
            file.records.setInteger(record, 0);
            break;
        case FreedRecord::Slashes:
            file.records.set(record, std::string(file.rule.layout.length, emptyFieldFiller));
            break;
    }
}

// Records player+1..oldCount move down one; the last one, now nobody's, gets its filling.
void dropRecord(MasterFile& file, int player, int oldCount) {
    // Removing the last player moves nothing, and his record keeps what it held: the filling
    // follows only after a move.
    if (player >= oldCount) {
        return;
    }
    // Ascending order matters, since each record must be read before it is overwritten. Removing
    // player 2 of 4 copies 3 to 2 and 4 to 3, then record 4 is filled.
    for (int r = player; r < oldCount; ++r) {
        file.records.set(r, file.records.record(r + 1));
    }
    fillFreed(file, oldCount);
}

// A counter that the file does not hold is left unwritten: writing it would fill every
// record up to it with filler.
void lowerCounter(MasterFile& file, int player, int oldCount) {
    const int r = file.rule.counterRecord;
    // The count before the removal decides here: a record at or below it was a player's own and
    // has already been handled by dropRecord.
    if (r == 0 || r <= oldCount || r > file.records.count()) {
        return;
    }
    if (file.rule.form == FieldForm::Integer) {
        const int stored = file.records.integer(r);
        // A counter below the removed number did not include him. Removing player 12 turns a
        // stored 40 into 39 but leaves a stored 10.
        if (stored >= player) {
            file.records.setInteger(r, static_cast<std::int16_t>(stored - 1));
        }
        return;
    }
    const auto stored = static_cast<long>(numericValue(file.records.record(r)));
    if (stored >= player) {
        // Aligned to the layout's length so that the number stands at the right end of the field.
        file.records.set(r, rightAligned(stored - 1, file.rule.layout.length));
    }
}

// The number a stored player number becomes: the removed player's is nobody's.
int renumbered(int number, int player) {
    // With player 5 removed, 4 stays 4, 5 becomes 0 and 6 becomes 5; a stored 0 stays 0.
    if (number == player) {
        return 0;
    }
    return number > player ? number - 1 : number;
}

// Entries whose opponent is not above the removed number are not rewritten and keep their stored
// form; the others keep colour and result.
GameHistory withOpponentsLowered(GameHistory history, int player, int rounds) {
    for (int round = 1; round <= rounds; ++round) {
        const RoundEntry entry = history.entry(round);
        const int opponent = entry.opponentNumber();
        if (opponent > player) {
            history.setEntry(round, RoundEntry::against(entry.colour, entry.result, opponent - 1));
        }
    }
    return history;
}

// Every history but the removed player's moves to its new number with its opponents
// renumbered; the last record keeps what it held, as nobody reads it any more.
RecordFile historiesWithout(const RecordFile& old, int player, int oldCount, int rounds) {
    // Reading from the old file while writing to a copy keeps the moves independent of their
    // order.
    RecordFile next = old;
    for (int w = 1; w <= oldCount; ++w) {
        if (w != player) {
            const GameHistory history = withOpponentsLowered(GameHistory(old.record(w)), player, rounds);
            next.set(w < player ? w : w - 1, history.record());
        }
    }
    return next;
}

void lowerPendingPlayers(std::vector<PendingEntry>& entries, int player) {
    for (PendingEntry& entry : entries) {
        if (entry.player > player) {
            --entry.player;
        }
    }
}

}  // namespace

const std::vector<MasterRule>& masterRules() {
    static const std::vector<MasterRule> rules = {
        {titlesFile, FreedRecord::NoTitle, 0, FieldForm::Integer},
        {ratingsFile, FreedRecord::Unrated, lowCounterRecord, FieldForm::Integer},
        {federationsFile, FreedRecord::Slashes, lowCounterRecord, FieldForm::Text},
        {namesFile, FreedRecord::Kept, 0, FieldForm::Text},
        {internationalIdsFile, FreedRecord::Slashes, highCounterRecord, FieldForm::Text},
        {nationalIdsFile, FreedRecord::Slashes, highCounterRecord, FieldForm::Text},
        {birthDatesFile, FreedRecord::Slashes, highCounterRecord, FieldForm::Text},
    };
    return rules;
}

std::vector<Column> shiftedColumns(int postedRounds) {
    std::vector<Column> columns = {Column::ClubCode, Column::NationalRating};
    if (postedRounds > 0) {
        columns.insert(columns.end(), {Column::PairingScore, Column::DecidedScore, Column::PendingGames, Column::Wins,
                                       Column::AdjustedScore, Column::ColourDifference, Column::UpFloats,
                                       Column::ColourRun, Column::FloatState, Column::OpponentsRating});
    }
    return columns;
}

int boardsToRenumber(const RecordLayout& file, const ControlRecord& control) {
    const int rounds = postedRounds(control);
    const int posted = control.boardsOf(rounds);
    // The larger count is taken because the next round may have fewer boards than the posted one,
    // and numbers on the boards beyond it must be lowered too.
    return file.base == pairsFile.base ? std::max(posted, control.boardsOf(rounds + 1)) : posted;
}

int activeCount(const std::vector<long>& flags) {
    return static_cast<int>(std::count_if(flags.begin(), flags.end(), takesPart));
}

// The player must lie in 1..N, as the index is not checked. Counting the flags afresh, rather than
// adding or subtracting one, keeps the active count right when the same status is set twice.
void setStatus(StatusFiles& files, int player, bool withdrawn, char letter) {
    files.flags[static_cast<std::size_t>(player - 1)] = withdrawn ? withdrawnFlag : 0;
    GameHistory history(files.histories.record(player));
    history.setStatus(letter);
    files.histories.set(player, history.record());
    files.control.activePlayers = activeCount(files.flags);
}

// Both directions are searched, so one history naming the other is enough even if the two
// disagree. With no posted round the answer is false.
bool hasMetAnyone(const StatusFiles& files, int player) {
    const int rounds = postedRounds(files.control);
    for (int w = 1; w <= files.control.playerCount; ++w) {
        const GameHistory history(files.histories.record(w));
        for (int round = 1; round <= rounds; ++round) {
            const int opponent = history.entry(round).opponentNumber();
            if ((w == player && opponent > 0) || (w != player && opponent == player)) {
                return true;
            }
        }
    }
    return false;
}

// Works on its own copy of the files and returns it, so a caller that passes an lvalue keeps its
// original unchanged.
RosterFiles withoutPlayer(RosterFiles files, int player) {
    ControlRecord& control = files.status.control;
    const int oldCount = control.playerCount;
    const int rounds = postedRounds(control);
    dropValue(files.status.flags, player);
    for (auto& [column, values] : files.columns) {
        dropValue(values, player);
    }
    if (files.colourTieBreak) {
        dropValue(*files.colourTieBreak, player);
    }
    for (MasterFile& master : files.masters) {
        dropRecord(master, player, oldCount);
        lowerCounter(master, player, oldCount);
    }
    files.status.histories = historiesWithout(files.status.histories, player, oldCount, rounds);
    if (files.pending) {
        lowerPendingPlayers(*files.pending, player);
    }
    // Boards and draft share this one mapping, so a number means the same player in both
    // afterwards.
    const NewPlayerNumber newNumber = [player](int number) { return renumbered(number, player); };
    for (BoardFile& board : files.boards) {
        renumberBoards(board.records, boardsToRenumber(board.layout, control), newNumber);
    }
    if (files.draft) {
        files.draft = renumberedDraft(*files.draft, newNumber);
    }
    // Lowered after the board step, which is handed the control record and must see it as it was
    // before the removal. The active count is taken from the flags already shortened above.
    control.playerCount = oldCount - 1;
    control.activePlayers = activeCount(files.status.flags);
    return files;
}

}  // namespace swiss::control
