/*
 * Searches one score group for its best pairing. The positions are sorted into categories by place
 * and colour wish, and an odd group also gets a list of candidates to leave out. Each try then
 * runs over the visit order and categories, with the pair test and rating shared by all tries of
 * the pass. A try that is good enough ends the pass; otherwise the same search may run once more
 * with the colours relaxed.
 */
#include "engines/median/group_pairing.hpp"

#include <algorithm>
#include <optional>

#include "engines/median/try_search.hpp"

namespace swiss::engines::median {
namespace {

// Colour part 1: a colour value of 0 or less.
int colourPart(const PlayerValues& p) {
    return colourValue(p) <= 0 ? 1 : 2;
}

// The offset plus the colour part gives the category. With 10 positions, 1 floater at the top, 2
// at the end and an upper half ending at 4, position 5 gets offset 6, so a colour value of -3 puts
// it in category 7. Floaters are tested first, whichever half they stand in.
int placeOffset(const ScoreGroup& group, int position, int upperHalfEnd) {
    const int n = group.size();
    if (position <= group.topFloaters) {
        return 0;
    }
    if (position > n - group.endFloaters) {
        return 2;
    }
    return position <= upperHalfEnd ? 4 : 6;
}

bool floatedUp(const PlayerValues& p) {
    return p.floatState == 5 || p.floatState == 6 || p.floatState == 8;
}
bool floatedDown(const PlayerValues& p) {
    return p.floatState == 2 || p.floatState == 3 || p.floatState == 7;
}

// Moves the candidates that `last` picks to the end, each part keeping its order.
template <class Predicate>
void moveToEnd(std::vector<int>& candidates, Predicate last) {
    std::stable_partition(candidates.begin(), candidates.end(), [&](int position) { return !last(position); });
}

}  // namespace

Categories::Categories(const ScoreGroup& group, const Field& field, int upperHalfEnd)
    : categoryOf_(static_cast<std::size_t>(group.size()) + 1, 0), upperHalfEnd_(upperHalfEnd) {
    for (int p = 1; p <= group.size(); ++p) {
        const int category = colourPart(field[group.player(p)]) + placeOffset(group, p, upperHalfEnd);
        categoryOf_[static_cast<std::size_t>(p)] = category;
        list(category).push_back(p);
    }
}

// Moves the position from category 5 to 7 or from 6 to 8, so its colour part stays the same. It is
// smaller than every lower-half position, so inserting it at the front keeps the list ascending.
void Categories::lendUpperHalfEnd() {
    const int position = upperHalfEnd_;
    const int from = of(position);
    std::erase(list(from), position);
    list(from + 2).insert(list(from + 2).begin(), position);
    categoryOf_[static_cast<std::size_t>(position)] = from + 2;
    lent_ = true;
}

// Without a loan this does nothing, so it can follow every failed try. The position was the
// largest of its half, so adding it at the back restores the ascending order.
void Categories::restore() {
    if (!lent_) {
        return;
    }
    const int position = upperHalfEnd_;
    const int to = of(position);
    std::erase(list(to), position);
    list(to - 2).push_back(position);
    categoryOf_[static_cast<std::size_t>(position)] = to - 2;
    lent_ = false;
}

// In a median group of 6 with 1 floater at the top and 2 at the end the order is 1, 6, 5, 2, 3, 4.
std::vector<int> visitOrder(const ScoreGroup& group, Part part) {
    const int n = group.size();
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(n));
    if (part != Part::Median) {
        for (int p = 1; p <= n; ++p) {
            order.push_back(p);
        }
        return order;
    }
    const int a = group.topFloaters;
    const int b = group.endFloaters;
    for (int p = 1; p <= a; ++p) {
        order.push_back(p);
    }
    for (int p = n; p > n - b; --p) {
        order.push_back(p);
    }
    for (int p = a + 1; p <= n - b; ++p) {
        order.push_back(p);
    }
    return order;
}

// For 9 players with 1 floater at the top, 4 + 1 gives 5 and the odd size makes it 6. With 3
// floaters at the top and 2 at the end, 2 * 5 reaches 9 and the whole group counts as upper half.
int upperHalfEnd(const ScoreGroup& group) {
    const int n = group.size();
    const int a = group.topFloaters;
    const int b = group.endFloaters;
    int h = n / 2 + a - b;
    if (2 * (a + b) >= n) {
        h = n;
    }
    if (n % 2 == 1 && h < n) {
        ++h;
    }
    return h;
}

std::vector<int> floatCandidates(const ScoreGroup& group, const GroupSetting& setting, const Categories& categories,
                                 const MeetingRule& rule, bool relaxed) {
    const auto partSize = [&](int part) {
        int size = 0;
        for (int place = 0; place < Categories::count; place += 2) {
            size += static_cast<int>(categories.members(part + place).size());
        }
        return size;
    };
    // The larger colour part supplies the first candidates, part 2 on a tie. If positions 1, 3, 5
    // are in part 1 and 2, 4 in part 2, with no floaters, the list starts as 5, 3, 1, 4, 2.
    const int first = partSize(1) > partSize(2) ? 1 : 2;
    std::vector<int> candidates;
    for (const int part : {first, 3 - first}) {
        // The lower half first, the top floaters last, each from its last member up.
        for (const int place : {6, 4, 2, 0}) {
            const std::vector<int>& members = categories.members(part + place);
            candidates.insert(candidates.end(), members.rbegin(), members.rend());
        }
    }
    if (setting.part == Part::Median) {
        return candidates;
    }
    const Field& field = rule.field();
    moveToEnd(candidates, [&](int position) {
        const PlayerValues& p = field[group.player(position)];
        return setting.part == Part::Bottom ? floatedUp(p) : floatedDown(p);
    });
    const int poolSize = static_cast<int>(setting.pool.size());
    // This later move outranks the one by float state: whoever can meet nobody in the pool goes
    // behind all who can, and within both parts the earlier order stays.
    if (poolSize >= 1 && poolSize <= 2 * setting.rounds) {
        moveToEnd(candidates,
                  [&](int position) { return !meetsAnyone(rule, group.player(position), setting.pool, relaxed); });
    }
    const int incoming = group.topFloaters;
    // Floaters that came in are taken out and added again at the very end, so they are left out
    // only after every other candidate has failed.
    std::erase_if(candidates, [&](int position) { return position <= incoming; });
    for (int position = incoming; position >= 1; --position) {
        candidates.push_back(position);
    }
    return candidates;
}

bool GroupPairing::run(Pass pass) {
    if (group_.size() == 0) {
        return false;
    }
    tools_.progress.groupStarted(group_.size(), setting_.threshold);
    PairTest test(group_, setting_, tools_, pass);
    Rating rating(group_, setting_, tools_.rule, best_);
    if (group_.size() == 1) {
        return false;
    }
    if (pairAsCategorised(test, rating)) {
        return false;
    }
    if (setting_.relaxationSwitch == 1) {
        // The same test object goes into the second search, so both the pair tests and the choice
        // of float candidates see the relaxed state.
        test.relax(true);
        pairAsCategorised(test, rating);
        return true;
    }
    return false;
}

bool GroupPairing::pairAsCategorised(PairTest& test, Rating& rating) {
    const std::vector<int> order = visitOrder(group_, setting_.part);
    Categories categories(group_, tools_.rule.field(), upperHalfEnd(group_));
    std::optional<BranchGraph> graph;
    if (group_.size() % 2 == 0) {
        // Candidate 0 stands for nobody left out, as an even group needs no float.
        return TrySearch(group_, order, categories, test, rating, shortcuts_, tools_.counts, graph).run(0);
    }
    const std::vector<int> candidates = floatCandidates(group_, setting_, categories, tools_.rule, test.relaxed());
    for (const int candidate : candidates) {
        if (candidate > categories.upperHalfEnd()) {
            categories.lendUpperHalfEnd();
        }
        if (TrySearch(group_, order, categories, test, rating, shortcuts_, tools_.counts, graph).run(candidate)) {
            return true;
        }
        categories.restore();
    }
    return false;
}

}  // namespace swiss::engines::median
