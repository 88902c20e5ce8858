#pragma once

#include <string>
#include <vector>

#include "store/records/record_file.hpp"
#include "store/records/slot.hpp"

namespace swiss::prepare {

// The title codes of players 1..count, index 0 for player 1.
std::vector<int> titleCodes(const RecordFile& titles, int count);
// The stored names of players 1..count, each its full record, blanks included.
std::vector<std::string> storedNames(const RecordFile& names, int count);

}  // namespace swiss::prepare
