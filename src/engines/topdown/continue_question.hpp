#pragma once

#include "engines/topdown/topdown.hpp"
#include "store/dialogue/desk.hpp"

namespace swiss::engines::topdown {

// The question on the bottom rows of the director's screen.
class ScreenQuestion final : public ContinueQuestion {
public:
    explicit ScreenQuestion(Desk& desk) : desk_(desk) {}
    bool stopSearching(const SearchSummary& best) override;

private:
    Desk& desk_;
};

}  // namespace swiss::engines::topdown
