#include "store/dialogue/result_answers.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "store/dialogue/keys.hpp"
#include "store/text/answers.hpp"

namespace swiss {
namespace {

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
    const auto end = std::find_if(answer.begin(), answer.end(), [](unsigned char c) { return std::isdigit(c) == 0; });
    return static_cast<std::size_t>(end - answer.begin());
}

ScreenAnswer boardAnswer(const ResultKeys& keys, std::string_view answer) {
    const std::string_view board = answer.substr(0, leadingDigits(answer));
    const std::string_view rest = answer.substr(board.size());
    if (board.empty() || (!rest.empty() && rest.front() != ' ')) {
        return {};
    }
    const std::size_t result = rest.find_first_not_of(' ');
    if (result != std::string_view::npos) {
        return {ScreenCommand::BoardAndResult, board, rest.substr(result)};
    }
    if (isScoreDigit(board) && isOneOf(keys, board)) {
        return {};
    }
    return {ScreenCommand::Board, board, {}};
}

}  // namespace

ScreenAnswer readScreenAnswer(const ScreenTexts& texts, const ResultKeys& keys, std::string_view answer) {
    if (isKey(texts, answer, keys::quit)) {
        return {ScreenCommand::Leave, {}, {}};
    }
    if (isLeaveUnsaved(answer)) {
        return {ScreenCommand::LeaveUnsaved, {}, {}};
    }
    return boardAnswer(keys, answer);
}

ScreenCommand commandOfKey(const ScreenTexts& texts, ResultKeys keys, ResultKey which, std::string_view typed) {
    keys[which] = keptResultKey(typed);
    return readScreenAnswer(texts, keys, keys[which]).command;
}

}  // namespace swiss
