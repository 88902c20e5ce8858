/*
 * Converts the pending round entries between packed codes, one per line, and round and player
 * pairs.
 */
#include "store/records/pending_list.hpp"

#include "store/records/sequential.hpp"
#include "store/records/slot.hpp"

namespace swiss {

// `count` must not be negative, since the cast would turn it into a huge size.
std::vector<PendingEntry> readPendingList(const Slot& slot, int count) {
    const auto codes = readNumbers(slot.readExisting(pendingListBase), slot.fileName(pendingListBase),
                                   static_cast<std::size_t>(count));
    std::vector<PendingEntry> entries;
    entries.reserve(codes.size());
    for (const long code : codes) {
        // Code 3045 becomes round 3, player 45.
        entries.push_back(PendingEntry::fromCode(code));
    }
    return entries;
}

std::string pendingListText(const std::vector<PendingEntry>& entries) {
    std::vector<long> codes;
    codes.reserve(entries.size());
    for (const auto& entry : entries) {
        codes.push_back(entry.code());
    }
    return numberLines(codes);
}

}  // namespace swiss
