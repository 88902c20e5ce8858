#pragma once

#include <vector>

#include "lists/orderprt/order_lines.hpp"
#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::lists {

// The players in the pairing order, with everything the list shows of them. Error 53 when
// a file is missing, 62 when a column is short, 9 naming the file when the pairing order
// holds a number that is no player.
std::vector<OrderedPlayer> readOrderedPlayers(const Slot& slot, const ControlRecord& control, const ScreenTexts& texts);

}  // namespace swiss::lists
