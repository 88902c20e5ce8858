#pragma once

#include <string>
#include <vector>

#include "store/dialogue/list_frame.hpp"
#include "store/records/board_files.hpp"
#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::lists {

enum class BoardList { Pairings, Results };

// A score in half points as the pairing list shows it before the round: "( 3.5)", "(10  )",
// six characters below 200 half points.
std::string scoreInBrackets(long halfPoints);

// What a result list shows for a board of SCORES, five characters, then "F" for a game
// decided without play.
std::string resultText(const BoardRecord& board, const ScreenTexts& texts);

// The players and their scores as the board lines show them.
struct BoardPlayers {
    RecordFile names;
    RecordFile titleCodes;
    std::vector<long> pairingScores;  // player p in element p - 1
};

class BoardLines {
public:
    BoardLines(BoardList list, const ScreenTexts& texts, BoardPlayers players);

    // Board `number`: its number, each side's number, name and title, and between them the
    // scores before the round (pairing list) or the result (result list).
    [[nodiscard]] std::string line(int number, const BoardRecord& board) const;

private:
    [[nodiscard]] std::string side(int player) const;
    [[nodiscard]] std::string score(int player) const;

    BoardList list_;
    const ScreenTexts& texts_;
    BoardPlayers players_;
    TitleAbbreviations abbreviations_;
    std::string byeName_;
};

// Whether the boards are still those of `round` as the histories hold it: false only when
// the boards hold games between two players and none of them is a game of that round, as
// when SCORES already holds a later round.
bool boardsHoldRound(const std::vector<BoardRecord>& boards, const std::vector<GameHistory>& histories, int round);

}  // namespace swiss::lists
