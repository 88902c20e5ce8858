#pragma once

#include <string>
#include <vector>

#include "lists/entrants/participant_kinds.hpp"
#include "store/records/club_names.hpp"
#include "store/records/control_record.hpp"
#include "store/records/record_file.hpp"
#include "store/records/slot.hpp"

namespace swiss::lists {

// Where a player sits in the round about to be played; board 0 when he has none.
struct Seat {
    int board = 0;
    bool white = true;
    int opponent = 0;  // 0: the bye
};

// What the participant lists know of the players, read for the list that was chosen.
// Error 53 when a file the list needs is missing, 62 when a column is short.
class Participants {
public:
    static Participants read(const Slot& slot, const ControlRecord& control, Columns columns);

    [[nodiscard]] int count() const { return count_; }
    // The name as stored, 20 characters.
    [[nodiscard]] std::string name(int player) const;
    [[nodiscard]] int titleCode(int player) const;
    [[nodiscard]] long rating(int player) const;
    // The first 18 characters of the player's club; blanks for a code that names no club.
    [[nodiscard]] std::string club(int player) const;
    [[nodiscard]] const Seat& seat(int player) const;
    // The rating-body fields, as stored.
    [[nodiscard]] std::string birthDate(int player) const;
    [[nodiscard]] std::string nationalId(int player) const;
    [[nodiscard]] std::string internationalId(int player) const;
    [[nodiscard]] std::string federation(int player) const;
    [[nodiscard]] int internationalRating(int player) const;

    // The player numbers 1..count in the list's order.
    [[nodiscard]] std::vector<int> inOrder(Order order) const;

private:
    explicit Participants(const Slot& slot, int count);
    void readSeats(const Slot& slot, const ControlRecord& control);

    int count_;
    RecordFile names_;
    RecordFile titles_;
    std::vector<long> ratings_;
    std::vector<long> clubCodes_;
    ClubNames clubs_;
    std::vector<Seat> seats_;  // by player number, 0 unused
    RecordFile birthDates_;
    RecordFile nationalIds_;
    RecordFile internationalIds_;
    RecordFile federations_;
    RecordFile internationalRatings_;
};

}  // namespace swiss::lists
