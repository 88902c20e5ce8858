/*
 * Prints the menu lines whose offer accepts the session's standing, in table order; the standing
 * is read once, so one draw judges every line alike.
 */
#include "control/maindesk/menu_lines.hpp"

namespace swiss::control {

void showLines(const Session& session, const std::vector<MenuLine>& lines, std::size_t literalWidth) {
    const Standing standing = session.standing();
    for (const MenuLine& line : lines) {
        if (!line.offered(standing)) {
            continue;
        }
        session.desk.showLine(line.item == 0 ? std::string() : itemLine(session, line.text, line.item, literalWidth));
        if (line.emptyLineAfter) {
            session.desk.showLine();
        }
    }
}

}  // namespace swiss::control
