#include "prepare/lineup/starting_list.hpp"

#include <array>
#include <map>

#include "prepare/lineup/player_reads.hpp"
#include "prepare/lineup/ranking.hpp"
#include "store/platform/files.hpp"
#include "store/records/board_files.hpp"
#include "store/records/player_files.hpp"
#include "store/records/result_draft.hpp"

namespace swiss::prepare {
namespace {

// The random files that follow the player numbers and are carried over into the new order.
constexpr std::array<const RecordLayout*, 7> masterFiles = {
    &birthDatesFile, &namesFile, &titlesFile, &ratingsFile, &internationalIdsFile, &nationalIdsFile, &federationsFile};

// Derived from the game histories, so nothing before round 1; the two seeker lists read as
// empty lists too, since their first line is their count.
constexpr std::array<Column, 13> zeroColumns = {
    Column::PairingScore,    Column::DecidedScore,     Column::PendingGames, Column::Wins,
    Column::ColourRun,       Column::FloatState,       Column::WhiteSeekers, Column::BlackSeekers,
    Column::OpponentsRating, Column::ColourDifference, Column::Status,       Column::UpFloats,
    Column::AdjustedScore};

// Records 1..n take the old records of the new order; those beyond keep what they held.
RecordFile renumbered(const RecordFile& old, const std::vector<int>& newToOld) {
    RecordFile result = old;
    for (std::size_t i = 0; i < newToOld.size(); ++i) {
        result.set(static_cast<int>(i) + 1, old.record(newToOld[i]));
    }
    return result;
}

std::vector<long> renumbered(const std::vector<long>& old, const std::vector<int>& newToOld) {
    std::vector<long> result;
    result.reserve(newToOld.size());
    for (const int oldNumber : newToOld) {
        result.push_back(old[static_cast<std::size_t>(oldNumber) - 1]);
    }
    return result;
}

// The new number of each old one, 0 for a player left out of the starting list.
NewPlayerNumber newNumbers(const std::vector<int>& newToOld, int oldCount) {
    std::vector<int> oldToNew(static_cast<std::size_t>(oldCount) + 1, 0);
    for (std::size_t i = 0; i < newToOld.size(); ++i) {
        oldToNew[static_cast<std::size_t>(newToOld[i])] = static_cast<int>(i) + 1;
    }
    return [oldToNew](int old) {
        return old >= 1 && static_cast<std::size_t>(old) < oldToNew.size() ? oldToNew[static_cast<std::size_t>(old)]
                                                                           : 0;
    };
}

RecordFile freshHistories(RecordFile old, int count) {
    for (int p = 1; p <= count; ++p) {
        old.set(p, GameHistory::fresh().record());
    }
    return old;
}

std::vector<long> numbering(std::size_t count) {
    std::vector<long> numbers(count);
    for (std::size_t i = 0; i < count; ++i) {
        numbers[i] = static_cast<long>(i) + 1;
    }
    return numbers;
}

// Everything the renumbering needs, read before anything is written.
struct PlayerFiles {
    std::vector<long> ratings;
    std::vector<long> clubs;
    std::vector<long> status;
    std::map<std::string_view, RecordFile> masters;  // by base name
    RecordFile histories;
    // A pairing of round 1 that was discarded, which the manual pairing may load again, and
    // the results typed for it.
    std::optional<RecordFile> pairs;
    std::optional<ResultDraft> draft;

    [[nodiscard]] const RecordFile& master(const RecordLayout& layout) const { return masters.at(layout.base); }
};

PlayerFiles readPlayerFiles(const Slot& slot, const ControlRecord& control) {
    const int count = control.playerCount;
    PlayerFiles files{readColumn(slot, Column::NationalRating, count),
                      readColumn(slot, Column::ClubCode, count),
                      readColumn(slot, Column::Status, count),
                      {},
                      readRecordFile(slot, historiesFile),
                      std::nullopt,
                      storedResultDraft(slot)};
    // A discarded pairing follows its players so that pairing by hand can load it again; the
    // new pairing replaces it, so a damaged one must not stand in its way.
    if (control.boardsOf(1) > 0 && slot.has(pairsFile.base)) {
        files.pairs = readRecordFile(slot, pairsFile);
    }
    for (const RecordLayout* layout : masterFiles) {
        files.masters.emplace(layout->base, readPlayerRecords(slot, *layout, count));
    }
    return files;
}

// The files that name players by number on boards: they keep naming the same players.
template <typename Put>
void putRenumberedGames(const Put& put, const PlayerFiles& files, int boards, const NewPlayerNumber& newNumber) {
    if (files.pairs) {
        RecordFile pairs = *files.pairs;
        renumberBoards(pairs, boards, newNumber);
        put(pairsFile.base, pairs.content());
    }
    if (files.draft) {
        put(resultDraftBase, formatResultDraft(renumberedDraft(*files.draft, newNumber)));
    }
}

Entrants entrantsOf(const PlayerFiles& files, int count) {
    return {files.ratings, titleCodes(files.master(titlesFile), count), files.master(namesFile).firstRecords(count),
            files.status};
}

}  // namespace

std::vector<int> startingOrder(const Entrants& entrants) {
    std::vector<RankedPlayer> players;
    for (std::size_t i = 0; i < entrants.ratings.size(); ++i) {
        if (entrants.status[i] == 0) {
            players.push_back(
                {static_cast<int>(i) + 1, startingKey(entrants.ratings[i], entrants.titleCodes[i]), entrants.names[i]});
        }
    }
    return lineupOrder(players);
}

void buildStartingList(Slot& slot, ControlRecord& control) {
    const int count = control.playerCount;
    const PlayerFiles files = readPlayerFiles(slot, control);
    const std::vector<int> order = startingOrder(entrantsOf(files, count));
    const auto taking = static_cast<int>(order.size());

    Commit commit(slot.directory());
    const auto put = [&](std::string_view base, std::string content) {
        commit.put(slot.fileName(base), std::move(content));
    };
    const std::vector<long> zeros(order.size(), 0);
    for (const Column column : zeroColumns) {
        put(columnBase(column), columnText(zeros));
    }
    put(columnBase(Column::ColourTieBreak), columnText(std::vector<float>(order.size(), 0.0F)));
    put(columnBase(Column::NationalRating), columnText(renumbered(files.ratings, order)));
    put(columnBase(Column::ClubCode), columnText(renumbered(files.clubs, order)));
    for (const auto& [base, file] : files.masters) {
        put(base, renumbered(file, order).content());
    }
    put(historiesFile.base, freshHistories(files.histories, taking).content());
    put(columnBase(Column::PairingOrder), columnText(numbering(order.size())));
    putRenumberedGames(put, files, control.boardsOf(1), newNumbers(order, count));

    control.playerCount = taking;
    control.activePlayers = taking;
    control.handOver = HandOver::None;
    put(controlRecordBase, formatControlRecord(control));
    commit.apply();
}

}  // namespace swiss::prepare
