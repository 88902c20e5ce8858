#include "scoring/postrnd/postrnd.hpp"

#include "scoring/postrnd/posting.hpp"
#include "scoring/scorebook/scorebook.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/board_files.hpp"
#include "store/records/rebuild_mark.hpp"
#include "store/text/text_names.hpp"

namespace swiss::scoring {
namespace {

// Every game history has room for this many rounds; a further round has nowhere to go.
Program refuseEighteenthRound(Desk& desk) {
    desk.showLine(desk.text(text::AllSeventeenRoundsPosted));
    desk.showLine();
    desk.show(desk.text(text::PressEnter));
    desk.waitForEnter();
    return Program::MainDesk;
}

ByeColour checkedByeColour(const ControlRecord& control, const Slot& slot) {
    if (control.byeColour < 0 || control.byeColour > 2) {
        failOnFile(ErrorCode::DamagedValue, slot.fileName(controlRecordBase),
                   "bye colour setting " + std::to_string(control.byeColour) + " is out of range");
    }
    return static_cast<ByeColour>(control.byeColour);
}

// Boards 1..count of SCORES as stored; error 53 when the file is missing, 62 when it is short.
std::vector<std::string> boardsOfRound(const Slot& slot, int count) {
    if (count < 0) {
        failOnFile(ErrorCode::DamagedValue, slot.fileName(controlRecordBase),
                   "board count " + std::to_string(count) + " is out of range");
    }
    return readBoardFile(slot, scoresFile, count).firstRecords(count);
}

Program postRound(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    ControlRecord control = readControlRecord(slot);
    const TournamentSize size = sizeOf(control);
    if (size.rounds == maxRounds) {
        return refuseEighteenthRound(desk);
    }
    desk.showLine(desk.text(text::PostingRound));
    const int round = size.rounds + 1;
    const auto entries = postedEntries(boardsOfRound(slot, control.boardsOf(round)), size.players,
                                       checkedByeColour(control, slot), slot.fileName(scoresFile.base));
    RecordFile players = readHistoryFile(slot, size.players);
    auto histories = historiesOf(players, size.players);
    for (std::size_t i = 0; i < histories.size(); ++i) {
        histories[i].setEntry(round, entries[i]);
    }
    putHistories(players, histories);
    control.postedRounds = round;
    control.phase = Phase::Unpaired;

    // The histories, the counter and the mark go together, so that a crash leaves the round
    // either unposted or posted with its rebuild still due.
    Commit commit(slot.directory());
    commit.put(slot.fileName(historiesFile.base), players.content());
    commit.put(slot.fileName(controlRecordBase), formatControlRecord(control));
    rebuildMark.put(commit, slot);
    commit.apply();
    return Program::Derive;
}

}  // namespace

ProgramEntry postRndProgram() {
    return {Program::PostRnd, Trap::None, postRound};
}

}  // namespace swiss::scoring
