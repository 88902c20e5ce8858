/*
 * Finds a maximum matching by pairing greedily and then searching breadth first from each vertex
 * still single; flipping a path that is found adds one pair. During a search, parent_ holds the
 * tree links, base_ the blossom a vertex belongs to, and outer_ the vertices at even distance, all
 * reset when the next search starts. The first drop or keepApart builds bit rows beside the
 * neighbour lists, and from then on the rows are walked instead. mate_ and size_ last between
 * calls and must change together.
 */
#include "engines/frame/maximum_matching.hpp"

#include <algorithm>
#include <bit>

namespace swiss::engines {
namespace {

template <class T>
T& at(std::vector<T>& values, int index) {
    return values[static_cast<std::size_t>(index)];
}

}  // namespace

// The word count rounds up: 64 vertices take one word, 65 take two. All vertices start present and
// none is kept apart.
MaximumMatching::MaximumMatching(int vertices)
    : vertices_(vertices),
      words_((vertices + wordBits - 1) / wordBits),
      neighbours_(static_cast<std::size_t>(vertices)),
      mate_(static_cast<std::size_t>(vertices), unmatched),
      parent_(static_cast<std::size_t>(vertices), unmatched),
      base_(static_cast<std::size_t>(vertices)),
      outer_(static_cast<std::size_t>(vertices), 0),
      inBlossom_(static_cast<std::size_t>(vertices), 0),
      seen_(static_cast<std::size_t>(vertices), 0),
      present_(static_cast<std::size_t>(words_), 0),
      apart_(static_cast<std::size_t>(words_), 0) {
    for (int v = 0; v < vertices; ++v) {
        setBit(present_, v, true);
    }
}

void MaximumMatching::setBit(std::vector<Word>& bits, int v, bool on) {
    const Word bit = Word{1} << static_cast<unsigned>(v % wordBits);
    Word& word = bits[static_cast<std::size_t>(v / wordBits)];
    word = on ? (word | bit) : (word & ~bit);
}

// The apart_ mask applies only when v itself is marked, since an unmarked vertex may still join a
// marked one. The rows must have been built.
MaximumMatching::Word MaximumMatching::joinableWord(int v, int word) const {
    const auto w = static_cast<std::size_t>(word);
    Word bits = adjacency_[static_cast<std::size_t>(v) * static_cast<std::size_t>(words_) + w] & present_[w];
    return keptApart(v) ? bits & ~apart_[w] : bits;
}

// An empty adjacency_ is the sign that no rows exist yet. They are filled once from the lists, and
// addEdge keeps them up to date afterwards.
void MaximumMatching::buildRows() {
    if (!adjacency_.empty() || vertices_ == 0) {
        return;
    }
    adjacency_.assign(static_cast<std::size_t>(vertices_) * static_cast<std::size_t>(words_), 0);
    for (int v = 0; v < vertices_; ++v) {
        for (const int u : at(neighbours_, v)) {
            setRowBit(v, u);
        }
    }
}

void MaximumMatching::setRowBit(int v, int u) {
    adjacency_[static_cast<std::size_t>(v) * static_cast<std::size_t>(words_) +
               static_cast<std::size_t>(u / wordBits)] |= Word{1} << static_cast<unsigned>(u % wordBits);
}

// Calls visit for the permitted neighbours until it returns false. The lists give them in the
// order added, the rows in ascending order, so the greedy pairs can differ between the two forms.
template <class Visit>
void MaximumMatching::forEachJoinable(int v, Visit visit) const {
    if (adjacency_.empty()) {
        for (const int u : neighbours_[static_cast<std::size_t>(v)]) {
            if (present(u) && !(keptApart(v) && keptApart(u)) && !visit(u)) {
                return;
            }
        }
        return;
    }
    for (int word = 0; word < words_; ++word) {
        // Clearing the lowest set bit moves on to the next neighbour: in word 1, bits 2 and 4 give
        // vertices 66 and then 68.
        for (Word bits = joinableWord(v, word); bits != 0; bits &= bits - 1) {
            if (!visit(word * wordBits + std::countr_zero(bits))) {
                return;
            }
        }
    }
}

void MaximumMatching::addEdge(int a, int b) {
    if (a == b) {
        return;
    }
    at(neighbours_, a).push_back(b);
    at(neighbours_, b).push_back(a);
    if (!adjacency_.empty()) {
        setRowBit(a, b);
        setRowBit(b, a);
    }
}

// A pair that cannot stand is passed over silently. Whether an edge joins the two is not checked
// here; that is up to the caller.
void MaximumMatching::seed(int a, int b) {
    if (a == b || mate(a) != unmatched || mate(b) != unmatched || !present(a) || !present(b) ||
        (keptApart(a) && keptApart(b))) {
        return;
    }
    at(mate_, a) = b;
    at(mate_, b) = a;
    ++size_;
}

void MaximumMatching::drop(int v) {
    buildRows();
    if (!present(v)) {
        return;
    }
    // The partner stays in the graph as a single vertex, so the matching may be below its maximum
    // until the next solve.
    if (mate(v) != unmatched) {
        at(mate_, mate(v)) = unmatched;
        at(mate_, v) = unmatched;
        --size_;
    }
    setBit(present_, v, false);
    ++dropped_;
}

void MaximumMatching::restore(int v) {
    if (present(v)) {
        return;
    }
    setBit(present_, v, true);
    --dropped_;
}

void MaximumMatching::keepApart(int v, bool apart) {
    buildRows();
    setBit(apart_, v, apart);
    const int m = mate(v);
    // Lifting a mark leaves the matching alone, though a larger one may then exist.
    if (apart && m != unmatched && keptApart(m)) {
        at(mate_, m) = unmatched;
        at(mate_, v) = unmatched;
        --size_;
    }
}

// The greedy pass does not look at enough, so the result can be larger than it.
int MaximumMatching::solve(int enough) {
    matchGreedily();
    // A vertex without an augmenting path now never gets one later, so one round suffices.
    for (int v = 0; v < vertices() && size_ < enough; ++v) {
        if (mate(v) == unmatched && present(v)) {
            const int end = searchFrom(v);
            if (end != unmatched) {
                augment(end);
                ++size_;
            }
        }
    }
    return size_;
}

// Needs a maximum matching. After a solve that stopped early, a search could end on an augmenting
// path before it had marked all it can reach.
std::vector<bool> MaximumMatching::missable() {
    std::vector<bool> missed(static_cast<std::size_t>(vertices()), false);
    for (int v = 0; v < vertices(); ++v) {
        if (mate(v) != unmatched || !present(v)) {
            continue;
        }
        // The matching is maximum, so the search finds no path; what it reaches at an even
        // distance can be left over instead of the root.
        (void)searchFrom(v);
        for (std::size_t i = 0; i < missed.size(); ++i) {
            missed[i] = missed[i] || outer_[i] != 0;
        }
    }
    return missed;
}

void MaximumMatching::matchGreedily() {
    for (int v = 0; v < vertices(); ++v) {
        if (mate(v) != unmatched || !present(v)) {
            continue;
        }
        forEachJoinable(v, [&](int u) {
            if (mate(u) != unmatched) {
                return true;
            }
            at(mate_, v) = u;
            at(mate_, u) = v;
            ++size_;
            return false;
        });
    }
}

int MaximumMatching::searchFrom(int root) {
    std::fill(parent_.begin(), parent_.end(), unmatched);
    std::fill(outer_.begin(), outer_.end(), 0);
    for (std::size_t i = 0; i < base_.size(); ++i) {
        base_[i] = static_cast<int>(i);
    }
    queue_.assign(1, root);
    head_ = 0;
    at(outer_, root) = 1;
    int end = unmatched;
    while (head_ < queue_.size() && end == unmatched) {
        const int v = queue_[head_++];
        forEachJoinable(v, [&](int u) {
            // Both ends in one blossom add nothing new, and the matched edge only leads back along
            // the tree.
            if (at(base_, v) == at(base_, u) || mate(v) == u) {
                return true;
            }
            // A parent link on the mate means that the tree came to u over its matched edge, or
            // that a blossom took it in, so u lies at even distance. An edge between two such
            // vertices closes an odd cycle.
            const bool uIsOuter = u == root || (mate(u) != unmatched && at(parent_, mate(u)) != unmatched);
            if (uIsOuter) {
                shrinkBlossom(v, u);
            } else if (at(parent_, u) == unmatched) {
                at(parent_, u) = v;
                if (mate(u) == unmatched) {
                    end = u;
                    return false;
                }
                at(outer_, mate(u)) = 1;
                queue_.push_back(mate(u));
            }
            return true;
        });
    }
    return end;
}

// Example: root 0, the pair 1-2, and edges 0-1 and 0-2. Reaching 2 from 0 closes the triangle; the
// base is 0, vertices 1 and 2 take it over, and 1 becomes outer.
void MaximumMatching::shrinkBlossom(int v, int u) {
    const int blossomBase = commonBase(v, u);
    std::fill(inBlossom_.begin(), inBlossom_.end(), 0);
    markPath(v, blossomBase, u);
    markPath(u, blossomBase, v);
    for (std::size_t i = 0; i < base_.size(); ++i) {
        if (at(inBlossom_, base_[i]) != 0) {
            base_[i] = blossomBase;
            // A vertex at odd distance can now be reached the other way round the cycle at even
            // distance. Without queueing it, paths that leave through it would be missed.
            if (outer_[i] == 0) {
                outer_[i] = 1;
                queue_.push_back(static_cast<int>(i));
            }
        }
    }
}

// Walks from v down to the blossom's base, turning the tree's parent links so that the
// path can later be followed through the blossom either way round.
void MaximumMatching::markPath(int v, int blossomBase, int child) {
    while (at(base_, v) != blossomBase) {
        at(inBlossom_, at(base_, v)) = 1;
        at(inBlossom_, at(base_, mate(v))) = 1;
        at(parent_, v) = child;
        child = mate(v);
        v = at(parent_, mate(v));
    }
}

// Marks the bases from a up to the root, then climbs from b to the first marked one. Both must be
// outer vertices of the same tree, so the climbs meet at the root at the latest. Raising stamp_
// makes older marks void without clearing seen_.
int MaximumMatching::commonBase(int a, int b) {
    ++stamp_;
    for (;;) {
        a = at(base_, a);
        at(seen_, a) = stamp_;
        if (mate(a) == unmatched) {
            break;
        }
        a = at(parent_, mate(a));
    }
    for (;;) {
        b = at(base_, b);
        if (at(seen_, b) == stamp_) {
            return b;
        }
        b = at(parent_, mate(b));
    }
}

void MaximumMatching::augment(int end) {
    int v = end;
    while (v != unmatched) {
        const int previous = at(parent_, v);
        // The old mate must be read before it is overwritten, as the path goes on from there. With
        // the pair 1-2 and the path 3, 1, 2, 0, the pairs become 3-1 and 2-0.
        const int next = mate(previous);
        at(mate_, v) = previous;
        at(mate_, previous) = v;
        v = next;
    }
}

}  // namespace swiss::engines
