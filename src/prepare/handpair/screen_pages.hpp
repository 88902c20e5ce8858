#pragma once

#include <string>
#include <vector>

#include "store/dialogue/desk.hpp"
#include "store/records/title_lines.hpp"

namespace swiss::prepare {

// Shows lines a screenful at a time, each screen under the title lines and `head`, and
// waits for Enter after each; the last screen ends with `closing`, the others with
// `pageEnd`. A long check or list thus never scrolls off the top unread.
void showInPages(Desk& desk, const TitleLines& titles, const std::vector<std::string>& head,
                 const std::vector<std::string>& lines, const std::string& closing, const std::string& pageEnd);

// Sends lines to the printer with CR LF after each, and a form feed when the page ends.
void printLines(Desk& desk, const std::vector<std::string>& lines, bool endPage);

}  // namespace swiss::prepare
