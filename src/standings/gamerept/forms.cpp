#include "standings/gamerept/forms.hpp"

#include <array>

#include "store/dialogue/keys.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

constexpr int certificationHeadingRow = 1;
constexpr std::size_t signerFill = 20;

// A field of a form: its label, and under it the mask, the input and the question whether
// the input is right.
struct FormField {
    TextId label;
    std::string_view mask;
    int labelRow;
    bool mayBeEmpty;

    [[nodiscard]] int maskRow() const { return labelRow + 1; }
    [[nodiscard]] int inputRow() const { return labelRow + 2; }
    [[nodiscard]] int questionRow() const { return labelRow + 3; }
    // Where a refused answer to the question is told; the next field's label goes there.
    [[nodiscard]] int answerMessageRow() const { return labelRow + 4; }
};

// A refused line is typed again on the input row, its message standing on the question row
// until then, so what is kept is what the question is read against.
std::string askInput(Desk& desk, const FormField& field) {
    for (;;) {
        desk.clearRow(field.inputRow());
        std::string typed = desk.ask({}, {field.questionRow(), {}});
        if (field.mayBeEmpty || !typed.empty()) {
            return typed;
        }
    }
}

enum class Verdict { Right, Wrong };

Verdict askWhetherRight(Desk& desk, const FormField& field) {
    const ScreenTexts& texts = desk.texts();
    const std::string question = texts[text::AskInputCorrect] + "   " + yesOrNo(texts) + "  ";
    for (;;) {
        desk.clearRow(field.questionRow());
        const std::string answer = desk.ask(question, {field.answerMessageRow(), {}});
        if (isKey(texts, answer, keys::yes)) {
            return Verdict::Right;
        }
        if (isKey(texts, answer, keys::no)) {
            desk.clearRow(field.inputRow());
            desk.clearRow(field.questionRow());
            return Verdict::Wrong;
        }
    }
}

std::string askConfirmed(Desk& desk, const FormField& field) {
    for (;;) {
        desk.moveTo(field.labelRow);
        desk.show(desk.text(field.label));
        desk.moveTo(field.maskRow());
        desk.show(field.mask);
        std::string typed = askInput(desk, field);
        if (askWhetherRight(desk, field) == Verdict::Right) {
            return typed;
        }
    }
}

// The masks show how many characters of an answer are kept.
enum Certified : std::size_t { Place, Date, Signer, Function };
constexpr std::array<FormField, 4> certificationForm = {{
    {text::FormCertificationPlace, "XXXXXXXXXXXXXXXXXXXX", 4, true},
    {text::FormCertificationDate, "xx.xx.xx", 8, true},
    {text::FormSignerName, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", 12, true},
    {text::FormSignerFunction, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", 16, true},
}};

enum Heading : std::size_t { TournamentName, HeldOn, Identifier, Federation };
constexpr std::array<FormField, 4> ratingFileForm = {{
    {text::FormTournamentName, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", 6, false},
    {text::FormRatingDate, "xx.xx.xx", 10, false},
    {text::FormTournamentIdentifier, "XXXXXXXXXXX", 15, false},
    {text::FormRatingFederation, "XXX", 20, false},
}};

// The answer as wide as its mask.
std::string askMasked(Desk& desk, const FormField& field) {
    return leftAligned(askConfirmed(desk, field), field.mask.size());
}

// A signer's line keeps at most 20 blanks after the typed text, so a short one ends early.
std::string askSignerLine(Desk& desk, const FormField& field) {
    return (askConfirmed(desk, field) + std::string(signerFill, ' ')).substr(0, field.mask.size());
}

}  // namespace

Certification askCertification(Desk& desk, std::string_view heading) {
    desk.clear();
    desk.moveTo(certificationHeadingRow);
    desk.show(heading);
    Certification kept;
    kept.place = askMasked(desk, certificationForm[Place]);
    kept.date = askMasked(desk, certificationForm[Date]);
    kept.signer = askSignerLine(desk, certificationForm[Signer]);
    kept.function = askSignerLine(desk, certificationForm[Function]);
    return kept;
}

RatingFileHeading askRatingFileHeading(Desk& desk, const TitleLines& titles) {
    desk.clear();
    desk.showTitleLines(titles);
    desk.show(desk.text(text::HeadingRatingFileForm));
    RatingFileHeading kept;
    kept.tournamentName = askMasked(desk, ratingFileForm[TournamentName]);
    kept.date = askMasked(desk, ratingFileForm[HeldOn]);
    kept.identifier = askMasked(desk, ratingFileForm[Identifier]);
    kept.federation = askMasked(desk, ratingFileForm[Federation]);
    return kept;
}

}  // namespace swiss::standings
