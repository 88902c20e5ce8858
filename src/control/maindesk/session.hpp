#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/dialogue/desk.hpp"
#include "store/dialogue/frame.hpp"
#include "store/dialogue/keys.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::control {

// Where the tournament stands, as the menus judge what to offer.
struct Standing {
    Phase phase;  // as stored: the offer tests the stored value, the dispatch the effective one
    int posted;
    int planned;
    int players;
    int clubs;
    int pending;

    [[nodiscard]] Phase effectivePhase() const { return effective(phase); }
};

// What a screen of the menus decided.
struct Choice {
    enum class Kind {
        MainScreen,      // draw the main screen again
        Administration,  // draw the administration menu (with its heading)
        DiscardPairing,
        SwitchSlot,
        Start,
        Quit,
    };
    Kind kind = Kind::MainScreen;
    Program program = Program::None;
    int slot = 0;

    static Choice start(Program p) { return {Kind::Start, p, 0}; }
};

// The state MAINDESK works on between two reads of the control record.
struct Session {
    Desk& desk;
    SlotSelection selection;
    ControlRecord control;
    TitleLines titles;

    [[nodiscard]] Slot slot() const { return {desk.files(), selection.activeSlot}; }
    [[nodiscard]] const ScreenTexts& texts() const { return desk.texts(); }
    [[nodiscard]] const std::string& text(TextId id) const { return desk.texts()[id]; }
    [[nodiscard]] Standing standing() const;
    [[nodiscard]] bool manySlots() const { return selection.slotsInUse > 1; }
    // An answer of a slot switch's length (CT and a slot number) where there is a slot to go to.
    [[nodiscard]] bool mayBeSlotSwitch(std::string_view answer) const { return answer.size() == 3 && manySlots(); }

    // Stores the settings code and rewrites the whole control record.
    void save();

    [[nodiscard]] bool typed(std::string_view answer, Key key) const { return isKey(texts(), answer, key); }

    // Title line 1, title line 2 and an empty line.
    void showTitles() const { desk.showTitleLines(titles); }
    // The choice prompt of row 23 (with the quit key) and, when several slots are in use and
    // `withSlotHint`, the slot hint of row 22; returns what was typed.
    [[nodiscard]] std::string askOnBottomRows(bool withSlotHint) const;
    // A sub-menu's prompt: the choice prompt without the quit key.
    [[nodiscard]] std::string askAfterItems() const;
};

// A menu line: its text followed directly by the item number, right-aligned in the
// menu's literal width.
std::string itemLine(const Session& session, TextId text, int item, std::size_t literalWidth);

// The common head of the list and administration menus: title lines, the heading with the
// text of the main item that led here, an empty line.
void showMenuHead(const Session& session, TextId mainItem);

// A step left half done in a slot: the program that finishes it, and what stopped that
// program when it stopped.
struct HalfDoneStep {
    Program finisher;
    std::optional<std::string> stop;
};

// Everything the main menu reads of a slot before it shows anything of it.
struct SlotContents {
    std::optional<HalfDoneStep> step;
    ControlRecord control;
    TitleLines titles;
};

// A slot as the main menu finds it: its contents, or else the error line of the file that
// is damaged or cannot be read. A missing control record or title lines is error 53 for a
// slot switched to, which the trap reports while the active slot stays; in the slot a start
// finds active it is damage like any other, since the trap would start again in that same
// slot and leave only the quit key.
struct SlotReading {
    std::optional<SlotContents> contents;
    std::string damage;
};
enum class MissingFile { Trapped, Damage };
// The slot as the folder holds it now: a file removed, put back or mended since MAINDESK
// started counts, and a commit that an earlier look could not finish is finished first. A
// commit that still cannot be finished is damage, named on the slot's notice.
SlotReading readSlotAsItIsNow(const Slot& slot, MissingFile missing);

// The head of the screen that tells why a slot cannot be opened: the slot, the error line
// that names the file, an empty line.
void showShutSlot(const Session& session, int slot, const std::string& damage);

// Switches to the slot once it is read, as a switch typed with CT.
Choice switchTo(const Session& session, int slot);

// "CT" and a slot number switch the active slot; anything else that is three characters
// long draws the main screen again. The slot must be readable first, so that SLOTSEL.TNX
// never names one that every later start would stop on: a damaged file is refused on a
// screen of its own and the active slot kept; a missing one is error 53 (the trap then
// keeps the slot that was active).
Choice switchSlot(const Session& session, std::string_view answer);

}  // namespace swiss::control
