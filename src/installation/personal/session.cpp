/*
 * Gives the player screens their shared helpers for texts, yes/no answers, headings and messages,
 * all working through the session's desk.
 */
#include "installation/personal/session.hpp"

#include "store/dialogue/keys.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::installation {

std::string Personal::withCount(TextId id, long number) const {
    return texts().inserted(id, numberItem(number));
}

// The key comes from the screen texts, so it changes with them and is not a fixed letter.
bool Personal::isYes(std::string_view answer) const {
    return isKey(texts(), answer, keys::yes);
}

bool Personal::isNo(std::string_view answer) const {
    return isKey(texts(), answer, keys::no);
}

std::string Personal::yesNoHint() const {
    return "  <" + text(text::YesKey) + ">/<" + text(text::NoKey) + "> ";
}

void Personal::showHead(std::string_view heading) const {
    desk.clear();
    desk.showTitleLines(titles);
    desk.showLine(heading);
}

void Personal::showNote(int row) {
    if (!note.empty()) {
        showMessage(row, note);
        // This clearing is why the method is not const, unlike the others here.
        note.clear();
    }
}

void Personal::showMessage(int row, std::string_view message) const {
    // Without this, the end of a longer earlier message would stay behind a shorter one.
    desk.clearRow(row);
    desk.show(message);
}

}  // namespace swiss::installation
