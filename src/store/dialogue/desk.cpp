#include "store/dialogue/desk.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "store/platform/code_page.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/text/answers.hpp"
#include "store/text/text_names.hpp"

namespace swiss {
namespace {

std::string hexadecimal(unsigned value, int width) {
    std::array<char, 16> digits{};
    (void)std::snprintf(digits.data(), digits.size(), "%0*X", width, value);
    return digits.data();
}

// The screen is in the code page, so what it lacks is named by its code, as U+0416; bytes
// that form no character are named one by one, as C0 9B.
std::string codeOf(char32_t character) {
    return "U+" + hexadecimal(character, 4);
}

std::string bytesOf(std::string_view bytes) {
    std::string shown;
    for (const char byte : bytes) {
        shown += (shown.empty() ? "" : " ") + hexadecimal(static_cast<unsigned char>(byte), 2);
    }
    return shown;
}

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

const ScreenTexts* Desk::installedTexts() {
    try {
        return &texts();
    } catch (const RunTimeError&) {
        return nullptr;
    }
}

std::string Desk::textOrNothing(TextId id) {
    const ScreenTexts* installed = installedTexts();
    return installed != nullptr ? (*installed)[id] : std::string();
}

void Desk::show(std::string_view text) {
    console_.write(text);
    for (const char c : text) {
        if (c == '\n' ? cursor_.newLine() : cursor_.makeRoom()) {
            ++scrolls_;
        }
        if (c != '\n') {
            cursor_.advance();
        }
    }
}

void Desk::showLine(std::string_view text) {
    show(text);
    show("\n");
}

void Desk::clear() {
    console_.clear();
    cursor_.moveTo(1, 1);
    refusalRow_.reset();
}

void Desk::moveTo(int row, int column) {
    console_.moveTo(row, column);
    cursor_.moveTo(row, column);
}

void Desk::clearFrom(int row, int column) {
    moveTo(row, column);
    show(std::string(static_cast<std::size_t>(Console::columns - cursor_.column() + 1), ' '));
    moveTo(row, column);
}

void Desk::clearRow(int row) {
    clearFrom(row, 1);
}

void Desk::showTitleLines(const TitleLines& lines) {
    showLine(lines.shown(1));
    showLine(lines.shown(2));
    showLine();
}

// The terminal echoes what is typed; its cursor is followed, rows scrolled away included, so
// that the answer's place is known on the screen as it now stands.
void Desk::echo(std::string_view typed) {
    for (std::size_t shown = echoOf(typed).size(); shown > 0; --shown) {
        if (cursor_.makeRoom()) {
            ++scrolls_;
        }
        cursor_.advance();
    }
}

std::string Desk::readAnswer(int row, int column, int scrollsBefore) {
    auto raw = console_.readLine();
    if (!raw) {
        throw EndOfInput();
    }
    echo(*raw);
    int lastRow = cursor_.row();
    if (cursor_.newLine()) {
        ++scrolls_;
        --lastRow;
    }
    answer_ = {std::max(1, row - (scrolls_ - scrollsBefore)), column, std::max(1, lastRow), cursor_.row(),
               cursor_.column()};
    return *std::move(raw);
}

// Decoded before the controls go, since a key's sequence is counted in characters: on the
// raw bytes, a key held with Alt (ESC and a two-byte letter such as é) would lose half its
// letter and leave a byte that forms no character, for which the line would be refused.
Desk::Judged Desk::judged(const std::string& raw, Taking taking) {
    const auto decoded = codePageFromUtf8(raw);
    if (!decoded) {
        return {std::nullopt, refusalOf(*firstUnstorable(raw))};
    }
    std::string line = withoutControls(*decoded);
    switch (taking) {
        case Taking::Item:
            if (auto item = typedItem(line)) {
                return {std::move(item), {}};
            }
            return {std::nullopt, textOrNothing(text::RetypeWithoutComma)};
        case Taking::WholeLine:
            return {trimmedLine(line), {}};
        case Taking::AsTyped:
            break;
    }
    return {std::move(line), {}};
}

std::string Desk::read(std::string_view prompt, Taking taking, const Retyping& retyping) {
    int row = cursor_.row();
    const int column = cursor_.column();
    for (;;) {
        const int scrollsBefore = scrolls_;
        show(prompt);
        Judged taken = judged(readAnswer(row, column, scrollsBefore), taking);
        if (taken.line) {
            withdrawRefusal(retyping);
            return *std::move(taken.line);
        }
        refuseAnswer(taken.refusal, retyping);
        row = answer_.row;
    }
}

void Desk::refuseAnswer(std::string_view message, const Retyping& retyping) {
    const Answer refused = answer_;
    withdrawRefusal(retyping);
    clearFrom(refused.row, refused.column);
    for (int row = refused.row + 1; row <= refused.lastRow; ++row) {
        clearRow(row);
        if (retyping.redraw) {
            retyping.redraw(row);
        }
    }
    if (!message.empty()) {
        const int row = retyping.messageRow.value_or(std::min(refused.row + 1, Console::rows));
        clearRow(row);
        show(message);
        refusalRow_ = row;
    }
    moveTo(refused.row, refused.column);
}

// Once a line is taken the request to type it again has done its work.
void Desk::withdrawRefusal(const Retyping& retyping) {
    if (!refusalRow_) {
        return;
    }
    clearRow(*refusalRow_);
    if (retyping.redraw) {
        retyping.redraw(*refusalRow_);
    }
    refusalRow_.reset();
    moveTo(answer_.nextRow, answer_.nextColumn);
}

// Without the texts, what is in the way is still named.
std::string Desk::refusalOf(const Unstorable& unstorable) {
    const bool character = unstorable.character.has_value();
    std::string named = character ? codeOf(*unstorable.character) : bytesOf(unstorable.bytes);
    const ScreenTexts* installed = installedTexts();
    if (installed == nullptr) {
        return named;
    }
    return installed->inserted(character ? text::RetypeUnstorableCharacter : text::RetypeNoCharacter,
                               " " + named + " ");
}

std::string Desk::ask(std::string_view prompt, const Retyping& retyping) {
    return read(prompt, Taking::Item, retyping);
}

std::string Desk::askWholeLine(std::string_view prompt, const Retyping& retyping) {
    return read(prompt, Taking::WholeLine, retyping);
}

std::string Desk::askLineAsTyped(std::string_view prompt) {
    return read(prompt, Taking::AsTyped, {});
}

void Desk::waitForEnter() {
    (void)read({}, Taking::AsTyped, {});
}

}  // namespace swiss
