/*
 * Runs the two dialogues that change stored text: one for a title line, one for a result key. Both
 * redraw the screen, then ask in a loop that ends on an empty answer or on an accepted one, which
 * is written to the slot at once; after a refusal the reason is shown and the question comes
 * again. The title dialogue edits the lines that the redraw has just read, whereas the key
 * dialogue works on the set of keys its caller passes in.
 */
#include <optional>
#include <string_view>

#include "control/titledit/title_editor.hpp"
#include "store/dialogue/result_answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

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
    desk.showLine(editor.text(text::KeyForResult) + " " + resultLabel(editor.texts(), which));
    desk.showLine();
    desk.showLine(editor.text(text::LabelPresentKeyCode) + " " + keys[which]);
    desk.showLine();
    return desk.ask(editor.text(text::PromptNewKeyCode) + " ");
}

// Why the key is refused, where it is: the reasons the director can mend by typing another.
std::optional<std::string> refusalText(const TitleEditor& editor, KeyRefusal refusal, const std::string& key) {
    const auto named = [&](TextId id) { return editor.texts().inserted(id, " " + key); };
    switch (refusal) {
        case KeyRefusal::None:
            return std::nullopt;
        case KeyRefusal::TooLong:
            return editor.texts().inserted(text::KeyTooLong, numberString(static_cast<long>(longestResultKey))) + "\n";
        case KeyRefusal::Quoting:
            return editor.text(text::KeyHoldsComma);
        case KeyRefusal::Leaves:
            return named(text::KeyLeavesResults);
        case KeyRefusal::CancelsPending:
            return named(text::KeyCancelsPending);
        case KeyRefusal::ReadsAsBoard:
            return named(text::KeyReadsAsBoard);
        // These four share the general text below the switch. They are listed instead of caught by
        // a default, so that a compiler which warns about unhandled enumerators can point out a
        // reason added later.
        case KeyRefusal::Blank:
        case KeyRefusal::ControlCharacter:
        case KeyRefusal::Reserved:
        case KeyRefusal::Taken:
            break;
    }
    return editor.text(text::ResultKeyReserved);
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
        // A title of exactly titleWidth characters still passes. The other line is written back as
        // freshScreen read it.
        if (title.size() <= titleWidth) {
            titles.setCentred(line, title);
            writeTitleLines(editor.slot, titles);
            return;
        }
        // Clearing puts the length message at the top, above the repeated question; the title
        // lines and the item heading are not drawn again.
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
        // The check and the store both use the kept form, so what was tested is what gets stored.
        // The test for an empty answer came earlier and looked at the typed text: an answer that
        // becomes empty only in its kept form goes to the refusal check and does not count as
        // keeping the present key.
        const std::string kept = keptResultKey(key);
        if (const auto refused = refusalText(editor, keyRefusal(editor.texts(), keys, which, kept), kept)) {
            desk.showLine(*refused);
            continue;
        }
        // This changes the function's own copy; the caller's set stays as it was, and the menu
        // reads the stored keys again before it is next shown.
        keys[which] = kept;
        writeResultKeys(editor.slot, keys);
        return;
    }
}

}  // namespace swiss::control
