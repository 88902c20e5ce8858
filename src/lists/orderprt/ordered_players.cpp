/*
 * Joins the separate per-player files into finished rows, sorted by the pairing order. All files
 * are read before the first row is built, so a missing one stops the list before anything is
 * returned. The order column then drives the loop: each number in it selects one player's values
 * from the other columns, and the marks and points are worked out on the spot, which leaves the
 * rows independent of the files.
 */
#include "lists/orderprt/ordered_players.hpp"

#include <algorithm>

#include "standings/listing/round_line.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/player_files.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

// The files the list reads, for players 1..N, in the order it has always read them, so that
// of several missing files the same one is named.
struct Columns {
    // Members are initialised in the order they are declared here, whatever the constructor's list
    // says. Moving a declaration therefore changes the order of reading, and with it which missing
    // file is reported.
    std::vector<long> pairingScore, floatState, status;
    std::vector<GameHistory> histories;
    std::vector<long> decidedScore, order, colourRun, colourDifference, pendingGames;

    Columns(const Slot& slot, int n)
        : pairingScore(readColumn(slot, Column::PairingScore, n)),
          floatState(readColumn(slot, Column::FloatState, n)),
          status(readColumn(slot, Column::Status, n)),
          histories(historiesOf(readHistoryFile(slot, n), n)),
          decidedScore(readColumn(slot, Column::DecidedScore, n)),
          order(readColumn(slot, Column::PairingOrder, n)),
          colourRun(readColumn(slot, Column::ColourRun, n)),
          colourDifference(readColumn(slot, Column::ColourDifference, n)),
          pendingGames(readColumn(slot, Column::PendingGames, n)) {}
};

// Scores are kept in half points and shown in points.
constexpr double halfPoint = 0.5;

}  // namespace

std::vector<OrderedPlayer> readOrderedPlayers(const Slot& slot, const ControlRecord& control,
                                              const ScreenTexts& texts) {
    // A negative player count is taken as 0, so the conversions to an unsigned size further on
    // cannot wrap.
    const int n = std::max(control.playerCount, 0);
    const int posted = control.postedRounds;
    const Columns columns(slot, n);
    const std::vector<long>& order = columns.order;
    const RecordFile names = readPlayerRecords(slot, namesFile, n);
    const RecordFile titles = readPlayerRecords(slot, titlesFile, n);
    const TitleAbbreviations abbreviations = TitleAbbreviations::load(texts);
    const standings::ColourLetters letters = standings::ColourLetters::load(texts);
    std::vector<OrderedPlayer> players;
    players.reserve(order.size());
    for (const long number : order) {
        // This check has to come before the lookups below, which index the columns without testing
        // the number.
        if (number < 1 || number > n) {
            failOnFile(ErrorCode::SubscriptOutOfRange, slot.fileName(columnBase(Column::PairingOrder)),
                       "names player " + std::to_string(number) + " of " + std::to_string(n));
        }
        // Names and titles are looked up by the player number itself, the columns from 0: player 5
        // is record 5 and index 4.
        const auto p = static_cast<int>(number);
        const auto i = static_cast<std::size_t>(p - 1);
        const GameHistory& history = columns.histories[i];
        // The values are matched to the fields of OrderedPlayer by position alone. Several
        // neighbours are strings, so two swapped ones would still compile and print in the wrong
        // place. Both scores are halved here: a decided score of 7 half points shows as 3.5. The
        // sum gets the whole score column, since an opponent can be any player.
        players.push_back({p, leftAligned(names.record(p), namesFile.length), abbreviations.of(titles.integer(p)),
                           floatMark(columns.floatState[i]),
                           colourPreferenceMark(texts, columns.colourDifference[i], columns.colourRun[i]),
                           statusMark(texts, columns.status[i]),
                           halfPoint * static_cast<double>(columns.decidedScore[i]),
                           pendingGamesMark(texts, columns.pendingGames[i]),
                           halfPoint * static_cast<double>(opponentsScoreSum(history, posted, columns.pairingScore)),
                           roundLineByNumber(history, posted, letters)});
    }
    return players;
}

}  // namespace swiss::lists
