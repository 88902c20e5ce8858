#include "prepare/handpair/screen_pages.hpp"

#include <algorithm>

#include "store/platform/console.hpp"

namespace swiss::prepare {
namespace {

constexpr char formFeed = '\f';

// Rows that every screen spends besides the lines: two title lines and an empty line at
// the top, an empty line and the closing line at the bottom.
constexpr int framingRows = 5;

}  // namespace

void showInPages(Desk& desk, const TitleLines& titles, const std::vector<std::string>& head,
                 const std::vector<std::string>& lines, const std::string& closing, const std::string& pageEnd) {
    const auto perPage =
        static_cast<std::size_t>(std::max(1, Console::rows - framingRows - static_cast<int>(head.size())));
    std::size_t shown = 0;
    do {
        desk.clear();
        desk.showTitleLines(titles);
        for (const auto& line : head) {
            desk.showLine(line);
        }
        const std::size_t end = std::min(lines.size(), shown + perPage);
        for (; shown < end; ++shown) {
            desk.showLine(lines[shown]);
        }
        desk.showLine();
        desk.show(shown < lines.size() ? pageEnd : closing);
        desk.waitForEnter();
    } while (shown < lines.size());
}

void printLines(Desk& desk, const std::vector<std::string>& lines, bool endPage) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    if (endPage) {
        bytes += formFeed;
    }
    desk.printer().send(bytes);
}

}  // namespace swiss::prepare
