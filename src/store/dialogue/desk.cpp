#include "store/dialogue/desk.hpp"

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

// Decoded before the controls go, since a key's sequence is counted in characters: on the
// raw bytes, a key held with Alt (ESC and a two-byte letter such as é) would lose half its
// letter and leave a byte that forms no character, for which the line would be refused.
Desk::Reading Desk::readLineOnce() {
    const auto raw = console_.readLine();
    if (!raw) {
        throw EndOfInput();
    }
    if (const auto line = codePageFromUtf8(*raw)) {
        return {withoutControls(*line), {}};
    }
    return {std::nullopt, refusalOf(*firstUnstorable(*raw))};
}

std::string Desk::typedLine() {
    for (;;) {
        Reading reading = readLineOnce();
        if (reading.line) {
            return *std::move(reading.line);
        }
        showLine(reading.refusal);
    }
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

std::string Desk::ask(std::string_view prompt) {
    for (;;) {
        show(prompt);
        if (auto item = typedItem(typedLine())) {
            return *std::move(item);
        }
        showLine(textOrNothing(text::RetypeWithoutComma));
    }
}

std::optional<std::string> Desk::askOnce(std::string_view prompt, std::optional<int> messageRow) {
    show(prompt);
    const Reading reading = readLineOnce();
    if (!reading.line) {
        return refusedOn(messageRow, reading.refusal);
    }
    if (auto item = typedItem(*reading.line)) {
        return item;
    }
    return refusedOn(messageRow, textOrNothing(text::RetypeWithoutComma));
}

std::string Desk::askWholeLine(std::string_view prompt) {
    return trimmedLine(askLineAsTyped(prompt));
}

std::optional<std::string> Desk::askWholeLineOnce(std::string_view prompt, int messageRow) {
    show(prompt);
    const Reading reading = readLineOnce();
    if (!reading.line) {
        return refusedOn(messageRow, reading.refusal);
    }
    return trimmedLine(*reading.line);
}

std::optional<std::string> Desk::refusedOn(std::optional<int> row, std::string_view message) {
    if (row) {
        clearRow(*row);
    }
    show(message);
    return std::nullopt;
}

std::string Desk::askLineAsTyped(std::string_view prompt) {
    show(prompt);
    return typedLine();
}

void Desk::waitForEnter() {
    (void)typedLine();
}

}  // namespace swiss
