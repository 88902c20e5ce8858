/*
 * Runs the standings export as a program of the desk. It reads the control record, turns back
 * while games are pending, and otherwise gathers the sources, replaces the export in the slot and
 * shows its file name. Either way it waits for the director and returns to the main desk.
 */
#include "standings/standexp/standexp.hpp"

#include "standings/standexp/export_lines.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

// The values follow the member order of ExportSources. Neighbouring record files and columns share
// a type, so a new member must be added at the same place in both or values land in the wrong
// columns.
ExportSources readSources(const Slot& slot, const ControlRecord& control) {
    const int players = control.playerCount;
    return {control.postedRounds,
            readRanking(slot, players),
            readPlayerRecords(slot, namesFile, players),
            readPlayerRecords(slot, federationsFile, players),
            readPlayerRecords(slot, nationalIdsFile, players),
            readPlayerRecords(slot, internationalIdsFile, players),
            readPlayerRecords(slot, birthDatesFile, players),
            readPlayerRecords(slot, ratingsFile, players),
            readColumn(slot, Column::ClubCode, players),
            readColumn(slot, Column::NationalRating, players),
            readColumn(slot, Column::DecidedScore, players),
            historiesOf(readHistoryFile(slot, players), players),
            ClubNames::read(slot, control.clubCount)};
}

Program refuse(Desk& desk) {
    desk.clear();
    desk.showLine(desk.text(text::RefusedWhilePending));
    desk.show(desk.text(text::PressEnterBack));
    desk.waitForEnter();
    return Program::MainDesk;
}

Program runStandExp(Desk& desk) {
    desk.clear();
    desk.showLine(desk.text(text::WritingStandingsExport));
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    // Tested before anything is read for the export or replaced, so a refusal leaves an export
    // written earlier as it was.
    if (control.pendingEntries > 0) {
        return refuse(desk);
    }
    const ExportSources sources = readSources(slot, control);
    const ScreenTexts& texts = desk.texts();
    // The whole content is built before replace is called, so a failure while reading the title
    // lines or texts comes before the old file is touched.
    slot.replace(exportBase,
                 exportFile(readTitleLines(slot), sources, ColourLetters::load(texts), ListFooter::standard(texts)));
    desk.showLine();
    desk.showLine(texts.withName(text::FileWritten, slot.fileName(exportBase)));
    desk.show(texts[text::PressEnterBack]);
    desk.waitForEnter();
    desk.clear();
    return Program::MainDesk;
}

}  // namespace

ProgramEntry standExpProgram() {
    return {Program::StandExp, Trap::None, runStandExp};
}

}  // namespace swiss::standings
