#pragma once

#include <string>
#include <vector>

#include "engines/seeker/seeker.hpp"
#include "store/platform/printer.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::engines {

// The score group listing: before each search, the group's white side and black side, each
// with its floaters and its seekers, one player a line.
class GroupListing final : public seeker::GroupObserver {
public:
    // `names` by player number, element 0 unused, as NAMEN holds them.
    GroupListing(Printer& printer, const ScreenTexts& texts, std::vector<std::string> names)
        : printer_(printer), list_(printer), texts_(texts), names_(std::move(names)) {}

    void beforeSearch(const seeker::GroupView& view) override;
    // The closing form feed.
    void finish();

private:
    void heading(const seeker::GroupView& view);
    void sideHeading(TextId side, TextId average);
    void floaterBlock(const seeker::GroupView& view, int first, int last);
    void seekerBlock(const seeker::GroupView& view, int first, int last);
    [[nodiscard]] std::string playerStart(const seeker::GroupView& view, int position) const;
    [[nodiscard]] std::string scoreField(const seeker::GroupView& view, int position) const;
    [[nodiscard]] std::string cutText(TextId id) const;
    void print(const std::string& line);

    Printer& printer_;
    // The groups are printed line by line as the search reaches them, all one list.
    PrintedList list_;
    const ScreenTexts& texts_;
    std::vector<std::string> names_;
};

}  // namespace swiss::engines
