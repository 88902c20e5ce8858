#pragma once

#include <vector>

#include "store/records/record_file.hpp"
#include "store/records/slot.hpp"

namespace swiss::prepare {

// The title codes of players 1..count, index 0 for player 1.
std::vector<int> titleCodes(const RecordFile& titles, int count);

}  // namespace swiss::prepare
