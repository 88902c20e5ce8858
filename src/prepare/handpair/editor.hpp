#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "prepare/handpair/board_table.hpp"
#include "prepare/handpair/roster.hpp"
#include "store/dialogue/desk.hpp"
#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"
#include "store/records/title_lines.hpp"

namespace swiss::prepare {

// The director's pairing of one round by hand: the menu and what its items do. The boards
// live in memory until they are saved.
class Editor {
public:
    Editor(Desk& desk, const Slot& slot, const ControlRecord& control, TitleLines titles, Roster roster);

    // The menu until the director leaves it; unsaved boards are dropped then.
    Program run();

    // What the menu does after an item: draw itself again, or ask again below what the
    // item left on the screen.
    enum class After { Redraw, AskAgain };

private:
    // Where things stand on the 80x24 screen.
    static constexpr int countRow = 5;
    static constexpr int firstQuestionRow = 7;
    static constexpr int secondQuestionRow = 9;
    static constexpr int nowOnBoardRow = 10;
    static constexpr int swapLinesRow = 11;
    static constexpr int boardRow = 13;
    static constexpr int whiteRow = 15;
    static constexpr int blackRow = 17;
    static constexpr int namesRow = 20;
    static constexpr int menuPromptRow = 20;
    static constexpr int messageRow = 21;
    static constexpr int confirmRow = 22;

    struct MenuItem;
    static const std::vector<MenuItem>& menuItems();
    void showMenu();
    void showMessage(const std::string& message);

    // The items (editor.cpp).
    After loadBoards();
    After save();
    void commitPairing();

    // Board entry (board_entry.cpp).
    After changeBoards();
    After enterAllBoards();
    enum class Entry { Accepted, Rejected, Abandoned };
    Entry enterBoard(int board);
    std::optional<int> askPlayer(int row, const std::string& prompt);
    std::optional<int> askBoardToChange();
    void showBoardNowOn(int board);

    // Lists, swap and the rule check (board_lists.cpp).
    After printList();
    After showList();
    After swapBoards();
    After printCheck();
    After showCheck();
    void showListHead(const std::string& heading);
    std::pair<int, int> askRange(const std::string& firstPrompt, const std::string& lastPrompt);
    [[nodiscard]] std::vector<std::string> listLines(int first, int last) const;
    [[nodiscard]] std::vector<std::string> checkLines() const;

    // Shared pieces.
    void showHead();
    [[nodiscard]] bool confirm();
    int askNumber(int row, const std::string& prompt, int low, int high);
    [[nodiscard]] std::string boardsFilledLine() const;
    [[nodiscard]] std::string roundLine() const;
    [[nodiscard]] std::string boardLine(int board) const;
    [[nodiscard]] std::string listedName(int player) const;
    [[nodiscard]] std::string pairText(int white, int black) const;
    [[nodiscard]] const std::string& text(TextId id) const { return desk_.texts()[id]; }

    Desk& desk_;
    Slot slot_;
    ControlRecord control_;
    TitleLines titles_;
    Roster roster_;
    BoardTable boards_;
};

// The menu item an answer chooses, 1 to 9; 0 for none.
inline constexpr int lastMenuKey = 9;
int menuKey(const std::string& answer);

// The whole number a typed answer stands for, its halves to the even neighbour; a value too
// large for any field becomes one that every range refuses, so nothing overflows.
int typedWholeNumber(const std::string& answer);

}  // namespace swiss::prepare
