/*
 * Asks a player's ten fields one after another on one screen and hands the answers to the roster.
 * A table gives each field its label, a function that shows its value and one that takes a typed
 * answer, and fillIn walks that table from top to bottom. Accepted answers go into the PlayerEntry
 * of the Form, while a refused one leaves the entry as it was and the field is asked again. The
 * roster's player records change only in save, but a club added on the way joins the roster's list
 * at once. A note left by save is shown on the next form.
 */
#include "installation/personal/player_form.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "installation/personal/entry_fields.hpp"
#include "store/platform/code_page.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::installation {
namespace {

// The ten fields take rows 6 to 15, so row 16 stays free above the message row. With two more
// fields the last one would stand on the message row.
constexpr int firstFieldRow = 6;
constexpr int messageRow = 17;
// Free between the message and the hints: where a refused answer to a question asked on the
// message row is told.
constexpr int questionMessageRow = 18;
constexpr int hintRow = 19;
// Label and value take 25 + 24 = 49 columns, so the "> " prompts stand below each other.
constexpr std::size_t labelWidth = 25;
constexpr std::size_t valueWidth = 24;
// An empty line keeps the present value, so emptying a field needs an input of its own.
constexpr std::string_view emptiesField = "/";

// The federation must have exactly this length; the two widths below are upper limits.
constexpr std::size_t federationWidth = 3;
constexpr std::size_t fideIdWidth = 11;
constexpr std::size_t nationalIdWidth = 6;

struct Form {
    // A reference to the session, while the entry is a copy: leaving the form early drops the
    // answers without touching the player records.
    Personal& personal;
    PlayerEntry entry;
    bool adding;
};

// Why an answer was not taken: the message (with a number put in, if any), or none when
// the question is simply asked again.
struct Refusal {
    std::optional<TextId> text;
    // Any negative value means that no number is put in; 0 would be inserted like other numbers.
    long number = -1;
};
using Verdict = std::optional<Refusal>;

// A Verdict without a value means that the answer was taken, so a refusal has to carry a Refusal
// even when there is nothing to say.
Verdict refused(TextId text, long number = -1) {
    return Refusal{text, number};
}

// An empty text passes too; the callers get only answers that fillIn has found not empty. The
// character is taken as unsigned because isdigit is undefined for negative values, which letters
// above 127 can have.
bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Rating 0 stands for no rating and is shown as an empty field.
std::string ratingShown(int rating) {
    return rating == 0 ? std::string() : std::to_string(rating);
}

// Name ---------------------------------------------------------------------------------

std::string nameShown(const Form& form) {
    return form.entry.name;
}

// A name can be replaced but not emptied. One longer than its record is refused rather than cut,
// so the director decides how to shorten it.
Verdict takeName(Form& form, const std::string& typed) {
    if (typed == emptiesField) {
        return refused(text::PlayerNeedsName);
    }
    if (typed.size() > nameWidth) {
        return refused(text::AtMostCharacters, static_cast<long>(nameWidth));
    }
    form.entry.name = typed;
    return std::nullopt;
}

// Title and woman ----------------------------------------------------------------------

std::string titleOf(const Form& form) {
    return titleShown(form.entry.titleCode, form.personal.texts());
}

// A women's title makes the next question's answer yes, which Enter then keeps.
Verdict takeTitle(Form& form, const std::string& typed) {
    // Title and woman share one code, so it is taken apart, changed in one half and put together
    // again; the other half survives.
    Title title = Title::decode(form.entry.titleCode);
    if (typed == emptiesField) {
        // Only the title goes, the woman flag stays: code -5 becomes 0, code 5 becomes 1.
        title.title = Title::none;
    } else if (const auto found = titleFrom(typed, form.personal.texts())) {
        title.title = *found;
        // The flag is only raised here. Replacing a women's title by another one leaves it at yes
        // until the next field is answered with no.
        title.woman = title.woman || isWomensTitle(*found);
    } else {
        return refused(text::UnknownTitle);
    }
    form.entry.titleCode = title.code();
    return std::nullopt;
}

std::string womanShown(const Form& form) {
    return form.personal.text(Title::decode(form.entry.titleCode).woman ? text::YesKey : text::NoKey);
}

// The answer changes the sign and not the title: with yes, code 5 becomes -5, and code 1 (no
// title) becomes 0. Emptying the field counts as no.
Verdict takeWoman(Form& form, const std::string& typed) {
    Title title = Title::decode(form.entry.titleCode);
    if (form.personal.isYes(typed)) {
        title.woman = true;
    } else if (form.personal.isNo(typed) || typed == emptiesField) {
        title.woman = false;
    } else {
        return refused(text::InvalidInput);
    }
    form.entry.titleCode = title.code();
    return std::nullopt;
}

// Ratings ------------------------------------------------------------------------------

Verdict takeRating(int& rating, const std::string& typed) {
    if (typed == emptiesField) {
        rating = 0;
        return std::nullopt;
    }
    // The rating is written only after the whole text was accepted, so a refused line leaves the
    // earlier value on the form.
    const auto value = ratingFrom(typed);
    if (!value) {
        return refused(text::RatingOutOfRange);
    }
    rating = *value;
    return std::nullopt;
}

std::string fideRatingShown(const Form& form) {
    return ratingShown(form.entry.fideRating);
}
Verdict takeFideRating(Form& form, const std::string& typed) {
    return takeRating(form.entry.fideRating, typed);
}
std::string nationalRatingShown(const Form& form) {
    return ratingShown(form.entry.nationalRating);
}
Verdict takeNationalRating(Form& form, const std::string& typed) {
    return takeRating(form.entry.nationalRating, typed);
}

// Club ---------------------------------------------------------------------------------

std::string clubShown(const Form& form) {
    const int club = form.entry.club;
    // Number and name together, since either can be typed: club 7 shows as "  7 " and its name.
    // Club 0 is no club and shows as empty.
    return club == 0 ? std::string() : rightAligned(club, 3) + " " + form.personal.roster.clubName(club);
}

// A name that no club has yet becomes a new club once the director says so.
Verdict takeNewClub(Form& form, const std::string& name) {
    Personal& personal = form.personal;
    // Checked before the question, so that the director does not confirm a club that cannot be
    // added.
    if (personal.roster.clubs() >= maxClubs) {
        return refused(text::ClubLimitReached);
    }
    const std::string question = personal.texts().inserted(text::AskAddClub, " " + name + " ") + personal.yesNoHint();
    // The question takes the message row, where the message of an earlier refusal may still stand.
    personal.desk.clearRow(messageRow);
    const std::string answer = personal.desk.ask(question, {questionMessageRow, {}});
    personal.desk.clearRow(messageRow);
    // Without a yes the refusal has no text: the club field is asked again, and no message is
    // shown.
    if (!personal.isYes(answer)) {
        return Refusal{};
    }
    // The club is in the roster from here on, in memory, and reaches the disk with the next
    // Roster::save. Its number is final at once, so the entry can hold it.
    form.entry.club = personal.roster.addClub(name);
    return std::nullopt;
}

Verdict takeClub(Form& form, const std::string& typed) {
    const Roster& roster = form.personal.roster;
    if (typed == emptiesField) {
        form.entry.club = 0;
        return std::nullopt;
    }
    // Digits are read as a club number before names are looked at, so a name made of digits alone
    // cannot be given here.
    if (allDigits(typed)) {
        // More than three digits become maxClubs + 1 without being converted, since std::stol
        // throws on a number too long for it. "12345" is thus refused below as no such club; "0"
        // passes and means no club.
        const long club = typed.size() > 3 ? maxClubs + 1 : std::stol(typed);
        if (club > roster.clubs()) {
            return refused(text::NoSuchClub);
        }
        form.entry.club = static_cast<int>(club);
        return std::nullopt;
    }
    if (typed.size() > clubNameWidth) {
        return refused(text::AtMostCharacters, static_cast<long>(clubNameWidth));
    }
    // Looked up before a new club is offered, so a known name typed in other letter case picks the
    // existing club instead of making a second one.
    if (const auto club = roster.clubNamed(typed)) {
        form.entry.club = *club;
        return std::nullopt;
    }
    return takeNewClub(form, typed);
}

// Text fields --------------------------------------------------------------------------

std::string federationShown(const Form& form) {
    return form.entry.federation;
}

Verdict takeFederation(Form& form, const std::string& typed) {
    if (typed == emptiesField) {
        form.entry.federation.clear();
        return std::nullopt;
    }
    // Letters and length are tested together and give the same message. "ger" passes and is kept
    // as "GER"; "GE" and "G3R" are refused.
    const bool letters = std::all_of(typed.begin(), typed.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
    if (typed.size() != federationWidth || !letters) {
        return refused(text::FederationLetters);
    }
    form.entry.federation = upperCase(typed);
    return std::nullopt;
}

std::string fideIdShown(const Form& form) {
    return form.entry.fideId;
}

// The number stays text, so leading zeros are kept. Digits are tested before the length: a long
// text with a letter in it gets the message about digits.
Verdict takeFideId(Form& form, const std::string& typed) {
    if (typed == emptiesField) {
        form.entry.fideId.clear();
        return std::nullopt;
    }
    if (!allDigits(typed)) {
        return refused(text::FideIdDigitsOnly);
    }
    if (typed.size() > fideIdWidth) {
        return refused(text::AtMostCharacters, static_cast<long>(fideIdWidth));
    }
    form.entry.fideId = typed;
    return std::nullopt;
}

std::string nationalIdShown(const Form& form) {
    return form.entry.nationalId;
}

// Letters are taken here, unlike in the FIDE number. The comma is tested first, so it is refused
// at whatever length.
Verdict takeNationalId(Form& form, const std::string& typed) {
    if (typed == emptiesField) {
        form.entry.nationalId.clear();
        return std::nullopt;
    }
    if (typed.find(',') != std::string::npos) {
        return refused(text::InvalidInput);
    }
    if (typed.size() > nationalIdWidth) {
        return refused(text::AtMostCharacters, static_cast<long>(nationalIdWidth));
    }
    form.entry.nationalId = typed;
    return std::nullopt;
}

// The entry holds the stored form of the date; what the director sees is made from it for each
// display.
std::string birthDateShown(const Form& form) {
    return shownBirthDate(form.entry.birthDate);
}

Verdict takeBirthDate(Form& form, const std::string& typed) {
    if (typed == emptiesField) {
        form.entry.birthDate.clear();
        return std::nullopt;
    }
    const auto date = birthDateFrom(typed);
    if (!date) {
        return refused(text::NoRealDate);
    }
    form.entry.birthDate = *date;
    return std::nullopt;
}

// The form -----------------------------------------------------------------------------

struct Field {
    TextId label;
    std::string (*shown)(const Form&);
    Verdict (*take)(Form&, const std::string&);
};

// In the order a director has them on an entry sheet; the name comes first because Enter
// alone there ends the entry of new players.
constexpr std::array<Field, 10> fields = {{
    {text::FieldName, nameShown, takeName},
    {text::FieldTitle, titleOf, takeTitle},
    {text::FieldWoman, womanShown, takeWoman},
    {text::FieldFideRating, fideRatingShown, takeFideRating},
    {text::FieldNationalRating, nationalRatingShown, takeNationalRating},
    {text::FieldClub, clubShown, takeClub},
    {text::FieldFederation, federationShown, takeFederation},
    {text::FieldFideId, fideIdShown, takeFideId},
    {text::FieldNationalId, nationalIdShown, takeNationalId},
    {text::FieldBirthDate, birthDateShown, takeBirthDate},
}};

// Field 0 stands on row 6, field 9 on row 15; redrawRow turns this round to find the field of a
// row.
int rowOf(std::size_t field) {
    return firstFieldRow + static_cast<int>(field);
}

void showField(const Form& form, std::size_t field) {
    Desk& desk = form.personal.desk;
    // The text is shown where clearRow leaves the cursor, and it ends with the prompt, so the
    // answer is typed right behind it.
    desk.clearRow(rowOf(field));
    desk.show(leftAligned(form.personal.text(fields[field].label), labelWidth) +
              leftAligned(fields[field].shown(form), valueWidth) + "> ");
}

void showHints(const Form& form) {
    Desk& desk = form.personal.desk;
    desk.moveTo(hintRow);
    desk.showLine(form.personal.text(text::HintFormKeeps));
    if (form.adding) {
        desk.showLine(form.personal.text(text::HintNameEndsEntry));
    }
}

void showForm(Form& form, int number) {
    Personal& personal = form.personal;
    personal.showHead(personal.withCount(form.adding ? text::HeadingNewPlayer : text::HeadingChangePlayer, number));
    for (std::size_t f = 0; f < fields.size(); ++f) {
        showField(form, f);
    }
    // Here the note of the player saved just before appears, above the fields of the next one.
    personal.showNote(messageRow);
    showHints(form);
}

// What stands on a row of the form that a long answer ran over.
void redrawRow(const Form& form, int row) {
    // Rows 6 to 15 give fields 0 to 9, and from row 19 on the hints are written again as a whole.
    // Rows 16 to 18 have no lasting text, so nothing is drawn for them.
    if (row >= rowOf(0) && row <= rowOf(fields.size() - 1)) {
        showField(form, static_cast<std::size_t>(row - rowOf(0)));
    } else if (row >= hintRow) {
        showHints(form);
    }
}

std::string refusalText(const Personal& personal, const Refusal& refusal) {
    if (!refusal.text) {
        return {};
    }
    return refusal.number < 0 ? personal.text(*refusal.text) : personal.withCount(*refusal.text, refusal.number);
}

// Asks every field in turn; false when a new player's name is left empty. A refused line is
// typed again in its field, its message on the message row, so that the labels below stay as
// they are.
bool fillIn(Form& form, int number) {
    Personal& personal = form.personal;
    showForm(form, number);
    // The callback holds the form by reference; both live until fillIn returns.
    const Retyping retyping{messageRow, [&form](int row) { redrawRow(form, row); }};
    for (std::size_t f = 0; f < fields.size(); ++f) {
        for (;;) {
            // Drawn again before each question, because an earlier answer may have changed it: a
            // women's title turns the woman field to yes.
            showField(form, f);
            const std::string typed = personal.desk.askWholeLine({}, retyping);
            if (typed.empty()) {
                // An empty name ends the entry only for a new player, who has no name to keep. In
                // a change it keeps the old name like any other field.
                if (f == 0 && form.adding) {
                    return false;
                }
                break;
            }
            const Verdict verdict = fields[f].take(form, typed);
            // Cleared after the answer was taken or refused, so an old message is gone before a
            // new one is written or the next field is asked.
            personal.desk.clearRow(messageRow);
            if (!verdict) {
                break;
            }
            personal.desk.refuseAnswer(refusalText(personal, *verdict), retyping);
        }
        // Replaces the typed line by the value as it was taken, for instance "GER" for "ger", or
        // the number and name of a club.
        showField(form, f);
    }
    return true;
}

// setPlayer changes the roster in memory and save writes it, so the note is set only when the
// write has returned.
void save(Personal& personal, int number, const PlayerEntry& entry) {
    personal.roster.setPlayer(number, entry);
    personal.roster.save();
    personal.note = personal.withCount(text::PlayerSaved, number);
}

}  // namespace

void enterNewPlayers(Personal& personal) {
    for (;;) {
        // Worked out anew for each player, as the save at the end of the loop has raised the
        // count.
        const int number = personal.roster.players() + 1;
        if (number > maxPlayers) {
            personal.note = personal.text(text::PlayerLimitReached);
            return;
        }
        Form form{personal, PlayerEntry{}, true};
        if (!fillIn(form, number)) {
            return;
        }
        save(personal, number, form.entry);
    }
}

void changePlayer(Personal& personal, int number) {
    // A copy to compare with. When each value was kept, or typed again unchanged, there is no
    // write and no note.
    const PlayerEntry before = personal.roster.player(number);
    Form form{personal, before, false};
    // The result can be ignored: fillIn returns false only when a player is being added.
    fillIn(form, number);
    if (form.entry != before) {
        save(personal, number, form.entry);
    }
}

}  // namespace swiss::installation
