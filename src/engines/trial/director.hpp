#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engines/trial/seeded_random.hpp"
#include "engines/trial/suite_run.hpp"
#include "store/platform/files.hpp"
#include "store/records/board_files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/slot.hpp"

namespace swiss::engines::trial {

// A player as the director types him in: a rating for both rating fields, and a club by
// name (empty: none).
struct Entrant {
    std::string name;
    int rating = 0;
    std::string club;
};

// `count` players from a seed, from `clubs` clubs (0: no clubs), about one in ten unrated.
std::vector<Entrant> seededEntrants(int count, std::uint64_t seed, int clubs);

// The pairing systems as the pairing dialogue numbers them.
enum class DialogueSystem : char { Median = '1', TopDown = '2', ColourSeeker = '3' };

// A director at the keyboard of a tournament folder: what he types to reach each task from
// the main menu, and the files of the active slot that tell how it went. Everything goes
// through the real programs; the lines typed end each chain when they run out.
class Director {
public:
    // Creates the folder afresh and sets it up as the suite's own set-up does.
    Director(std::filesystem::path programs, std::filesystem::path folder);

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
    [[nodiscard]] const std::filesystem::path& programs() const { return programs_; }
    // The active slot as the last program left it.
    [[nodiscard]] Slot slot() { return {*directory_, 1}; }
    [[nodiscard]] ControlRecord control();

    // Every later chain still running after this many seconds is ended (0: no limit).
    void limitEachRun(unsigned seconds) { secondsAllowed_ = seconds; }
    // Every later chain is started through this launcher (see `runSuite`).
    void startThrough(std::filesystem::path launcher) { launcher_ = std::move(launcher); }
    // Starts a program of the suite (MAINDESK, unless named) with these lines typed.
    SuiteRun type(std::string_view typed, std::string_view program = "MAINDESK");

    // The keys, from the players' menu on, that enter these players and go back to it.
    std::string newPlayerKeys(const std::vector<Entrant>& entrants);
    // From the main menu: enter the players (the start screen offers it at once; later
    // through the administration menu), optionally set the planned rounds, back.
    std::string enterPlayersKeys(const std::vector<Entrant>& entrants, int plannedRounds = 0);
    // From the main menu: pair the next round under a system, the club rule from this board
    // on (0: off), the top seed White in round 1, relaxed colour rules later. A few extra yes answers take the
    // top-down search's pairing when it asks; the main menu reads any left over as a redraw.
    std::string pairKeys(DialogueSystem system, int clubRuleBoard = 0);
    // From the main menu: a result for every open board of the round being played, drawn
    // from the seed by the rating difference, then back; `open` boards get the key for a
    // game still open instead.
    std::string resultKeys(SeededRandom& random, const std::vector<int>& open = {});
    static std::string postKeys() { return "4\n"; }
    // Enter pressed `count` times: the answers that keep what a dialogue shows, and at the
    // main menu as many redraws, so a dialogue of a few questions more or less is passed.
    static std::string enters(int count);
    // From the main menu: these players withdraw, those play again, back.
    static std::string statusKeys(const std::vector<int>& withdraw, const std::vector<int>& reinstate);

    // The boards of a round in PAIRS or SCORES.
    std::vector<BoardRecord> boards(const RecordLayout& file, int round);

private:
    std::filesystem::path programs_;
    std::filesystem::path folder_;
    std::optional<Directory> directory_;  // read afresh after every run: it knows the names on disk
    std::set<std::string> clubs_;         // the clubs typed in so far
    unsigned secondsAllowed_ = 0;
    std::filesystem::path launcher_;
};

}  // namespace swiss::engines::trial
