#include <array>
#include <optional>
#include <string_view>

#include "control/titledit/title_editor.hpp"
#include "store/dialogue/result_answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

// What the key editor calls each result, in the order of the keys; the pending result
// is named by a screen text.
constexpr std::array<std::string_view, 3> scoreLabels = {"1-0", "1/2", "0-1"};

std::string resultLabel(const TitleEditor& editor, ResultKey which) {
    if (which == ResultKey::StillOpen) {
        return editor.text(text::ResultStillOpen);
    }
    return std::string(scoreLabels[static_cast<std::size_t>(which)]);
}

// The present title line and the request for a new one; the answer is typed on a line of
// its own so that a full 79 characters fit.
std::string askTitle(const TitleEditor& editor, const TitleLines& titles, int line) {
    Desk& desk = editor.desk;
    desk.showLine(editor.text(text::CaptionPresentTitle));
    desk.showLine();
    desk.showLine(titles.shown(line));
    desk.showLine();
    desk.showLine();
    desk.showLine(editor.text(text::CaptionNewTitle));
    desk.showLine();
    desk.showLine(editor.texts().withNumber(text::PromptTitleLine, line));
    desk.showLine();
    desk.showLine(editor.text(text::HintEnterKeeps));
    desk.showLine();
    return desk.ask();
}

std::string askKey(const TitleEditor& editor, const ResultKeys& keys, ResultKey which) {
    Desk& desk = editor.desk;
    desk.showLine(editor.text(text::KeyForResult) + " " + resultLabel(editor, which));
    desk.showLine();
    desk.showLine(editor.text(text::LabelPresentKeyCode) + " " + keys[which]);
    desk.showLine();
    return desk.ask(editor.text(text::PromptNewKeyCode) + " ");
}

// Why the result screens could never read the key as a key, if they could not.
std::optional<TextId> commandReason(const TitleEditor& editor, const ResultKeys& keys, ResultKey which,
                                    std::string_view key) {
    switch (commandOfKey(editor.texts(), keys, which, key)) {
        case ScreenCommand::Leave:
            return text::KeyLeavesResults;
        case ScreenCommand::LeaveUnsaved:
            return text::KeyCancelsPending;
        case ScreenCommand::Board:
        case ScreenCommand::BoardAndResult:
            return text::KeyReadsAsBoard;
        case ScreenCommand::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

void editTitleLine(TitleEditor& editor, int line) {
    Desk& desk = editor.desk;
    TitleLines titles = editor.freshScreen();
    desk.showLine(editor.text(line == 1 ? text::ItemFirstTitleLine : text::ItemSecondTitleLine));
    desk.showLine();
    for (;;) {
        const std::string title = askTitle(editor, titles, line);
        if (title.empty()) {
            return;
        }
        if (title.size() <= titleWidth) {
            titles.setCentred(line, title);
            writeTitleLines(editor.slot, titles);
            return;
        }
        desk.clear();
        desk.showLine(editor.texts().withNumber(text::TitleTooLong, static_cast<long>(title.size())));
    }
}

void editResultKey(TitleEditor& editor, ResultKeys keys, ResultKey which) {
    Desk& desk = editor.desk;
    (void)editor.freshScreen();
    for (;;) {
        const std::string key = askKey(editor, keys, which);
        if (key.empty()) {
            return;
        }
        switch (refusal(keys, which, key)) {
            case KeyRefusal::TooLong:
                desk.showLine(
                    editor.texts().inserted(text::KeyTooLong, numberString(static_cast<long>(longestResultKey))));
                desk.showLine();
                break;
            case KeyRefusal::Reserved:
                desk.showLine(editor.text(text::ResultKeyReserved));
                break;
            case KeyRefusal::None:
                if (const auto reason = commandReason(editor, keys, which, key)) {
                    desk.showLine(editor.texts().inserted(*reason, " " + keptResultKey(key)));
                    break;
                }
                keys[which] = keptResultKey(key);
                writeResultKeys(editor.slot, keys);
                return;
        }
    }
}

}  // namespace swiss::control
