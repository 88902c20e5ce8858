#pragma once

#include <string>

#include "store/dialogue/desk.hpp"
#include "store/records/control_record.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::control {

// The name of a rule digit's value: 2 one point, 1 half a point, 0 no point. A digit
// outside 0..2, which only a control record that the rule editor never wrote holds, has
// an empty name rather than some other text's.
std::string ruleDigitName(const ScreenTexts& texts, int digit);

// The name of a tie-break code in the second and third lists: 0 (none) to 13. Throws
// std::out_of_range for any other code; the callers pass only codes from those lists.
TextId tieBreakName(int code);
// The name of a primary system 1..8; std::out_of_range for any other.
TextId primarySystemName(int system);

// The tie-break order under the word for "selected", one tie-break to a line after an
// empty one, as the standings will compute it; a primary system that ranks alone ends it.
void showTieBreakOrder(Desk& desk, const TieBreakOrder& order);

}  // namespace swiss::control
