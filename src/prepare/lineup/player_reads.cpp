/*
 * Collects one integer per player from the title records; a count of 0 gives an empty list, a
 * negative one makes reserve throw.
 */
#include "prepare/lineup/player_reads.hpp"

namespace swiss::prepare {

std::vector<int> titleCodes(const RecordFile& titles, int count) {
    std::vector<int> codes;
    codes.reserve(static_cast<std::size_t>(count));
    for (int p = 1; p <= count; ++p) {
        codes.push_back(titles.integer(p));
    }
    return codes;
}

}  // namespace swiss::prepare
