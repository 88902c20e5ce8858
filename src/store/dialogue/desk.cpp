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

std::string Desk::typedLine() {
    for (;;) {
        const auto raw = console_.readLine();
        if (!raw) {
            throw EndOfInput();
        }
        if (auto line = codePageFromUtf8(withoutControls(*raw))) {
            return *std::move(line);
        }
        showLine(retypeStorable);
    }
}

std::string Desk::ask(std::string_view prompt) {
    for (;;) {
        if (auto item = askOnce(prompt)) {
            return *std::move(item);
        }
        showLine();
    }
}

std::optional<std::string> Desk::askOnce(std::string_view prompt) {
    show(prompt);
    auto item = typedItem(typedLine());
    if (!item) {
        show(retypeWithoutComma);
    }
    return item;
}

std::string Desk::askWholeLine(std::string_view prompt) {
    return trimmedLine(askLineAsTyped(prompt));
}

std::string Desk::askLineAsTyped(std::string_view prompt) {
    show(prompt);
    return typedLine();
}

void Desk::waitForEnter() {
    (void)typedLine();
}

}  // namespace swiss
