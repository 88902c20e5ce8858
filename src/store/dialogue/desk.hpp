#pragma once

#include <functional>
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

// How a form has a refused line typed again: the row where the request stands (by default the
// row under the prompt), and how it draws again a row that the refused answer or the request
// ran over (by default such a row is left blank).
struct Retyping {
    std::optional<int> messageRow;
    std::function<void(int row)> redraw;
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
    void show(std::string_view text);
    void showLine(std::string_view text = {});
    void clear();
    void moveTo(int row, int column = 1);
    // Blanks the whole row, and the cursor back at its start.
    void clearRow(int row);
    // Title line 1, title line 2 and an empty line.
    void showTitleLines(const TitleLines& lines);

    // Every question is asked where the cursor stands and, when a line is refused, asked
    // again in that same place: the refused answer is blanked, the rows it ran over are drawn
    // again, and the request to type it again stands on the retyping's row until a line is
    // taken. A line holding a character that cannot be stored is refused, the character named.
    // Each throws EndOfInput when the keyboard runs dry.

    // One typed item: blanks around it dropped, a quoted line without its quotes; a line with
    // a comma is refused.
    [[nodiscard]] std::string ask(std::string_view prompt = {}, const Retyping& retyping = {});
    // The whole typed line, commas included, without the blanks around it.
    [[nodiscard]] std::string askWholeLine(std::string_view prompt = {}, const Retyping& retyping = {});
    // The whole typed line as it stands, blanks around it included.
    [[nodiscard]] std::string askLineAsTyped(std::string_view prompt = {});
    // Waits for Enter; what is typed does not matter.
    void waitForEnter();
    // A form's own refusal of the line just taken, dealt with as a refused line is: the
    // answer blanked, the rows it ran over drawn again, the message (none: the request that
    // stands goes) on the retyping's row, and the cursor where the answer began.
    void refuseAnswer(std::string_view message, const Retyping& retyping = {});

private:
    enum class Taking { Item, WholeLine, AsTyped };
    // Where the last answer was asked (the prompt's first row and column), the row of its
    // last character, and where the cursor went after it.
    struct Answer {
        int row = 1;
        int column = 1;
        int lastRow = 1;
        int nextRow = 1;
        int nextColumn = 1;
    };
    // A typed line taken, or the request to type it again.
    struct Judged {
        std::optional<std::string> line;
        std::string refusal;
    };

    std::string read(std::string_view prompt, Taking taking, const Retyping& retyping);
    std::string readAnswer(int row, int column, int scrollsBefore);
    Judged judged(const std::string& raw, Taking taking);
    void echo(std::string_view typed);
    void clearFrom(int row, int column);
    void withdrawRefusal(const Retyping& retyping);
    [[nodiscard]] std::string refusalOf(const Unstorable& unstorable);
    [[nodiscard]] const ScreenTexts* installedTexts();

    Console& console_;
    Printer& printer_;
    Directory& files_;
    Launcher& launcher_;
    std::optional<ScreenTexts> texts_;
    // The console is written only through the desk, which follows its cursor as the screen
    // does, so that a question knows where it is asked.
    ScreenCursor cursor_;
    int scrolls_ = 0;
    Answer answer_;
    std::optional<int> refusalRow_;
};

}  // namespace swiss
