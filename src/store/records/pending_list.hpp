#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace swiss {

class Slot;

// HANGP: one code per pending round entry, 1000 x round + player. It means something only
// while the control record's pending entry count is above 0; an older file may linger.
inline constexpr std::string_view pendingListBase = "HANGP";
inline constexpr long pendingCodesPerRound = 1000;

struct PendingEntry {
    int round = 0;
    int player = 0;

    [[nodiscard]] long code() const { return pendingCodesPerRound * round + player; }
    static PendingEntry fromCode(long code) {
        return {static_cast<int>(code / pendingCodesPerRound), static_cast<int>(code % pendingCodesPerRound)};
    }
};

// The first `count` entries; error 53 or 62 naming the file when it is missing or short.
std::vector<PendingEntry> readPendingList(const Slot& slot, int count);
std::string pendingListText(const std::vector<PendingEntry>& entries);

}  // namespace swiss
