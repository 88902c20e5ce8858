/*
 * Reads and writes the four result keys as text lines in the order of ResultKey, so a line's index
 * is the enum value it answers to. Reordering the enum would give stored files another meaning.
 */
#include "store/records/result_keys.hpp"

#include "store/platform/run_time_error.hpp"
#include "store/records/slot.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"

namespace swiss {
std::string keptResultKey(std::string_view typed) {
    return trimmedLine(typed);
}

ResultKeys shippedResultKeys() {
    return {{"1", "=", "0", "?"}};
}

ResultKeys parseResultKeys(std::string_view content, const std::string& file) {
    const auto lines = textLines(content);
    // The test keeps lines[i] within bounds in the loop below; lines after the fourth are ignored.
    if (lines.size() < 4) {
        failOnFile(ErrorCode::InputPastEnd, file, "holds fewer than 4 result keys");
    }
    ResultKeys keys;
    for (std::size_t i = 0; i < keys.keys.size(); ++i) {
        // Blanks inside a key stay: " a b " is kept as "a b".
        keys.keys[i] = keptResultKey(lines[i]);
    }
    return keys;
}

std::string formatResultKeys(const ResultKeys& keys) {
    std::string text;
    for (const auto& key : keys.keys) {
        text += key + "\r\n";
    }
    return text;
}

ResultKeys readResultKeys(const Slot& slot) {
    return parseResultKeys(slot.readExisting(resultKeysBase), slot.fileName(resultKeysBase));
}

void writeResultKeys(Slot& slot, const ResultKeys& keys) {
    slot.replace(resultKeysBase, formatResultKeys(keys));
}

}  // namespace swiss
