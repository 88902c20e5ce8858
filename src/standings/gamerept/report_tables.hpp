#pragma once

#include <string>
#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/slot.hpp"
#include "store/text/numbers.hpp"

namespace swiss::standings {

// What the reports know of one player, every text field already cleared of its filler.
struct ReportedPlayer {
    static constexpr std::size_t birthTextWidth = 8;

    std::string name = std::string(namesFile.length, ' ');
    int titleCode = 1;
    int fideRating = 0;
    long nationalRating = 0;
    std::string fideId = std::string(internationalIdsFile.length, ' ');
    std::string nationalId = std::string(nationalIdsFile.length, ' ');
    std::string federation = std::string(federationsFile.length, ' ');
    std::string club = std::string(clubNamesFile.length, ' ');  // blanks when he has no club
    std::string birthDate = std::string(birthDatesFile.length, ' ');
    GameHistory history = GameHistory::fresh();

    // A title code below 1 marks a woman player in the rating reports.
    [[nodiscard]] bool isWoman() const { return titleCode < 1; }
    [[nodiscard]] bool isRated() const { return fideRating > 0; }
    // The stored DDMMYY as DD.MM.YY; blanks for a date never given, as in the report file.
    [[nodiscard]] std::string birthText() const {
        if (birthDate.find_first_not_of(' ') == std::string::npos) {
            return leftAligned("", birthTextWidth);
        }
        return birthDate.substr(0, 2) + "." + birthDate.substr(2, 2) + "." + birthDate.substr(4, 2);
    }
};

// Everything the game reports and the rating reports read, loaded once at the start. Player
// 0 stands for the missing opponent: no rating, blank fields.
class ReportTables {
public:
    // Error 13 naming the file when the control record's counts are out of range, when a
    // rank holds no player 1..N, or when a posted round names an opponent above N; 53 and 62
    // from a missing or short file.
    static ReportTables load(const Slot& slot, const ControlRecord& control);

    [[nodiscard]] int players() const { return static_cast<int>(players_.size()) - 1; }
    [[nodiscard]] int rounds() const { return rounds_; }
    [[nodiscard]] const ReportedPlayer& player(int number) const { return players_[static_cast<std::size_t>(number)]; }
    // The player at a place of the standings, 1..N.
    [[nodiscard]] int atPlace(int place) const { return order_[static_cast<std::size_t>(place - 1)]; }
    // The primary system's value of the standings (half points, or a rating sum).
    [[nodiscard]] double firstValue(int number) const { return firstValues_[static_cast<std::size_t>(number)]; }

private:
    void takeStandings(const Slot& slot);

    std::vector<ReportedPlayer> players_;
    std::vector<int> order_;
    std::vector<double> firstValues_;
    int rounds_ = 0;
};

}  // namespace swiss::standings
