/*
 * Runs the list screens for players and clubs. Each screen is a loop that draws a page, asks at
 * the prompt row and acts on the answer, until the user leaves. Messages are not shown at the
 * point where they arise: they are put into personal.note, which the next drawing of a page, or
 * the menu after a return, brings to the screen. Club changes are saved here as soon as they are
 * made, while changes to a player are left to changePlayer().
 */
#include "installation/personal/lists.hpp"

#include <algorithm>
#include <cctype>

#include "installation/personal/entry_fields.hpp"
#include "installation/personal/player_form.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::installation {
namespace {

constexpr int columnsRow = 5;
constexpr int firstListRow = 6;
// Sixteen rows from row 6 end at row 21, just above the message row; a larger page would run into
// the message and the prompt.
constexpr int rowsPerPage = 16;
constexpr int clubColumns = 3;
constexpr int clubsPerPage = rowsPerPage * clubColumns;
constexpr int messageRow = 22;
constexpr int promptRow = 23;

// What a typed line at the foot of a list asks for.
struct ListAnswer {
    enum class Kind { NextPage, PreviousPage, Leave, Number, Other };
    Kind kind;
    int number = 0;
};

// Empty input turns to the next page, so the Enter key alone leafs through the list. Only a plain
// "0" leaves; "00" is read as the number 0, which the callers refuse as out of range.
ListAnswer listAnswer(std::string_view typed) {
    if (typed.empty() || typed == "+") {
        return {ListAnswer::Kind::NextPage};
    }
    if (typed == "-") {
        return {ListAnswer::Kind::PreviousPage};
    }
    if (typed == "0") {
        return {ListAnswer::Kind::Leave};
    }
    // At most four digits are accepted, which keeps stoi within the range of int. It cannot meet
    // an empty string either, since that was answered above.
    const bool digits = typed.size() <= 4 &&
                        std::all_of(typed.begin(), typed.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits ? ListAnswer{ListAnswer::Kind::Number, std::stoi(std::string(typed))}
                  : ListAnswer{ListAnswer::Kind::Other};
}

// Rounds up, and an empty list still has one page: 0 and 16 entries give 1 page at 16 rows, 17
// give 2. The minimum of 1 also keeps turned() from dividing by zero.
int pagesOf(int count, int perPage) {
    return std::max(1, (count + perPage - 1) / perPage);
}

// Pages count from 0 and wrap at both ends: back from page 0 of 3 is (0 + 3 - 1) % 3 = 2. Any kind
// other than NextPage turns back, so callers pass only the two page kinds.
int turned(int page, int pages, ListAnswer::Kind kind) {
    return kind == ListAnswer::Kind::NextPage ? (page + 1) % pages : (page + pages - 1) % pages;
}

// Players ------------------------------------------------------------------------------

std::string playerLine(const Personal& personal, int number) {
    const PlayerEntry p = personal.roster.player(number);
    // A rating of 0 means none and becomes four blanks, so that the columns after it stay in
    // place.
    const auto rating = [](int r) { return r == 0 ? std::string(4, ' ') : rightAligned(r, 4); };
    const std::string woman = Title::decode(p.titleCode).woman ? personal.text(text::WomanMark) : " ";
    return rightAligned(number, 3) + " " + leftAligned(p.name, nameWidth) + " " +
           rightAligned(titleShown(p.titleCode, personal.texts()), 3) + " " + leftAligned(woman, 1) + " " +
           rating(p.fideRating) + " " + rating(p.nationalRating) + " " + leftAligned(p.federation, 3) + " " +
           leftAligned(personal.roster.clubName(p.club), 18) + " " + rightAligned(p.fideId, 11);
}

void showPlayerPage(Personal& personal, int page) {
    personal.showHead(personal.text(text::HeadingPlayerList) + "   " +
                      personal.withCount(text::CountPlayers, personal.roster.players()));
    personal.desk.moveTo(columnsRow);
    personal.desk.showLine(personal.text(text::HeadingPlayerColumns));
    const int first = page * rowsPerPage + 1;
    // For an empty roster last is 0 and first is 1, so no line is drawn.
    const int last = std::min(personal.roster.players(), first + rowsPerPage - 1);
    for (int number = first; number <= last; ++number) {
        personal.desk.showLine(playerLine(personal, number));
    }
    personal.showNote(messageRow);
}

// Clubs --------------------------------------------------------------------------------

void showClubPage(Personal& personal, int page) {
    const Roster& roster = personal.roster;
    personal.showHead(personal.text(text::HeadingClubList) + "   " +
                      personal.withCount(text::CountClubs, roster.clubs()));
    const int first = page * clubsPerPage + 1;
    const int last = std::min(roster.clubs(), first + clubsPerPage - 1);
    for (int club = first; club <= last; ++club) {
        const int at = club - first;
        // Clubs run down a column before the next one starts, 26 characters further right. The
        // 36th club of a page has at = 35, which puts it in row 6 + 3 = 9 and column 1 + 2 * 26 =
        // 53.
        personal.desk.moveTo(firstListRow + at % rowsPerPage, 1 + (at / rowsPerPage) * 26);
        personal.desk.show(rightAligned(club, 3) + " " + leftAligned(roster.clubName(club), clubNameWidth));
    }
    personal.showNote(messageRow);
}

// A club name as typed: refused when too long or when another club has it.
bool clubNameRefused(Personal& personal, const std::string& name, int club) {
    if (name.size() > clubNameWidth) {
        personal.note = personal.withCount(text::AtMostCharacters, static_cast<long>(clubNameWidth));
        return true;
    }
    const auto holder = personal.roster.clubNamed(name);
    // A club may keep its own name. For a new club the caller passes 0, which is no club's number,
    // so any holder of the name leads to a refusal.
    if (holder && *holder != club) {
        personal.note = personal.text(text::ClubNameTaken);
        return true;
    }
    return false;
}

void renameClub(Personal& personal, int club) {
    personal.desk.clearRow(messageRow);
    personal.desk.show(rightAligned(club, 3) + " " + personal.roster.clubName(club));
    personal.desk.clearRow(promptRow);
    const std::string name = personal.desk.askWholeLine(personal.text(text::PromptRenamedClub) + " ");
    // An empty name leaves the club unchanged without a message; after a refusal the reason is
    // already in the note. Both lead back to the list, where the number has to be entered again.
    if (name.empty() || clubNameRefused(personal, name, club)) {
        return;
    }
    personal.roster.renameClub(club, name);
    personal.roster.save();
    personal.note = personal.withCount(text::ClubSaved, club);
}

}  // namespace

void listAndEditPlayers(Personal& personal) {
    int page = 0;
    for (;;) {
        showPlayerPage(personal, page);
        personal.desk.clearRow(promptRow);
        const ListAnswer answer = listAnswer(personal.desk.ask(personal.text(text::PromptPlayerToEdit) + " "));
        // The pages are counted from the roster as it stands on every pass.
        const int pages = pagesOf(personal.roster.players(), rowsPerPage);
        switch (answer.kind) {
            case ListAnswer::Kind::Leave:
                return;
            case ListAnswer::Kind::NextPage:
            case ListAnswer::Kind::PreviousPage:
                page = turned(page, pages, answer.kind);
                break;
            case ListAnswer::Kind::Number:
                if (answer.number >= 1 && answer.number <= personal.roster.players()) {
                    changePlayer(personal, answer.number);
                    // The list returns to the page that holds the player just edited, wherever the
                    // user was before: number 17 gives (17 - 1) / 16 = 1, the second page.
                    page = (answer.number - 1) / rowsPerPage;
                    break;
                }
                // Reached only by a number outside the roster, since the branch above breaks out
                // of the switch.
                personal.note = personal.text(text::NoSuchPlayerNumber);
                break;
            case ListAnswer::Kind::Other:
                personal.note = personal.text(text::NoSuchPlayerNumber);
                break;
        }
    }
}

void enterNewClubs(Personal& personal) {
    for (;;) {
        // The limit is checked before every question, so it also ends the loop right after the
        // club that fills the roster; its message then takes the place of the one about the saved
        // club.
        if (personal.roster.clubs() >= maxClubs) {
            personal.note = personal.text(text::ClubLimitReached);
            return;
        }
        // The last page is drawn each time, so that a club just added can be seen. With 48 clubs
        // that is page 0, with 49 page 1.
        showClubPage(personal, pagesOf(personal.roster.clubs(), clubsPerPage) - 1);
        personal.desk.clearRow(promptRow);
        const std::string name = personal.desk.askWholeLine(personal.text(text::PromptNewClubName) + " ");
        if (name.empty()) {
            return;
        }
        if (clubNameRefused(personal, name, 0)) {
            // The name is asked again, and the redrawn page shows why it was refused.
            continue;
        }
        const int club = personal.roster.addClub(name);
        personal.roster.save();
        personal.note = personal.withCount(text::ClubSaved, club);
    }
}

void renameClubs(Personal& personal) {
    int page = 0;
    for (;;) {
        showClubPage(personal, page);
        personal.desk.clearRow(promptRow);
        const ListAnswer answer = listAnswer(personal.desk.ask(personal.text(text::PromptClubToRename) + " "));
        switch (answer.kind) {
            case ListAnswer::Kind::Leave:
                return;
            case ListAnswer::Kind::NextPage:
            case ListAnswer::Kind::PreviousPage:
                page = turned(page, pagesOf(personal.roster.clubs(), clubsPerPage), answer.kind);
                break;
            case ListAnswer::Kind::Number:
                if (answer.number >= 1 && answer.number <= personal.roster.clubs()) {
                    // The page stays where it is, because renaming does not change the club's
                    // number or the number of clubs.
                    renameClub(personal, answer.number);
                    break;
                }
                personal.note = personal.text(text::NoSuchClub);
                break;
            case ListAnswer::Kind::Other:
                personal.note = personal.text(text::NoSuchClub);
                break;
        }
    }
}

}  // namespace swiss::installation
