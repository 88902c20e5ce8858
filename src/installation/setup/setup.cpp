/*
 * Creates the text files, the colour table, the records of each slot and the slot selection,
 * testing for each one first, so a second run fills gaps and leaves what is there. The text files
 * have to come before the slots, because the default title lines of a slot are taken from them.
 */
#include "installation/setup/setup.hpp"

#include "store/records/colour_table.hpp"
#include "store/records/control_record.hpp"
#include "store/records/print_parameters.hpp"
#include "store/records/result_keys.hpp"
#include "store/records/slot_files.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/installed_texts.hpp"
#include "store/text/text_names.hpp"

namespace swiss::installation {
namespace {

// What a slot that was never used starts with.
ControlRecord newControlRecord() {
    ControlRecord record;
    record.phase = Phase::Unpaired;
    record.ruleDigits = 1000;
    record.byeColour = 1;
    record.settingsCode = ControlRecord::standardSettings;
    record.plannedRounds = 7;
    record.tieBreaks = TieBreakOrder{1, 7, 0}.code();
    record.promptInterval = 100;
    record.clubRuleBoard = 256;
    return record;
}

// Presence alone decides; the content of an existing file is not looked at.
void createIfMissing(Directory& files, std::string_view name, std::string_view content) {
    if (!files.exists(name)) {
        files.replace(name, content);
    }
}

void createSlot(Desk& desk, int number) {
    // Each record is tested for itself, so a slot that has some of its files gets just those it
    // lacks.
    Slot slot(desk.files(), number);
    if (!slot.has(titleLinesBase)) {
        writeTitleLines(slot, TitleLines::slotDefault(desk.text(text::DefaultTitleLine), number));
    }
    if (!slot.has(printParametersBase)) {
        writePrintParameters(slot, PrintParameters::defaults());
    }
    if (!slot.has(resultKeysBase)) {
        writeResultKeys(slot, shippedResultKeys());
    }
    // A slot that holds a tournament is no new slot, whatever file of it is gone: a fresh
    // control record there would start the tournament anew over its players.
    if (!slot.has(controlRecordBase) && !holdsTournament(slot)) {
        writeControlRecord(slot, newControlRecord());
    }
}

Program setUp(Desk& desk) {
    Directory& files = desk.files();
    for (const TextFile file : allTextFiles) {
        createIfMissing(files, textFileName(file), installedTextFile(file));
    }
    // createSlot reads DefaultTitleLine through the desk, which first has to pick up the files
    // just written.
    desk.reloadTexts();
    createIfMissing(files, colourTableFile, formatColourTable(ColourTable::standard()));
    for (int slot = 1; slot <= slotCount; ++slot) {
        createSlot(desk, slot);
    }
    createIfMissing(files, slotSelectionFile, formatSlotSelection({slotCount, 1}));
    return Program::None;
}

}  // namespace

ProgramEntry setupProgram() {
    return {.program = Program::Setup, .trap = Trap::None, .run = setUp, .pastUnfinishedCommit = true};
}

}  // namespace swiss::installation
