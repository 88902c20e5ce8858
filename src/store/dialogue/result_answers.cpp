/*
 * Sorts what is typed at the results screen into commands, board numbers and results, and decides
 * which result keys may be used. Reading tries the quit key, then the leave-unsaved word, then
 * boards and results, and the first match wins. The check of a key runs that same reader on it, so
 * a key is refused when the screen would take it for something else. Stored keys pass the same
 * check; if one fails, the shipped keys come back together with the error.
 */
#include "store/dialogue/result_answers.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "store/dialogue/keys.hpp"
#include "store/platform/code_page.hpp"
#include "store/text/answers.hpp"
#include "store/text/text_names.hpp"

namespace swiss {
namespace {

// `resultOf` pairs these with its results by position, so both arrays must keep the same order.
constexpr std::array<ResultKey, 4> allKeys = {ResultKey::WhiteWins, ResultKey::Draw, ResultKey::BlackWins,
                                              ResultKey::StillOpen};

bool isLeaveUnsaved(std::string_view answer) {
    return answer == "zzz" || answer == "ZZZ";
}

bool isScoreDigit(std::string_view answer) {
    return answer == "0" || answer == "1";
}

bool isOneOf(const ResultKeys& keys, std::string_view answer) {
    return std::find(keys.keys.begin(), keys.keys.end(), answer) != keys.keys.end();
}

std::size_t leadingDigits(std::string_view answer) {
    // isdigit needs a value in the range of unsigned char; a code-page letter above 127 could
    // otherwise arrive as a negative char.
    const auto end = std::find_if(answer.begin(), answer.end(), [](unsigned char c) { return std::isdigit(c) == 0; });
    return static_cast<std::size_t>(end - answer.begin());
}

ScreenAnswer boardAnswer(const ResultKeys& keys, std::string_view answer) {
    const std::string_view board = answer.substr(0, leadingDigits(answer));
    const std::string_view rest = answer.substr(board.size());
    // Digits are absent or run straight into something else, as in "1/2": the whole answer can
    // only be a result.
    if (board.empty() || (!rest.empty() && rest.front() != ' ')) {
        return {ScreenCommand::None, {}, {}, resultOf(keys, answer)};
    }
    const std::size_t result = rest.find_first_not_of(' ');
    // "12 1" is board 12 with result 1; "12" alone, or followed only by blanks, goes on as a board
    // number.
    if (result != std::string_view::npos) {
        return {ScreenCommand::BoardAndResult, board, rest.substr(result), {}};
    }
    // A lone 0 or 1 is a result when it is one of the keys; if 1 is no key, "1" means board 1.
    if (isScoreDigit(board) && isOneOf(keys, board)) {
        return {ScreenCommand::None, {}, {}, resultOf(keys, answer)};
    }
    return {ScreenCommand::Board, board, {}, {}};
}

bool holdsControlByte(std::string_view key) {
    return std::any_of(key.begin(), key.end(), [](unsigned char c) { return c < ' ' || c == '\x7f'; });
}

bool isTaken(const ResultKeys& keys, ResultKey which, std::string_view key) {
    // Skips the key's own entry, or every stored key would clash with itself.
    return std::any_of(allKeys.begin(), allKeys.end(),
                       [&](ResultKey other) { return other != which && keys[other] == key; });
}

KeyRefusal commandRefusal(const ScreenTexts& texts, ResultKeys keys, ResultKey which, const std::string& key) {
    // The candidate goes into a copy of the set before it is read back. Without that, a new key
    // "1" would read as board 1 and be refused; with it, "1" counts as a result, while "7" is
    // still refused as a board number.
    keys[which] = key;
    switch (readScreenAnswer(texts, keys, key).command) {
        case ScreenCommand::Leave:
            return KeyRefusal::Leaves;
        case ScreenCommand::LeaveUnsaved:
            return KeyRefusal::CancelsPending;
        case ScreenCommand::Board:
        case ScreenCommand::BoardAndResult:
            return KeyRefusal::ReadsAsBoard;
        case ScreenCommand::None:
            break;
    }
    return KeyRefusal::None;
}

// What is wrong with a stored key, after the file's name. A key with a control byte is not
// repeated, so that the message cannot upset the screen.
std::string fault(const ScreenTexts& texts, ResultKey which, const std::string& key, KeyRefusal refusal) {
    const std::string named = "the key for " + resultLabel(texts, which);
    const std::string quoted = named + ", " + key + ",";
    switch (refusal) {
        case KeyRefusal::Blank:
            return named + " is blank";
        case KeyRefusal::ControlCharacter:
            return named + " holds a control character";
        case KeyRefusal::TooLong:
            return quoted + " has more than " + std::to_string(longestResultKey) + " characters";
        case KeyRefusal::Reserved:
            return quoted + " is reserved";
        case KeyRefusal::Taken:
            return quoted + " is another result's key too";
        case KeyRefusal::Quoting:
            return quoted + " holds a comma or a double quote";
        case KeyRefusal::Leaves:
            return quoted + " leaves the results screen";
        case KeyRefusal::CancelsPending:
            return quoted + " cancels the pending games' entry";
        case KeyRefusal::ReadsAsBoard:
            return quoted + " reads as a board number";
        case KeyRefusal::None:
            break;
    }
    return {};
}

}  // namespace

ScreenAnswer readScreenAnswer(const ScreenTexts& texts, const ResultKeys& keys, std::string_view answer) {
    if (isKey(texts, answer, keys::quit)) {
        return {ScreenCommand::Leave, {}, {}, {}};
    }
    if (isLeaveUnsaved(answer)) {
        return {ScreenCommand::LeaveUnsaved, {}, {}, {}};
    }
    return boardAnswer(keys, answer);
}

std::optional<TypedResult> resultOf(const ResultKeys& keys, std::string_view answer) {
    constexpr std::array<TypedResult, 4> results = {TypedResult::WhiteWins, TypedResult::Draw, TypedResult::BlackWins,
                                                    TypedResult::StillOpen};
    for (std::size_t i = 0; i < allKeys.size(); ++i) {
        if (answer == keys[allKeys[i]]) {
            return results[i];
        }
    }
    // Compared after the keys; `keyRefusal` reserves this input, so no accepted key can hide it.
    if (answer == bothLoseInput) {
        return TypedResult::BothLose;
    }
    return std::nullopt;
}

std::string resultLabel(const ScreenTexts& texts, ResultKey which) {
    constexpr std::array<std::string_view, 3> scoreLabels = {"1-0", "1/2", "0-1"};
    if (which == ResultKey::StillOpen) {
        return texts[text::ResultStillOpen];
    }
    // Indexed by the enum's value, so WhiteWins, Draw and BlackWins must stay 0, 1 and 2.
    return std::string(scoreLabels[static_cast<std::size_t>(which)]);
}

KeyRefusal keyRefusal(const ScreenTexts& texts, const ResultKeys& keys, ResultKey which, std::string_view typed) {
    const std::string key = keptResultKey(typed);
    const std::string low = lowerCase(key);
    if (key.empty()) {
        return KeyRefusal::Blank;
    }
    // Comes before the refusals whose message quotes the key; `fault` relies on that order to keep
    // control bytes off the screen.
    if (holdsControlByte(key)) {
        return KeyRefusal::ControlCharacter;
    }
    if (key.size() > longestResultKey) {
        return KeyRefusal::TooLong;
    }
    if (low.starts_with("ff") || key == bothLoseInput) {
        return KeyRefusal::Reserved;
    }
    if (key.find_first_of(",\"") != std::string::npos) {
        return KeyRefusal::Quoting;
    }
    if (isTaken(keys, which, key)) {
        return KeyRefusal::Taken;
    }
    return commandRefusal(texts, keys, which, key);
}

ResultKeys readServingKeys(const ScreenTexts& texts, const Slot& slot) {
    ResultKeys keys = readResultKeys(slot);
    for (const ResultKey which : allKeys) {
        // Each key is held against the full set, so of two equal keys the first in `allKeys` order
        // is the one reported.
        const KeyRefusal refusal = keyRefusal(texts, keys, which, keys[which]);
        if (refusal != KeyRefusal::None) {
            failOnFile(ErrorCode::DamagedValue, slot.fileName(resultKeysBase),
                       fault(texts, which, keys[which], refusal));
        }
    }
    return keys;
}

KeysRead readKeysOrShipped(const ScreenTexts& texts, const Slot& slot) {
    try {
        return {readServingKeys(texts, slot), std::nullopt};
    } catch (const RunTimeError& error) {
        // Covers run-time errors from reading as well as from checking; the caller must look at
        // the fault to know which keys it got.
        return {shippedResultKeys(), error};
    }
}

std::optional<ResultKeys> keysToTypeWith(Desk& desk, const Slot& slot) {
    KeysRead read = readKeysOrShipped(desk.texts(), slot);
    if (!read.fault) {
        return std::move(read.keys);
    }
    desk.clear();
    desk.showLine(read.fault->what());
    desk.showLine(desk.text(text::KeysNeedMending));
    desk.showLine();
    desk.show(desk.text(text::PressEnter));
    desk.waitForEnter();
    // The shipped keys in `read` are not handed on: the caller gets no keys until the stored ones
    // are mended.
    return std::nullopt;
}

}  // namespace swiss
