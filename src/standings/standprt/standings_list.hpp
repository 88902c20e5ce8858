#pragma once

#include <string>
#include <vector>

#include "standings/listing/labels.hpp"
#include "standings/listing/ranks.hpp"
#include "standings/listing/round_line.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/records/club_names.hpp"
#include "store/records/control_record.hpp"
#include "store/records/record_file.hpp"

namespace swiss::standings {

enum class ListKind { EveryRound = 1, Short = 2 };
enum class ListDevice { Screen, File, Printer };
enum class ListTitle { Interim = 1, Final = 2 };

// The formats of a line's figures on one device.
struct LineFigures;

// What the list shows, read once at its start. The columns hold players 1..N at 0..N-1.
struct ListSources {
    int postedRounds = 0;
    ListedOrder order;
    std::vector<StandingsRecord> ranking;  // ranks 1..N
    std::vector<long> points;
    std::vector<long> status;
    std::vector<long> pendingGames;
    std::vector<long> clubCodes;
    ClubNames clubs;
    RecordFile names;
    RecordFile titleCodes;
    std::vector<GameHistory> histories;
};

ListSources readListSources(const Slot& slot, const ControlRecord& control);

// The lines of the standings list on each device: its title, its headings and each rank's
// lines. Every line starts with the rank, name, title and a club field of fixed width, so
// that the figures stand under their headings whether a player has a club or not. Printer
// lines carry their control codes.
class StandingsList {
public:
    StandingsList(const ScreenTexts& texts, ListSources sources);

    [[nodiscard]] int players() const { return static_cast<int>(sources_.ranking.size()); }

    // The list title with the round: "Standings after round 5".
    [[nodiscard]] std::string titleWithRound(ListTitle title) const;
    // The heading over the screen's and the file's columns.
    [[nodiscard]] std::string columnHeading(ListKind kind) const;
    // Everything of a printed page between the title lines and the first rank.
    [[nodiscard]] std::vector<std::string> printedHeader(ListKind kind, ListTitle title, int page) const;
    [[nodiscard]] std::vector<std::string> lines(ListDevice device, ListKind kind, int rank) const;
    // The printed lines of every rank: the list with every round puts the rounds on a line of
    // their own from round 10 on.
    [[nodiscard]] int printedLinesPerRank(ListKind kind) const;
    // Players on one screen page.
    [[nodiscard]] int screenWindow(ListKind kind) const;

private:
    struct Shown {
        double value;
        double second;
    };

    [[nodiscard]] std::string afterRound() const;
    [[nodiscard]] std::string pageLine(ListTitle title, int page) const;
    [[nodiscard]] std::vector<std::string> printedHeadings(ListKind kind) const;
    [[nodiscard]] std::string labels(std::string_view gap) const;
    [[nodiscard]] std::string common(int rank) const;
    [[nodiscard]] Shown shown(const StandingsRecord& record) const;
    [[nodiscard]] std::string figures(const LineFigures& formats, int rank) const;
    [[nodiscard]] std::string rounds(int rank) const;
    [[nodiscard]] std::vector<std::string> screenLines(ListKind kind, const LineFigures& formats, int rank) const;
    [[nodiscard]] std::vector<std::string> printedLines(ListKind kind, int rank) const;
    [[nodiscard]] std::size_t indexOf(int rank) const;

    const ScreenTexts& texts_;
    ListSources sources_;
    RankTable ranks_;
    TitleAbbreviations abbreviations_;
    ColourLetters letters_;
    std::string valueLabel_;
    std::string secondLabel_;
};

}  // namespace swiss::standings
