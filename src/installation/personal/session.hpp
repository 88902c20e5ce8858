#pragma once

#include <string>
#include <string_view>

#include "installation/personal/roster.hpp"
#include "store/dialogue/desk.hpp"
#include "store/records/title_lines.hpp"

namespace swiss::installation {

// What PERSONAL works on: the desk, the slot's players and clubs, and a note that the next
// screen shows on its message row (what was just saved, or why something was refused).
struct Personal {
    Desk& desk;
    Roster roster;
    TitleLines titles;
    std::string note;

    [[nodiscard]] const ScreenTexts& texts() const { return desk.texts(); }
    [[nodiscard]] const std::string& text(TextId id) const { return desk.texts()[id]; }
    // A text with a number put in at its insert column, blank on each side of it.
    [[nodiscard]] std::string withCount(TextId id, long number) const;
    [[nodiscard]] bool isYes(std::string_view answer) const;
    [[nodiscard]] bool isNo(std::string_view answer) const;
    // "  <Y>/<N> ", the answers a yes/no question takes.
    [[nodiscard]] std::string yesNoHint() const;

    // Clears the screen and shows the title lines, an empty line and the heading.
    void showHead(std::string_view heading) const;
    // The note, if there is one, on that row; it is shown once.
    void showNote(int row);
    void showMessage(int row, std::string_view message) const;
};

}  // namespace swiss::installation
