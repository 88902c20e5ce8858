#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace swiss {

class Slot;

// RNGFLE: one record per rank, the standings as they stood when they were last computed.
// Every report reads its ranks from here and never ranks by itself.
struct StandingsRecord {
    int player = 0;
    double first = 0.0;  // the primary system's value
    int second = 0;
    int third = 0;

    static constexpr std::size_t length = 14;
};

inline constexpr std::string_view standingsBase = "RNGFLE";

// Record k is rank k: a 16-bit player number, a 64-bit real and two 16-bit values, all
// little-endian. Records beyond those written stay as an earlier, larger run left them.
std::string standingsRecordBytes(const StandingsRecord& record);
StandingsRecord parseStandingsRecord(std::string_view bytes);

// Ranks 1..count; error 53 when the file is missing, 62 when it is shorter.
std::vector<StandingsRecord> readStandings(const Slot& slot, int count);
// Replaces ranks 1..records.size(), keeping any records beyond them.
void writeStandings(Slot& slot, const std::vector<StandingsRecord>& records);

}  // namespace swiss
