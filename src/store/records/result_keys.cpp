#include "store/records/result_keys.hpp"

#include "store/platform/code_page.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/slot.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"

namespace swiss {
std::string keptResultKey(std::string_view typed) {
    return trimmedLine(typed);
}

KeyRefusal refusal(const ResultKeys& keys, ResultKey which, std::string_view typed) {
    const std::string key = keptResultKey(typed);
    if (key.size() > longestResultKey) {
        return KeyRefusal::TooLong;
    }
    const std::string low = lowerCase(key);
    const bool blank = key.empty();
    const bool reserved = blank || low.starts_with("ff") || low == "0-0";
    bool taken = false;
    for (std::size_t i = 0; i < keys.keys.size(); ++i) {
        taken = taken || (i != static_cast<std::size_t>(which) && keys.keys[i] == key);
    }
    return reserved || taken ? KeyRefusal::Reserved : KeyRefusal::None;
}

ResultKeys parseResultKeys(std::string_view content, const std::string& file) {
    const auto lines = textLines(content);
    if (lines.size() < 4) {
        failOnFile(ErrorCode::InputPastEnd, file, "holds fewer than 4 result keys");
    }
    ResultKeys keys;
    for (std::size_t i = 0; i < keys.keys.size(); ++i) {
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
