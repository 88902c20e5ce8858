/*
 * Builds slot file extensions and converts the slot selection between its one text line and a
 * SlotSelection. Reading rejects numbers outside 1..slotCount, so callers get a selection whose
 * two numbers each name a slot.
 */
#include "store/records/slot.hpp"

#include <sstream>

#include "store/platform/run_time_error.hpp"
#include "store/text/numbers.hpp"

namespace swiss {

std::string slotExtension(int slot) {
    return ".TN" + std::to_string(slot);
}

SlotSelection parseSlotSelection(std::string_view content) {
    const auto lines = textLines(content);
    std::string line(lines.empty() ? std::string_view{} : lines.front());
    for (char& c : line) {
        // Commas become blanks so that the stream below splits "3,1" and "3 1" into the same two
        // items.
        if (c == ',') {
            c = ' ';
        }
    }
    std::istringstream items(line);
    std::string first;
    std::string second;
    items >> first >> second;
    const auto inUse = parseInteger(first);
    const auto active = parseInteger(second);
    // Presence is tested before the values are used, and the range before the casts to int, which
    // therefore lose nothing.
    if (!inUse || !active || *inUse < 1 || *inUse > slotCount || *active < 1 || *active > slotCount) {
        failOnFile(ErrorCode::DamagedValue, std::string(slotSelectionFile), "names no valid slot");
    }
    return {static_cast<int>(*inUse), static_cast<int>(*active)};
}

std::string formatSlotSelection(const SlotSelection& selection) {
    return inPrintZones({numberItem(selection.slotsInUse), numberItem(selection.activeSlot)}) + "\r\n";
}

SlotSelection readSlotSelection(const Directory& directory) {
    return parseSlotSelection(directory.readExisting(slotSelectionFile));
}

}  // namespace swiss
