#include "scoring/pending/settlement.hpp"

#include <string_view>

#include "store/dialogue/result_answers.hpp"
#include "store/records/board_files.hpp"
#include "store/records/player_files.hpp"
#include "store/records/rebuild_mark.hpp"

namespace swiss::scoring {
namespace {

struct Letters {
    char white;
    char black;
    // Characters 8 to 10 of the board: the result code and the forfeit mark. A game both
    // players lose is entered as one decided without play.
    std::string_view board;
};

Letters lettersOf(TypedResult result) {
    switch (result) {
        case TypedResult::WhiteWins:
            return {'+', '-', "2  "};
        case TypedResult::Draw:
            return {'=', '=', "1  "};
        case TypedResult::BlackWins:
            return {'-', '+', "0  "};
        default:
            return {'-', '-', "FFF"};
    }
}

void enterInHistories(RecordFile& histories, const PendingGame& game, const Letters& letters) {
    GameHistory white(histories.record(game.white));
    white.setEntry(game.round, RoundEntry::against('W', letters.white, game.black));
    histories.set(game.white, white.record());
    GameHistory black(histories.record(game.black));
    black.setEntry(game.round, RoundEntry::against('S', letters.black, game.white));
    histories.set(game.black, black.record());
}

// Every board of the round with the game's two players; the rest of each record stays.
bool enterOnBoards(RecordFile& scores, int boards, const PendingGame& game, const Letters& letters) {
    constexpr std::size_t resultOffset = 7;
    bool changed = false;
    for (int board = 1; board <= boards; ++board) {
        std::string record = scores.record(board);
        const BoardRecord parsed = BoardRecord::parse(record);
        if (parsed.white == game.white && parsed.black == game.black) {
            record.replace(resultOffset, letters.board.size(), letters.board);
            scores.set(board, record);
            changed = true;
        }
    }
    return changed;
}

// A settled game of the last posted round goes onto its board, unless the next round's
// results are in: SCORES then belongs to the round being played.
bool settlesOnBoards(const ControlRecord& control) {
    return control.phase != Phase::ResultsEntered && control.postedRounds >= 1 && control.postedRounds <= maxRounds;
}

}  // namespace

RecordFile readScoresToSettle(const Slot& slot, const ControlRecord& control) {
    return readBoardFile(slot, scoresFile, settlesOnBoards(control) ? control.boardsOf(control.postedRounds) : 0);
}

std::optional<Settlement> settle(const std::vector<PendingGame>& games, const ResultKeys& keys, RecordFile histories,
                                 RecordFile scores, const ControlRecord& control) {
    Settlement settlement{std::move(histories), std::move(scores), false};
    const int last = control.postedRounds;
    const bool boardsOfLastRound = settlesOnBoards(control);
    bool any = false;
    for (const PendingGame& game : games) {
        // A result text that the keys do not give leaves the game open, as the still-open
        // key does.
        const TypedResult result = resultOf(keys, game.result).value_or(TypedResult::StillOpen);
        if (result == TypedResult::StillOpen) {
            continue;
        }
        any = true;
        const Letters letters = lettersOf(result);
        enterInHistories(settlement.histories, game, letters);
        if (boardsOfLastRound && game.round == last &&
            enterOnBoards(settlement.scores, control.boardsOf(last), game, letters)) {
            settlement.scoresChanged = true;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    return settlement;
}

void commitSettlement(Slot& slot, const Settlement& settlement) {
    Commit commit(slot.directory());
    commit.put(slot.fileName(historiesFile.base), settlement.histories.content());
    if (settlement.scoresChanged) {
        commit.put(slot.fileName(scoresFile.base), settlement.scores.content());
    }
    rebuildMark.put(commit, slot);
    commit.apply();
}

}  // namespace swiss::scoring
