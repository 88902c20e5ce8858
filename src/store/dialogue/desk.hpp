#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/dialogue/programs.hpp"
#include "store/platform/code_page.hpp"
#include "store/platform/console.hpp"
#include "store/platform/files.hpp"
#include "store/platform/printer.hpp"
#include "store/records/slot.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss {

// Starts the successor of a program; the real one replaces the process, a test's records it.
class Launcher {
public:
    Launcher() = default;
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;
    virtual ~Launcher() = default;
    // Run-time error 53 when the program is not there.
    virtual void start(Program program) = 0;
};

// What a program works with: the screen and keyboard, the printer, the files, and the
// installed texts. Everything behind it has an in-memory twin.
class Desk {
public:
    Desk(Console& console, Printer& printer, Directory& files, Launcher& launcher)
        : console_(console), printer_(printer), files_(files), launcher_(launcher) {}

    [[nodiscard]] Console& console() { return console_; }
    [[nodiscard]] Printer& printer() { return printer_; }
    [[nodiscard]] Directory& files() { return files_; }
    [[nodiscard]] Launcher& launcher() { return launcher_; }

    // The slot that SLOTSEL.TNX names; error 53 when it is missing.
    [[nodiscard]] Slot activeSlot();
    [[nodiscard]] SlotSelection slotSelection() const { return readSlotSelection(files_); }

    // The screen texts, read from the installed files on first use.
    [[nodiscard]] const ScreenTexts& texts();
    void reloadTexts() { texts_.reset(); }
    [[nodiscard]] const std::string& text(TextId id) { return texts()[id]; }
    // The text, or nothing while a text file is missing: what a trap reports, and the request
    // to type a line again, must not give way to the missing file.
    [[nodiscard]] std::string textOrNothing(TextId id);

    // Writing to the screen.
    void show(std::string_view text) { console_.write(text); }
    void showLine(std::string_view text = {});
    void clear() { console_.clear(); }
    void moveTo(int row, int column = 1) { console_.moveTo(row, column); }
    // Blanks over 78 columns of a row, and the cursor back at its start.
    void clearRow(int row);
    // Title line 1, title line 2 and an empty line.
    void showTitleLines(const TitleLines& lines);

    // One typed item (blanks around it dropped, a quoted line without its quotes). A line
    // with a comma, or with a character that cannot be stored, is asked for again, with the
    // character named.
    // Throws EndOfInput when the keyboard runs dry.
    [[nodiscard]] std::string ask(std::string_view prompt = {});
    // One typed item as `ask` takes it, read once: for a line that `ask` would ask for again,
    // the message to type it again is shown on `messageRow` (where the cursor then stands, if
    // none) and nullopt returned, so that a form can ask again in its own place and keep the
    // rows around it.
    [[nodiscard]] std::optional<std::string> askOnce(std::string_view prompt = {}, std::optional<int> messageRow = {});
    // The whole typed line, commas included.
    [[nodiscard]] std::string askWholeLine(std::string_view prompt = {});
    // The whole typed line read once, as `askOnce` reads an item.
    [[nodiscard]] std::optional<std::string> askWholeLineOnce(std::string_view prompt, int messageRow);
    // The whole typed line as it stands, blanks around it included.
    [[nodiscard]] std::string askLineAsTyped(std::string_view prompt = {});
    // Waits for Enter; what is typed does not matter.
    void waitForEnter();

private:
    // A typed line decoded, or the message that asks for it again.
    struct Reading {
        std::optional<std::string> line;
        std::string refusal;
    };
    Reading readLineOnce();
    std::optional<std::string> refusedOn(std::optional<int> row, std::string_view message);
    std::string typedLine();
    [[nodiscard]] std::string refusalOf(const Unstorable& unstorable);
    [[nodiscard]] const ScreenTexts* installedTexts();

    Console& console_;
    Printer& printer_;
    Directory& files_;
    Launcher& launcher_;
    std::optional<ScreenTexts> texts_;
};

}  // namespace swiss
