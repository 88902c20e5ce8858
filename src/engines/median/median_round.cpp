/*
 * Pairs a whole round from both ends of the placing list towards the middle. topIndex_ and
 * bottomIndex_ close in on the players not yet collected, and incoming_ carries the unpaired from
 * one score group to the next. What is left between the indexes, with the floaters of both sides,
 * forms the median group. If that group cannot be completed, boards already committed are taken
 * back into it one by one. best_ holds the best pairing of the group at hand and has to be reset
 * before another group is searched.
 */
#include "engines/median/median_round.hpp"

#include <algorithm>

#include "engines/median/group_pairing.hpp"

namespace swiss::engines::median {
namespace {

template <class T>
void append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

MedianRound::MedianRound(const MedianInputs& inputs, const MedianRun& run)
    : inputs_(inputs),
      run_(run),
      progress_(run.progress != nullptr ? *run.progress : silent_),
      counts_(run.counts != nullptr ? *run.counts : uncounted_),
      rule_(inputs.field, inputs.history),
      rounds_(inputs.history.rounds()),
      entries_(1, 0),
      listIndex_(static_cast<std::size_t>(inputs.field.playerCount()) + 1, 0),
      topBoards_(inputs.field.playerCount()),
      bottomBoards_(inputs.field.playerCount()) {
    // entries_ starts with a filler cell, so list places count from 1. Players with a status other
    // than 0 are left out and keep list index 0.
    for (const int player : inputs.pairingOrder) {
        if (inputs.field[player].status == 0) {
            listIndex_[static_cast<std::size_t>(player)] = static_cast<int>(entries_.size());
            entries_.push_back(player);
        }
    }
    bottomIndex_ = static_cast<int>(entries_.size()) - 1;
}

std::vector<Board> MedianRound::pair() {
    if (inputs_.activePlayers % 2 == 1) {
        assignBye();
    }
    pairTopPart();
    // Both parts collect their floaters in incoming_, so those from above are set aside and the
    // list emptied before the bottom part starts.
    fromAbove_ = incoming_;
    incoming_.clear();
    pairBottomPart();
    pairMedianGroup();
    return writtenOrder();
}

int MedianRound::score(int index) const {
    return inputs_.field[entry(index)].pairingScore;
}

// The lowest-placed player who never went without an opponent sits out; when everybody did,
// the last one. The players after him move up, the last cell keeping its player.
void MedianRound::assignBye() {
    if (bottomIndex_ < 1) {
        return;
    }
    int chosen = bottomIndex_;
    for (int index = bottomIndex_; index >= 1; --index) {
        if (!inputs_.history.hadBye(entry(index))) {
            chosen = index;
            break;
        }
    }
    const int bye = entry(chosen);
    // With A, B, C, D, E in the list and C chosen, the cells become A, B, D, E, E and bottomIndex_
    // drops to 4. listIndex_ is not renumbered; the remaining players still compare in the right
    // order.
    std::copy(entries_.begin() + chosen + 1, entries_.begin() + bottomIndex_ + 1, entries_.begin() + chosen);
    --bottomIndex_;
    // Player 0 stands for nobody. As the first board of the bottom part, the bye is the last one
    // that taking boards back from the end could reach.
    bottomBoards_.add({bye, 0});
}

void MedianRound::pairTopPart() {
    // Scores are in half points, so after 3 rounds the top part handles 6, 5 and 4, the bottom
    // part 0, 1 and 2, and 3 is left for the median group. A threshold at which nobody is
    // collected still runs, which gives waiting floaters another search.
    for (int threshold = 2 * rounds_; threshold > rounds_; --threshold) {
        best_.reset();
        std::vector<int> collected;
        while (topIndex_ <= bottomIndex_ && score(topIndex_) >= threshold) {
            collected.push_back(entry(topIndex_++));
        }
        // The pool is read after the loop above has moved topIndex_, so it describes the next
        // group down, where the floaters of this one would go.
        GroupSetting setting{Part::Top,
                             threshold,
                             rounds_,
                             repairing_,
                             committedBoards_,
                             inputs_.clubRuleBoard,
                             inputs_.relaxationSwitch,
                             poolBelowTop(),
                             incoming_,
                             0};
        pairPartGroup(Part::Top, collected, std::move(setting), topBoards_);
    }
}

// A group of the top or bottom part: the incoming floaters and the players collected at
// its score, paired and committed to the part's boards; its isolated players float on.
void MedianRound::pairPartGroup(Part part, const std::vector<int>& collected, GroupSetting setting, BoardList& boards) {
    ScoreGroup group{incoming_, static_cast<int>(incoming_.size()), 0};
    append(group.players, collected);
    pairOutsideGroup(std::move(group), std::move(setting), boards);
    committedBoards_ = boards.count();
    // The isolated players join only now, because pairing the group has replaced incoming_ with
    // its own unpaired players.
    if (!isolated_.empty()) {
        mergeIsolated(part);
    }
}

void MedianRound::pairBottomPart() {
    for (int threshold = 0; threshold < rounds_; ++threshold) {
        best_.reset();
        std::vector<int> collected;
        while (bottomIndex_ >= 1 && score(bottomIndex_) <= threshold) {
            collected.push_back(entry(bottomIndex_--));
        }
        std::vector<int> pool = poolAboveBottom();
        // After the last bottom group comes the median group, where the floaters from above are
        // waiting too, so they count as possible opponents.
        if (threshold == rounds_ - 1) {
            append(pool, fromAbove_);
        }
        GroupSetting setting{Part::Bottom,
                             threshold,
                             rounds_,
                             repairing_,
                             committedBoards_,
                             inputs_.clubRuleBoard,
                             inputs_.relaxationSwitch,
                             std::move(pool),
                             incoming_,
                             0};
        pairPartGroup(Part::Bottom, collected, std::move(setting), bottomBoards_);
    }
}

// The next score group down, as far as it reaches the median; the pairing order may hold,
// past the last player to pair, the one who moved up for the bye.
std::vector<int> MedianRound::poolBelowTop() const {
    std::vector<int> pool;
    const int last = std::min(inputs_.activePlayers, static_cast<int>(entries_.size()) - 1);
    // Nobody left, or a next player already below the median score, gives an empty pool. After 3
    // rounds a next player with 4 half points brings in everyone with 4; one with 2 brings in
    // nobody.
    if (topIndex_ > last || score(topIndex_) < rounds_) {
        return pool;
    }
    const int first = score(topIndex_);
    for (int index = topIndex_; index <= last && score(index) >= first; ++index) {
        pool.push_back(entry(index));
    }
    return pool;
}

std::vector<int> MedianRound::poolAboveBottom() const {
    std::vector<int> pool;
    if (bottomIndex_ < 1 || score(bottomIndex_) > rounds_) {
        return pool;
    }
    const int first = score(bottomIndex_);
    for (int index = bottomIndex_; index >= 1 && score(index) <= first; --index) {
        pool.push_back(entry(index));
    }
    return pool;
}

void MedianRound::pairOutsideGroup(ScoreGroup group, GroupSetting setting, BoardList& boards) {
    isolate(group, setting);
    // Has to follow isolate, which may have reduced the number of floaters.
    setting.weighedFloaters = group.topFloaters;
    runPasses(group, setting, false);
    if (group.size() == 0) {
        return;
    }
    incoming_ = leftUnpaired(group);
    for (const Board& board : bestBoards(group)) {
        boards.add(board);
    }
}

void MedianRound::isolate(ScoreGroup& group, GroupSetting& setting) {
    // Cleared before the early return, so that a large group does not inherit the isolated players
    // of the group before it.
    isolated_.clear();
    // After 5 rounds, groups of 10 or more are not examined for isolated players.
    if (group.size() >= 2 * rounds_) {
        return;
    }
    for (int p = 1; p <= group.size(); ++p) {
        bool meets = false;
        for (int q = 1; q <= group.size() && !meets; ++q) {
            // Uses the colour setting on which the latest pass ended, so the result depends on the
            // search that ran before.
            meets = q != p && rule_.mayMeet(group.player(p), group.player(q), lastRelaxed_);
        }
        if (!meets) {
            isolated_.push_back(group.player(p));
        }
    }
    // In the median group the isolated players are listed but stay members: there is no further
    // group to float to, and the caller takes a non-empty list as a sign that boards must be taken
    // back.
    if (setting.part == Part::Median) {
        return;
    }
    const auto removeLast = [](std::vector<int>& players, int player) {
        const auto found = std::find(players.rbegin(), players.rend(), player);
        if (found != players.rend()) {
            // A reverse iterator's base lies one element behind the one it refers to, so it is
            // advanced first to erase the player found.
            players.erase(std::next(found).base());
        }
    };
    for (const int player : isolated_) {
        removeLast(incoming_, player);
        removeLast(group.players, player);
    }
    group.topFloaters = static_cast<int>(incoming_.size());
    // The setting holds a copy of incoming_ made before the removal, so it has to be renewed.
    setting.incoming = incoming_;
}

// A pass more while the best pairing leaves more than one player out or costs too much.
void MedianRound::runPasses(const ScoreGroup& group, const GroupSetting& setting, bool onlyLast) {
    if (onlyLast) {
        runPass(group, setting, Pass::Third);
        return;
    }
    runPass(group, setting, Pass::First);
    for (const Pass pass : {Pass::Second, Pass::Third}) {
        // best_ is kept between passes, so this asks about the best pairing so far. If the second
        // pass is not wanted, best_ stays unchanged and the third is not run either.
        if (best_.wantsAnotherPass(group.size())) {
            runPass(group, setting, pass);
        }
    }
}

void MedianRound::runPass(const ScoreGroup& group, const GroupSetting& setting, Pass pass) {
    GroupPairing pairing(group, setting, GroupTools{rule_, progress_, counts_}, run_.shortcuts, best_);
    lastRelaxed_ = pairing.run(pass);
}

// Everybody without a partner in the best pairing, in position order.
std::vector<int> MedianRound::leftUnpaired(const ScoreGroup& group) const {
    std::vector<int> players;
    for (int p = 1; p <= group.size(); ++p) {
        // With no pairing found, partners is empty and everybody counts as unpaired. A partner of
        // 0 or beyond the group size also means none.
        const bool paired = !best_.partners.empty() && best_.partners[static_cast<std::size_t>(p)] >= 1 &&
                            best_.partners[static_cast<std::size_t>(p)] <= group.size();
        if (!paired) {
            players.push_back(group.player(p));
        }
    }
    return players;
}

std::vector<Board> MedianRound::bestBoards(const ScoreGroup& group) const {
    std::vector<Board> boards;
    // The pairs hold positions, not player numbers, so this must get the same group, with its
    // members unmoved, that the search ran on.
    for (const PositionPair& pair : best_.pairs) {
        boards.push_back({group.player(pair.white), group.player(pair.black)});
    }
    return boards;
}

// The isolated players join the floaters in list order: the higher-placed first above the
// median, the lower-placed first below it.
void MedianRound::mergeIsolated(Part part) {
    if (incoming_.empty()) {
        incoming_ = isolated_;
        return;
    }
    const auto before = [&](int a, int b) {
        return part == Part::Top ? listIndexOf(a) < listIndexOf(b) : listIndexOf(a) > listIndexOf(b);
    };
    std::vector<int> merged;
    // std::merge needs both lists already sorted by this comparison. In the top part, floaters at
    // list places 3 and 8 and an isolated player at 5 become 3, 5, 8; in the bottom part 20, 12
    // and 15 become 20, 15, 12.
    std::merge(incoming_.begin(), incoming_.end(), isolated_.begin(), isolated_.end(), std::back_inserter(merged),
               before);
    incoming_ = std::move(merged);
}

void MedianRound::pairMedianGroup() {
    ScoreGroup group{fromAbove_, static_cast<int>(fromAbove_.size()), static_cast<int>(incoming_.size())};
    for (int index = topIndex_; index <= bottomIndex_; ++index) {
        group.players.push_back(entry(index));
    }
    // Floaters from below are held lowest-placed first. Reversing them puts the whole group in
    // list order, which the later insertions rely on.
    group.players.insert(group.players.end(), incoming_.rbegin(), incoming_.rend());
    GroupSetting setting = medianSetting(group);
    isolate(group, setting);
    best_.reset();
    if (isolated_.empty()) {
        if (group.size() == 0) {
            return;
        }
        runPasses(group, setting, false);
        medianBoards_ = bestBoards(group);
        if (roundComplete()) {
            return;
        }
    }
    // The median group cannot be completed: the float rule gives way, and committed boards
    // come back into the group one at a time.
    repairing_ = true;
    for (;;) {
        // Rebuilt on every turn, because the setting copies repairing_ and the number of end
        // floaters, and taking a board back can change the latter.
        setting = medianSetting(group);
        best_.reset();
        isolate(group, setting);
        // While somebody in the group can meet nobody, no search is run and the next board is
        // taken back at once.
        if (isolated_.empty()) {
            runPasses(group, setting, true);
            medianBoards_ = bestBoards(group);
            if (roundComplete()) {
                return;
            }
        }
        if (!dissolveBoard(group)) {
            break;
        }
    }
    // The last group was not searched because of its isolated players, and medianBoards_ may date
    // from a smaller group. One more search gives the boards that can still be made.
    if (!isolated_.empty()) {
        best_.reset();
        runPasses(group, setting, true);
        medianBoards_ = bestBoards(group);
    }
}

GroupSetting MedianRound::medianSetting(const ScoreGroup& group) const {
    return {Part::Median,
            rounds_,
            rounds_,
            repairing_,
            committedBoards_,
            inputs_.clubRuleBoard,
            inputs_.relaxationSwitch,
            {},
            {},
            group.endFloaters};
}

bool MedianRound::roundComplete() const {
    const int boards = topBoards_.count() + static_cast<int>(medianBoards_.size()) + bottomBoards_.count();
    // The bye's board counts as two places: 9 active players need 5 boards, since 4 cover only 8.
    return 2 * boards >= inputs_.activePlayers;
}

// The bottom side gives first while it has a board besides the bye's and fewer players came
// up from it than came down from above.
bool MedianRound::dissolveBoard(ScoreGroup& group) {
    if (topBoards_.empty() && bottomBoards_.count() < 2) {
        return false;
    }
    // With 3 floaters from above and 1 from below the bottom side gives a board; with equal
    // numbers the top side does, if it has one.
    if (bottomBoards_.count() >= 2 && (topBoards_.empty() || group.endFloaters < group.topFloaters)) {
        const Board board = bottomBoards_.removeLast();
        insertFromBelow(group, board.white);
        insertFromBelow(group, board.black);
        // Players of the bottom part stand behind all uncollected ones in the list, so both land
        // among the end floaters and the count must grow with them.
        group.endFloaters += 2;
    } else {
        const Board board = topBoards_.removeLast();
        insertFromAbove(group, board.white);
        insertFromAbove(group, board.black);
        // Likewise at the front: both stand ahead of the uncollected players and belong to the top
        // floaters.
        group.topFloaters += 2;
    }
    return true;
}

// After the last member placed higher, or at the front.
void MedianRound::insertFromAbove(ScoreGroup& group, int player) const {
    auto at = group.players.begin();
    for (auto it = group.players.begin(); it != group.players.end(); ++it) {
        if (listIndexOf(*it) < listIndexOf(player)) {
            at = std::next(it);
        }
    }
    group.players.insert(at, player);
}

// Before the first member placed lower, or at the end.
void MedianRound::insertFromBelow(ScoreGroup& group, int player) const {
    const auto at =
        std::ranges::find_if(group.players, [&](int member) { return listIndexOf(member) > listIndexOf(player); });
    group.players.insert(at, player);
}

std::vector<Board> MedianRound::writtenOrder() const {
    std::vector<Board> boards = topBoards_.boards();
    append(boards, medianBoards_);
    const std::vector<Board>& bottom = bottomBoards_.boards();
    // If the bye, X and Y were committed in that order, they are written as Y, X, bye.
    boards.insert(boards.end(), bottom.rbegin(), bottom.rend());
    return boards;
}

}  // namespace swiss::engines::median
