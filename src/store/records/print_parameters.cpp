/*
 * Holds the copies and page lengths of the printed lists as 40 flat numbers and moves them between
 * memory and the slot's file, one number per line.
 */
#include "store/records/print_parameters.hpp"

#include <vector>

#include "store/records/sequential.hpp"
#include "store/records/slot.hpp"

namespace swiss {

PrintParameters PrintParameters::defaults() {
    constexpr int listsInUse = 11;
    PrintParameters p;
    for (std::size_t list = 1; list <= listsInUse; ++list) {
        // The cast also yields list numbers that have no enumerator, such as 2 or 5. List 11 fills
        // values[20] and values[21]; the elements after that stay 0.
        p.set(static_cast<PrintList>(list), 1, 50);
    }
    // Must follow the loop, which would otherwise put 50 back over these two page lengths.
    p.set(PrintList::ParticipantsFirst, 1, 38);
    p.set(PrintList::ParticipantsMiddle, 1, 38);
    return p;
}

PrintParameters parsePrintParameters(std::string_view content, const std::string& file) {
    const auto numbers = readNumbers(content, file, PrintParameters::valueCount);
    PrintParameters p;
    for (std::size_t i = 0; i < PrintParameters::valueCount; ++i) {
        p.values[i] = static_cast<int>(fitting16Bits(numbers[i], file));
    }
    return p;
}

std::string formatPrintParameters(const PrintParameters& parameters) {
    return numberLines(std::vector<long>(parameters.values.begin(), parameters.values.end()));
}

PrintParameters readPrintParameters(const Slot& slot) {
    return parsePrintParameters(slot.readExisting(printParametersBase), slot.fileName(printParametersBase));
}

void writePrintParameters(Slot& slot, const PrintParameters& parameters) {
    slot.replace(printParametersBase, formatPrintParameters(parameters));
}

}  // namespace swiss
