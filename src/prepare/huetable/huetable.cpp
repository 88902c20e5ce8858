#include "prepare/huetable/huetable.hpp"

#include "store/records/colour_table.hpp"

namespace swiss::prepare {
namespace {

// The table lives beside the programs for every slot, so no slot is read.
Program writeColourTable(Desk& desk) {
    desk.files().replace(colourTableFile, formatColourTable(ColourTable::standard()));
    return Program::None;
}

}  // namespace

ProgramEntry hueTableProgram() {
    return {Program::HueTable, Trap::None, writeColourTable};
}

}  // namespace swiss::prepare
