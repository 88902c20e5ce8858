#include "store/dialogue/desk.hpp"

#include "store/platform/code_page.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/text/answers.hpp"

namespace swiss {
namespace {

constexpr std::string_view retypeWithoutComma = "?Type it again, without a comma";
constexpr std::string_view retypeStorable = "?Type it again: a character cannot be stored";

}  // namespace

Slot Desk::activeSlot() {
    return {files_, slotSelection().activeSlot};
}

const ScreenTexts& Desk::texts() {
    if (!texts_) {
        texts_ = ScreenTexts::load(files_);
    }
    return *texts_;
}

void Desk::showLine(std::string_view text) {
    console_.write(text);
    console_.write("\n");
}

void Desk::clearRow(int row) {
    console_.moveTo(row, 1);
    console_.write(std::string(78, ' '));
    console_.moveTo(row, 1);
}

void Desk::showTitleLines(const TitleLines& lines) {
    showLine(lines.shown(1));
    showLine(lines.shown(2));
    showLine();
}

// Decoded before it is judged: a control character spelt in more bytes than it needs would
// pass any look at the bytes and land in a stored field.
std::string Desk::typedLine() {
    for (;;) {
        const auto raw = console_.readLine();
        if (!raw) {
            throw EndOfInput();
        }
        if (const auto line = codePageFromUtf8(*raw)) {
            return withoutControls(*line);
        }
        showLine(retypeStorable);
    }
}

std::string Desk::ask(std::string_view prompt) {
    for (;;) {
        show(prompt);
        if (auto item = typedItem(typedLine())) {
            return *std::move(item);
        }
        showLine(retypeWithoutComma);
    }
}

std::string Desk::askWholeLine(std::string_view prompt) {
    show(prompt);
    return trimmedLine(typedLine());
}

void Desk::waitForEnter() {
    (void)typedLine();
}

}  // namespace swiss
