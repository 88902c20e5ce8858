#include "engines/seekview/group_listing.hpp"

#include <algorithm>

#include "engines/seeker/score_group.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::engines {
namespace {

// The listing's two long texts are read from records of 60 characters and so cut after
// the first 50 of their text.
constexpr std::size_t longTextWidth = 50;
constexpr std::size_t numberWidth = 3;
constexpr std::size_t scoreWidth = 4;
constexpr int blankScore = 15;

}  // namespace

void GroupListing::beforeSearch(const seeker::GroupView& view) {
    const seeker::ScoreGroup& group = view.group;
    heading(view);
    sideHeading(text::HeadingWhiteSide, text::HeadingWhiteAverage);
    if (view.whiteFloaters > 0) {
        floaterBlock(view, 1, view.whiteFloaters);
    }
    if (group.whites > 0) {
        seekerBlock(view, group.whiteBegin(), group.whiteEnd());
    }
    print("");
    sideHeading(text::HeadingBlackSide, text::HeadingBlackAverage);
    if (view.blackFloaters > 0) {
        floaterBlock(view, view.whiteFloaters + 1, group.floaters);
    }
    if (group.blacks <= 0) {
        return;
    }
    seekerBlock(view, group.blackBegin(), group.size());
    print("");
    print("");
    print("");
}

void GroupListing::finish() {
    print("\f");
}

void GroupListing::heading(const seeker::GroupView& view) {
    print(cutText(text::ScoreGroupListingTitle));
    print("");
    const std::string withPoints = cutText(text::ScoreGroupWithPoints);
    const std::size_t insert = std::min(
        static_cast<std::size_t>(std::max(texts_.insertColumn(text::ScoreGroupWithPoints), 0)), withPoints.size());
    print(withPoints.substr(0, insert) + numberItem(static_cast<float>(view.group.score) / 2) +
          withPoints.substr(insert));
    print("");
}

void GroupListing::sideHeading(TextId side, TextId average) {
    print(texts_[side] + blanks(15) + texts_[text::HeadingOpponentsFirstLine]);
    print(blanks(24) + texts_[text::HeadingSeeksOwnScore] + blanks(5) + texts_[average]);
}

// A floater's rating stands where a seeker's does, under the side's heading, whichever
// floater list he came from: his score field is left blank.
void GroupListing::floaterBlock(const seeker::GroupView& view, int first, int last) {
    print(texts_[text::HeadingFloaters]);
    for (int i = first; i <= std::min(last, view.group.size()); ++i) {
        print(playerStart(view, i) + " " + blanks(blankScore) +
              numberItem(view.field[view.group.player(i)].opponentsRating));
    }
}

void GroupListing::seekerBlock(const seeker::GroupView& view, int first, int last) {
    print(texts_[text::HeadingColourSeekers]);
    for (int i = first; i <= last; ++i) {
        print(playerStart(view, i) + " " + scoreField(view, i) +
              numberItem(view.field[view.group.player(i)].opponentsRating));
    }
}

// The number, a blank, and the name with the mark of the side he entered the groups on.
std::string GroupListing::playerStart(const seeker::GroupView& view, int position) const {
    const int player = view.group.player(position);
    std::string name = static_cast<std::size_t>(player) < names_.size() ? names_[static_cast<std::size_t>(player)] : "";
    switch (view.enteredAs[static_cast<std::size_t>(player)]) {
        case seeker::SeekerSide::White:
            name += texts_[text::ByeColourWhite];
            break;
        case seeker::SeekerSide::Black:
            name += texts_[text::ByeColourBlack];
            break;
        case seeker::SeekerSide::None:
            break;
    }
    return rightAligned(player, numberWidth) + " " + name;
}

// An upfloater shows his own score and the remark; a seeker of the group's score blanks.
std::string GroupListing::scoreField(const seeker::GroupView& view, int position) const {
    const int score = view.field[view.group.player(position)].pairingScore;
    if (score == view.group.score) {
        return blanks(blankScore);
    }
    return rightAligned(numberString(static_cast<float>(score) / 2), scoreWidth) + " " + texts_[text::UpfloaterRemark];
}

std::string GroupListing::cutText(TextId id) const {
    return texts_[id].substr(0, longTextWidth);
}

void GroupListing::print(const std::string& line) {
    printer_.send(line + "\r\n");
}

}  // namespace swiss::engines
