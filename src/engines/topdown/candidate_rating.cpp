/*
 * Rates a candidate pairing of a score group and keeps it in state.best when it beats the pairing
 * held there. rateCandidate first drops candidates on cheap counts, then prices the unpaired
 * players and the floaters, and then compares in a fixed order. The transposition cost is worked
 * out late, and its halves stay in a scratch area that take reads, so both must concern the same
 * candidate. A taken candidate may end the search through state.searchStopped, which
 * askWhetherToStop can also set.
 */
#include <algorithm>
#include <array>
#include <span>

#include "engines/topdown/group_search.hpp"
#include "store/text/numbers.hpp"

namespace swiss::engines::topdown {
namespace {

constexpr std::size_t unpairedListLength = 16;
// Only byeLeftOverCost gets past this: sixteen listed players at no more than 1,000,000 + 10,000 *
// 10 each come to 17,600,000.
constexpr float unacceptableCost = 50000000;
constexpr float byeLeftOverCost = 100000000;
constexpr float goodEnough = 0.3F;

// Filled step by step in rateCandidate. The listed positions are in ascending order, and z stays 0
// until the comparison has let the candidate through.
struct Rating {
    int pairs = 0;
    int violations = 0;
    std::array<int, unpairedListLength> listed{};  // positions
    std::size_t listedCount = 0;
    float cost = 0;
    int x = 0;
    int y = 0;
    int severity = 0;
    int z = 0;

    // The view points into this Rating and must not outlive it.
    [[nodiscard]] std::span<const int> unpaired() const { return {listed.data(), listedCount}; }
};

enum Half : std::uint8_t { noHalf, upperHalf, lowerHalf };

// The transposition lists of the candidate last rated, kept between ratings so that a rating
// allocates nothing.
struct TranspositionScratch {
    // lz counts from 0, while mark and half count the same entries from 1; entryOf leads from a
    // position back to its entry. Only lz has the true length, as the others never shrink.
    std::vector<int> lz;
    std::vector<Half> mark;
    std::vector<Half> half;
    std::vector<int> entryOf;
};

TranspositionScratch& scratch() {
    // One scratch for each thread: takeHalves must run on the thread that rated the candidate.
    thread_local TranspositionScratch kept;
    return kept;
}

bool unpairedAt(const Candidate& c, int position) {
    const int partner = c.partnerOf(position);
    return partner == freePosition || partner == declaredUnpaired;
}

int severityOf(int floatState) {
    switch (floatState) {
        case 1:
        case 8:
            return 1;
        case 2:
        case 7:
            return 2;
        case 3:
            return 3;
        default:
            return 0;
    }
}

bool hasPartnerBelow(const RoundState& state, int player) {
    const auto& below = state.nextGroup;
    // No group below, or a large one, counts as having a partner without a look: after 7 rounds
    // that means 13 players or more.
    if (below.empty() || static_cast<int>(below.size()) > state.rounds + 5) {
        return true;
    }
    return std::any_of(below.begin(), below.end(), [&](int other) { return state.mayMeet(player, other); });
}

// The weight of the k-th player left unpaired, as the director's tables always had it.
int unpairedWeight(int k) {
    // The weight falls slowly: k = 1 gives 100/10 = 10, k = 2 gives 9, k = 16 gives 4.
    const float share = 1.0F / static_cast<float>(9 + k);
    return static_cast<int>(roundHalfEven(static_cast<double>(100.0F * share)));
}

// Unpaired players: the cost of leaving them, and the worst float they would repeat.
void rateUnpaired(const RoundState& state, RatingMemo& memo, Rating& rating) {
    const bool severityCounts = state.aboveHalfRelaxed() <= 0 && state.repairLevel < 2;
    int k = 0;
    for (const int position : rating.unpaired()) {
        ++k;
        const int player = state.playerAt(position);
        const bool floater = memo.floater(position, [&] {
            return std::find(state.floaters.begin(), state.floaters.end(), player) != state.floaters.end();
        });
        const bool partnerBelow = memo.partnerBelow(position, [&] { return hasPartnerBelow(state, player); });
        if (severityCounts) {
            rating.severity = std::max(rating.severity, severityOf(state.values(player).floatState));
        }
        // From repair level 1 on, rateCandidate lets through at most one unpaired player, so this
        // assignment overwrites no earlier cost.
        if (state.repairLevel >= 1 && state.inputs.history.hadBye(player)) {
            rating.cost = byeLeftOverCost;
        }
        const auto w = static_cast<float>(unpairedWeight(k));
        // The steps lie far apart so that the worse case outweighs the milder ones. As first in
        // the list, a floater without a partner below costs 1,100,000 and one with a partner
        // 1,100; another player without a partner costs 10, and with one nothing.
        if (floater && !partnerBelow) {
            rating.cost += 1000000.0F + 10000.0F * w;
        } else if (floater) {
            rating.cost += 1000.0F + 10.0F * w;
        } else if (!partnerBelow) {
            rating.cost += 10.0F;
        }
    }
}

// Sums the squared distance of each unpaired floater from the last one. With three floaters,
// leaving 1 and 3 unpaired gives 4 + 0 = 4, so the last floater is free to leave and the first is
// dearest.
int floaterLeftOver(const RoundState& state, const Candidate& c) {
    const int f = state.floaterCount();
    int x = 0;
    for (int h = f; h >= 1; --h) {
        if (unpairedAt(c, h)) {
            x += (f - h) * (f - h);
        }
    }
    return x;
}

// How many players a floater passed over who could have met his partner instead.
int passedOver(const RoundState& state, RatingMemo& memo, const Candidate& c) {
    const int f = state.floaterCount();
    int y = 0;
    for (int h = 1; h <= f; ++h) {
        const int m = c.partnerOf(h);
        // A partner within the first 2 * f positions passes nobody over. With two floaters,
        // position 4 is skipped, but for a partner at 6 the positions 3 to 5 are examined.
        if (m == freePosition || m == declaredUnpaired || m <= 2 * f) {
            continue;
        }
        for (int o = f + 1; o <= m; ++o) {
            // Only players paired among themselves count. Position m drops out here too, because
            // its partner is a floater.
            if (c.partnerOf(o) > f &&
                memo.mayMeet(o, m, [&] { return state.mayMeet(state.playerAt(o), state.playerAt(m)); })) {
                ++y;
            }
        }
    }
    return y;
}

// The transposition cost: how far the own players' pairs are from upper half against
// lower half, and the halves that would put it right.
void rateTransposition(const RoundState& state, const Candidate& c, Rating& rating) {
    const int f = state.floaterCount();
    TranspositionScratch& t = scratch();
    std::vector<int>& lz = t.lz;
    lz.clear();
    for (int position = 1; position <= state.size(); ++position) {
        const int partner = c.partnerOf(position);
        // Floaters enter the list only when unpaired, and players paired with a floater stay out.
        // The partner of a paired entry is therefore in the list as well, which partnerEntry
        // relies on.
        if (unpairedAt(c, position) || (position > f && partner > f)) {
            lz.push_back(position);
        }
    }
    const int length = static_cast<int>(lz.size());
    // With an odd length the lower half has the extra entry: of 5, entries 1 and 2 are upper.
    const int h = length / 2;
    std::vector<Half>& mark = t.mark;
    std::vector<Half>& half = t.half;
    std::vector<int>& entryOf = t.entryOf;
    // Every entry is written below before it is read: only entries of the list are looked up.
    mark.resize(std::max(mark.size(), static_cast<std::size_t>(length) + 1));
    half.resize(std::max(half.size(), static_cast<std::size_t>(length) + 1));
    entryOf.resize(std::max(entryOf.size(), static_cast<std::size_t>(state.size()) + 1));
    // mark is used up as pairs are dealt with, whereas half holds the final division.
    for (int i = 1; i <= length; ++i) {
        mark[static_cast<std::size_t>(i)] = i <= h ? upperHalf : lowerHalf;
        half[static_cast<std::size_t>(i)] = mark[static_cast<std::size_t>(i)];
        entryOf[static_cast<std::size_t>(lz[static_cast<std::size_t>(i) - 1])] = i;
    }
    const auto partnerEntry = [&](int i) {
        const int partner = c.partnerOf(lz[static_cast<std::size_t>(i) - 1]);
        return partner == freePosition || partner == declaredUnpaired ? 0 : entryOf[static_cast<std::size_t>(partner)];
    };
    const auto entryUnpaired = [&](int i) { return unpairedAt(c, lz[static_cast<std::size_t>(i) - 1]); };
    int z = 0;
    int n1 = 0;
    int n2 = 0;
    // Pairs inside the upper half: going down from the middle meets the later member first, and
    // that one moves to the lower half. Clearing both marks keeps the pair from counting twice.
    // With h = 4, a pair of entries 2 and 3 moves entry 3 for 11.
    for (int i = h; i >= 1; --i) {
        const int j = partnerEntry(i);
        if (j != 0 && mark[static_cast<std::size_t>(j)] == upperHalf) {
            ++n1;
            z += (h - i) * 11;
            mark[static_cast<std::size_t>(i)] = noHalf;
            mark[static_cast<std::size_t>(j)] = noHalf;
            half[static_cast<std::size_t>(i)] = lowerHalf;
        }
    }
    // The mirror case: the earlier member moves up. With h = 4, a pair of entries 6 and 7 moves
    // entry 6 for 10; together with the pair 2 and 3 above, z becomes 11 + 10 + 10 = 31.
    for (int i = h + 1; i <= length; ++i) {
        const int j = partnerEntry(i);
        if (j != 0 && mark[static_cast<std::size_t>(j)] == lowerHalf) {
            ++n2;
            z += (i - h) * 10 - 10;
            mark[static_cast<std::size_t>(i)] = noHalf;
            mark[static_cast<std::size_t>(j)] = noHalf;
            half[static_cast<std::size_t>(i)] = upperHalf;
        }
    }
    if (n1 + n2 > 0) {
        z += 10;
    }
    // Uneven exchanges are balanced with unpaired entries, nearest the middle first. With six
    // entries, pairs 4-5 and 3-6, and 1 and 2 unpaired, entry 4 moves up for 0, the flat 10 is
    // added, and entry 2 moves down for 11: z = 21.
    if (n1 < n2) {
        int e = n2 - n1;
        for (int i = h; i >= 1 && e > 0; --i) {
            if (entryUnpaired(i)) {
                --e;
                z += (h - i) * 11;
                half[static_cast<std::size_t>(i)] = lowerHalf;
            }
        }
    } else {
        int e = n1 - n2;
        for (int i = h + 1; i <= length && e > 0; ++i) {
            if (entryUnpaired(i)) {
                --e;
                z += (i - h) * 10 - 10;
                half[static_cast<std::size_t>(i)] = upperHalf;
            }
        }
    }
    rating.z = z;
}

// The halves of the candidate last rated outside a halves re-search.
void takeHalves(BestPairing& best) {
    const TranspositionScratch& t = scratch();
    best.upper.clear();
    best.lower.clear();
    // Bounded by lz, since half may still hold entries of a longer list.
    for (std::size_t i = 1; i <= t.lz.size(); ++i) {
        (t.half[i] == upperHalf ? best.upper : best.lower).push_back(t.lz[i - 1]);
    }
}

enum class Verdict : std::uint8_t { Take, Discard, ByTransposition };

// The ordered comparison with the best pairing: the first rule that decides. The last rule,
// the transposition cost, is left to the caller: it is worth working out only there and for a
// candidate that is taken.
Verdict compare(const RoundState& state, const Rating& r, bool inHalves) {
    const BestPairing& best = state.best;
    if (r.cost > unacceptableCost) {
        return Verdict::Discard;
    }
    // More pairs win whatever they cost. Below this rule the pair counts are equal, because
    // rateCandidate has dropped candidates with fewer.
    if (r.pairs > best.pairCount() || r.violations < best.violations) {
        return Verdict::Take;
    }
    // In pass 6 an equal number of pairs and violations leaves the earlier pairing in place.
    if (r.violations > best.violations || state.pass == 6) {
        return Verdict::Discard;
    }
    if (r.y != best.y) {
        return r.y > best.y ? Verdict::Discard : Verdict::Take;
    }
    if (r.cost != best.cost) {
        return r.cost > best.cost ? Verdict::Discard : Verdict::Take;
    }
    if (r.x < best.x) {
        return Verdict::Take;
    }
    // From repair level 2 on rateUnpaired leaves severity at 0, so neither it nor the
    // transposition cost is consulted.
    if (state.repairLevel > 1) {
        return Verdict::Discard;
    }
    if (r.severity != best.severity) {
        return r.severity > best.severity ? Verdict::Discard : Verdict::Take;
    }
    if (inHalves) {
        return Verdict::Discard;
    }
    return Verdict::ByTransposition;
}

void take(RoundState& state, const Candidate& c, const PairTest& test, const RatingFrame& frame, const Rating& r) {
    BestPairing& best = state.best;
    best.pairs = c.pairs;
    best.partners = c.partners;
    // Stored as player numbers, while pairs and partners stay in positions.
    best.unpaired.clear();
    for (const int position : r.unpaired()) {
        best.unpaired.push_back(state.playerAt(position));
    }
    best.violations = r.violations;
    best.y = r.y;
    best.cost = r.cost;
    best.x = r.x;
    best.severity = r.severity;
    best.z = r.z;
    best.conflictsAllowed = test.budget().sum();
    // Violations beyond both allowances: 3 with allowances of 1 and 1 leave 1.
    best.excess = std::max(0, r.violations - test.budget().bothWhite - test.budget().bothBlack);
    // A halves re-search does not refresh the scratch, so the halves already in best must stand.
    if (!frame.inHalves) {
        takeHalves(best);
    }
    const int yWeight = c.floaterPairTakenBack ? 1 : 0;
    const int halfSize = frame.searched / 2;
    // Missing pairs raise the rating: 10 searched with 5 pairs and no other cost gives 0, with 4
    // pairs 1. y counts only if a floater pair was taken back.
    state.baseRating = static_cast<float>(r.x) + r.cost + static_cast<float>(r.y * yWeight - r.pairs) +
                       static_cast<float>(halfSize) + static_cast<float>(best.excess);
    state.totalRating = state.baseRating + static_cast<float>(r.severity);
}

void applyStopRule(RoundState& state, const Rating& r, const RatingFrame& frame) {
    // The score loop ends a group's passes after any search that stopped; a halves re-search
    // that stops ends only itself, since nothing comes after it but the commit.
    const bool good = state.totalRating < goodEnough;
    const bool perfectLate = state.repairLevel > 10 && r.pairs == frame.searched / 2;
    // Pass 1 accepts a good total even when z is not 0; later passes outside the halves also want
    // z at 0. Above repair level 10 a full number of pairs is enough.
    if ((state.pass == 1 && good) || perfectLate || (good && (frame.inHalves || r.z == 0))) {
        state.searchStopped = true;
    }
}

}  // namespace

// Forgets all answers. They are kept by position, so they hold only while each position stands for
// the same player. The extra element lets positions count from 1.
void RatingMemo::clear(int positions) {
    positions_ = static_cast<std::size_t>(positions) + 1;
    floaters_.assign(positions_, unknown);
    partnersBelow_.assign(positions_, unknown);
    meetings_.clear();
}

// Adds up the same terms as take, but from the stored best and with the caller's flag, so y may
// weigh differently than when that pairing was taken.
float totalRatingAtEnd(const RoundState& state, bool floaterPairTakenBack, int searched) {
    const BestPairing& b = state.best;
    const int yWeight = floaterPairTakenBack ? 1 : 0;
    const int halfSize = searched / 2;
    return static_cast<float>(b.y * yWeight + b.x) + b.cost + static_cast<float>(b.severity - b.pairCount()) +
           static_cast<float>(halfSize + b.excess);
}

void rateCandidate(RoundState& state, const Candidate& c, const PairTest& test, const RatingFrame& frame) {
    // Reset for every candidate, even one dropped at once: a caller must look at the flag before
    // rating the next.
    state.searchStopped = false;
    const BestPairing& best = state.best;
    Rating r;
    r.pairs = static_cast<int>(c.pairs.size());
    if (r.pairs < best.pairCount() || r.pairs == 0) {
        return;
    }
    // Every position outside the pairs is listed as left over: a candidate whose list would
    // be too long is discarded without walking the group.
    const int leftOver = state.size() - 2 * r.pairs;
    // With 20 positions, one pair leaves 18 over and is dropped; two pairs leave 16 and go on.
    if (leftOver > static_cast<int>(unpairedListLength) || (state.repairLevel >= 1 && leftOver >= 2)) {
        return;
    }
    r.violations =
        static_cast<int>(std::count_if(c.pairs.begin(), c.pairs.end(), [](const Pair& p) { return p.value > 3; }));
    if (r.pairs == best.pairCount() && r.violations > best.violations) {
        return;
    }
    bool overfull = false;
    for (int position = c.open.firstFrom(1, state.size()); position != 0;
         position = c.open.firstFrom(position + 1, state.size())) {
        if (r.listedCount < unpairedListLength) {
            r.listed[r.listedCount++] = position;
        } else {
            overfull = true;
        }
    }
    // A list that is exactly full passes only if it ends on the last position: of 20 positions,
    // one ending at 18 is dropped.
    if (r.listedCount == unpairedListLength && r.listed.back() != state.size()) {
        overfull = true;
    }
    if (state.repairLevel >= 1 && r.listedCount >= 2) {
        return;
    }
    if (overfull) {
        return;
    }
    rateUnpaired(state, *frame.memo, r);
    r.x = floaterLeftOver(state, c);
    // In larger groups y stays 0: with 7 rounds, from 15 positions on.
    if (state.size() <= 2 * state.rounds) {
        r.y = passedOver(state, *frame.memo, c);
    }
    // At equal pairs a higher cost loses here, before compare can weigh violations or y.
    if (r.pairs == best.pairCount() && r.cost > best.cost) {
        return;
    }
    const Verdict verdict = compare(state, r, frame.inHalves);
    if (verdict == Verdict::Discard) {
        return;
    }
    if (frame.inHalves) {
        // Carries the stored value over, so that take leaves best.z unchanged.
        r.z = best.z;
    } else {
        rateTransposition(state, c, r);
    }
    // A tie down to the last rule replaces the best only in the first attempt and only with a
    // smaller z.
    if (verdict == Verdict::ByTransposition && !(state.attempt == 1 && r.z < best.z)) {
        return;
    }
    take(state, c, test, frame, r);
    applyStopRule(state, r, frame);
}

void askWhetherToStop(RoundState& state, PairTest& test) {
    if (test.count() < state.inputs.pairTestBudget || state.promptSuppressed(state.size())) {
        return;
    }
    if (state.progress != nullptr) {
        state.progress->settle();  // the question stands beside the count it is asked at
    }
    const BestPairing& best = state.best;
    // With nobody to ask, a used-up budget stops the search.
    const bool stop = state.question == nullptr ||
                      state.question->stopSearching({best.violations, best.pairCount(), best.conflictsAllowed});
    if (!stop) {
        // Going on grants a whole new budget before the next question.
        test.clearCount();
        return;
    }
    state.searchStopped = true;
    // Tells this stop apart from one made by applyStopRule, which sets only searchStopped.
    state.promptStopped = true;
}

}  // namespace swiss::engines::topdown
