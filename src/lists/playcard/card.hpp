#pragma once

#include <string>
#include <vector>

#include "standings/listing/round_line.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/records/board_files.hpp"
#include "store/records/club_names.hpp"
#include "store/records/control_record.hpp"
#include "store/records/record_file.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::lists {

// What the cards show of every player, read once at the start.
struct CardRoster {
    ControlRecord control;
    RecordFile histories;
    RecordFile names;
    RecordFile titleCodes;
    RecordFile fideRatings;
    RecordFile nationalIds;
    RecordFile federations;
    RecordFile fideIds;
    std::vector<long> clubs;            // player p in element p - 1
    std::vector<long> nationalRatings;  // player p in element p - 1
    ClubNames clubNames;
    // The paired next round: +Black for White, -White for Black, 0 for the bye and for a
    // player on no board; empty while no round is paired.
    std::vector<int> nextOpponents;

    [[nodiscard]] int players() const { return control.playerCount; }
};

// The next-round entry of every player 1..players from the boards of that round.
std::vector<int> nextOpponents(const std::vector<BoardRecord>& boards, int players);

// One player's card, from the line with his name to the average line.
struct Card {
    std::vector<std::string> identity;  // name, federation and club; identifiers and ratings
    std::string heading;
    std::vector<std::string> rounds;  // the posted rounds, then the paired next round
    std::string average;
};

class PlayerCards {
public:
    PlayerCards(const ScreenTexts& texts, const CardRoster& roster);

    [[nodiscard]] Card of(int player) const;

private:
    struct Opponent;
    struct Average {
        long sum = 0;
        int count = 0;
    };

    [[nodiscard]] std::vector<std::string> identity(int player) const;
    [[nodiscard]] std::string heading() const;
    [[nodiscard]] std::string roundLine(int round, const std::string& colour, const Opponent& opponent,
                                        const std::string& result) const;
    [[nodiscard]] Opponent opponent(int number, const std::string& shownNumber, Average& average) const;
    [[nodiscard]] std::string resultText(char result) const;
    [[nodiscard]] std::string averageLine(const Average& average) const;
    [[nodiscard]] std::string text(const RecordFile& file, int player, std::size_t width) const;
    [[nodiscard]] long column(const std::vector<long>& values, int player) const;

    const ScreenTexts& texts_;
    const CardRoster& roster_;
    TitleAbbreviations abbreviations_;
    standings::ColourLetters letters_;
};

}  // namespace swiss::lists
