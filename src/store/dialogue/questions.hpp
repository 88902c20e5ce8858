#pragma once

#include <string_view>

#include "store/dialogue/desk.hpp"

namespace swiss {

// The one yes/no question: shows the question (on `row`, cleared first, when it is not 0)
// and asks until the answer is the yes or the no key in either form.
bool askYesNo(Desk& desk, std::string_view question, int row = 0);

}  // namespace swiss
