/*
 * Repeats one question until the answer matches a yes or no key; without a row, each repeat starts
 * wherever the cursor stands.
 */
#include "store/dialogue/questions.hpp"

#include "store/dialogue/keys.hpp"

namespace swiss {

bool askYesNo(Desk& desk, std::string_view question, int row) {
    for (;;) {
        if (row > 0) {
            desk.clearRow(row);
        }
        const std::string answer = desk.ask(question);
        if (isKey(desk.texts(), answer, keys::yes)) {
            return true;
        }
        if (isKey(desk.texts(), answer, keys::no)) {
            return false;
        }
    }
}

}  // namespace swiss
