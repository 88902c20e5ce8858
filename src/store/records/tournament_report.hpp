#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace swiss {

class Slot;

// FIDETABL: the tournament report file for the international rating body, in the layout of
// its data exchange format. Header lines begin with a three-digit tag and a blank; then one
// line tagged "001" per player, in player-number order, with a ten-column block for each
// posted round. The file is written like a listing file (UTF-8, CR LF); its columns count
// characters, so a reader takes it back into the code page before it cuts columns.
inline constexpr std::string_view tournamentReportBase = "FIDETABL";

// A field of a line: its first column (from 1) and its width.
struct LineField {
    std::size_t column;
    std::size_t width;

    // The field's characters, blank-padded where the line is shorter.
    [[nodiscard]] std::string in(std::string_view line) const;
};

namespace report_tag {
inline constexpr std::string_view tournamentName = "012";
inline constexpr std::string_view city = "022";
inline constexpr std::string_view federation = "032";
inline constexpr std::string_view startDate = "042";
inline constexpr std::string_view endDate = "052";
inline constexpr std::string_view players = "062";
inline constexpr std::string_view ratedPlayers = "072";
inline constexpr std::string_view teams = "082";
inline constexpr std::string_view type = "092";
inline constexpr std::string_view chiefArbiter = "102";
inline constexpr std::string_view deputies = "112";
inline constexpr std::string_view timeControl = "122";
inline constexpr std::string_view player = "001";
}  // namespace report_tag

// What a header line holds behind its tag and blank.
inline constexpr std::size_t headerValueColumn = 5;

// The columns of a player line.
namespace player_line {
inline constexpr LineField tag{1, 3};
inline constexpr LineField number{5, 4};
inline constexpr LineField title{11, 3};
inline constexpr LineField name{15, 20};
// The name as the standard reads it: the stored 20 characters and the blanks after them.
inline constexpr LineField wideName{15, 32};
inline constexpr LineField rating{49, 4};
inline constexpr LineField federation{54, 3};
inline constexpr LineField fideId{58, 11};
inline constexpr LineField birthDate{70, 10};  // year/month/day, four-digit year
inline constexpr LineField points{81, 4};
inline constexpr LineField rank{86, 4};
// Everything before the first round block.
inline constexpr std::size_t fixedLength = 89;
inline constexpr std::size_t blockWidth = 10;
// Inside a round block, counted from 1 at the block's first column.
inline constexpr LineField blockOpponent{3, 4};
inline constexpr LineField blockColour{8, 1};
inline constexpr LineField blockResult{10, 1};
}  // namespace player_line

// One player line as it is written: every field already in its form and width.
struct ReportPlayerLine {
    int number = 0;
    std::string title;
    std::string name;
    int rating = 0;
    std::string federation;
    std::string fideId;
    std::string birthDate;
    std::string points;
    int rank = 0;
    std::vector<std::string> roundBlocks;  // rounds 1..R, ten characters each

    [[nodiscard]] std::string text() const;
};

// A header line: the tag, a blank and the value as it stands.
std::string reportHeaderLine(std::string_view tag, std::string_view value);

// The lines of the slot's FIDETABL in the code page; error 53 when it is missing, 13 when
// it is not UTF-8.
std::vector<std::string> readTournamentReport(const Slot& slot);

}  // namespace swiss
