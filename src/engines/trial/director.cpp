/*
 * Acts as a tournament director by building key scripts and running the suite's programs on them.
 * The key builders return text and start nothing; type() runs a chain on such text and then reads
 * the folder afresh. Several builders look at the slot to choose their keys, so a script must be
 * built only after the one before it has been run.
 */
#include "engines/trial/director.hpp"

#include <algorithm>
#include <stdexcept>

#include "engines/trial/trial_tournament.hpp"
#include "store/records/player_files.hpp"
#include "store/records/result_keys.hpp"

namespace swiss::engines::trial {
namespace {

constexpr int lowestRating = 1000;
constexpr int ratingSpread = 1700;

// A line of the keyboard.
std::string line(std::string_view typed) {
    return std::string(typed) + "\n";
}

}  // namespace

// The order of the draws is part of the result: one for being unrated, one for the rating if there
// is one, one for the club if there are clubs. Adding or moving a draw changes the entrants that
// follow for the same seed.
std::vector<Entrant> seededEntrants(int count, std::uint64_t seed, int clubs) {
    SeededRandom random(seed);
    std::vector<Entrant> entrants;
    for (int p = 1; p <= count; ++p) {
        Entrant entrant;
        entrant.name = "Player " + std::to_string(1000 + p);
        // Ratings run from 1000 to 2699; 0 stands for unrated.
        entrant.rating = random.below(10) == 0 ? 0 : lowestRating + random.below(ratingSpread);
        // The draw includes 0 for no club, so with 4 clubs about one player in five has none.
        const int club = clubs > 0 ? random.below(clubs + 1) : 0;
        entrant.club = club == 0 ? std::string() : "Club " + std::to_string(club);
        entrants.push_back(entrant);
    }
    return entrants;
}

Director::Director(std::filesystem::path programs, std::filesystem::path folder)
    : programs_(std::move(programs)), folder_(std::move(folder)) {
    // Whatever the folder held is deleted, so it must be one that may be wiped.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // This first run also fills directory_, which slot() dereferences without a test.
    if (type("", "SETUP").status != 0) {
        throw std::runtime_error("the set-up failed in " + folder_.string());
    }
}

ControlRecord Director::control() {
    return readControlRecord(slot());
}

SuiteRun Director::type(std::string_view typed, std::string_view program) {
    SuiteRun run = runSuite(programs_, folder_, program, typed, secondsAllowed_, launcher_);
    // Renewed whatever the run's status, so a failed chain's files can be looked at too.
    directory_.emplace(folder_);
    return run;
}

// Name, title, woman, FIDE rating, national rating, club (and yes to a new club), then
// Enter through federation, FIDE identifier, national identifier and date of birth.
std::string Director::newPlayerKeys(const std::vector<Entrant>& entrants) {
    std::string keys = line("1");
    for (const Entrant& entrant : entrants) {
        const std::string rating = entrant.rating == 0 ? std::string() : std::to_string(entrant.rating);
        keys += line(entrant.name) + line("") + line("") + line(rating) + line(rating) + line(entrant.club);
        // The insertion succeeds only for a name not seen before, so the yes is typed once per
        // club. The club is remembered when the keys are built, so keys that are built but never
        // typed would leave later scripts without that yes.
        if (!entrant.club.empty() && clubs_.insert(entrant.club).second) {
            keys += line("Y");
        }
        keys += line("") + line("") + line("") + line("");
    }
    return keys + line("");
}

std::string Director::enterPlayersKeys(const std::vector<Entrant>& entrants, int plannedRounds) {
    std::string keys = control().playerCount == 0 ? line("1") : line("9") + line("1");
    keys += newPlayerKeys(entrants);
    if (plannedRounds > 0) {
        keys += line("5") + line(std::to_string(plannedRounds));
    }
    return keys + line("0");
}

std::string Director::pairKeys(DialogueSystem system, int clubRuleBoard) {
    const bool first = control().postedRounds == 0;
    std::string keys = line("1") + line(std::string(1, static_cast<char>(system))) +
                       line(clubRuleBoard > 0 ? std::to_string(clubRuleBoard) : "") + line(first ? "W" : "Y");
    if (system == DialogueSystem::TopDown) {
        for (int k = 0; k < 20; ++k) {
            keys += line("Y");
        }
    }
    return keys;
}

std::string Director::resultKeys(SeededRandom& random, const std::vector<int>& open) {
    const ControlRecord record = control();
    const ResultKeys keys = readResultKeys(slot());
    const std::vector<long> ratings = readColumn(slot(), Column::NationalRating, record.playerCount);
    // Player numbers start at 1 and the column at 0, so player 1 is at index 0.
    const auto rating = [&](int player) { return static_cast<int>(ratings[static_cast<std::size_t>(player - 1)]); };
    std::string typed = line("2");
    const std::vector<BoardRecord> paired = boards(pairsFile, record.postedRounds + 1);
    for (std::size_t k = 0; k < paired.size(); ++k) {
        const BoardRecord& board = paired[k];
        // A bye gets no result line but keeps its place in the count, since the board number comes
        // from k.
        if (board.black == 0 || board.white == 0) {
            continue;
        }
        const int number = static_cast<int>(k) + 1;
        ResultKey key = ResultKey::StillOpen;
        // drawnResult is not called for an open board, so whatever it would take from the
        // generator is left for the boards after it.
        if (std::find(open.begin(), open.end(), number) == open.end()) {
            const char white = drawnResult(random, rating(board.white), rating(board.black));
            // Any answer other than '+' and '=' counts as a win for Black.
            key = white == '+' ? ResultKey::WhiteWins : white == '=' ? ResultKey::Draw : ResultKey::BlackWins;
        }
        typed += line(std::to_string(number) + " " + keys[key]);
    }
    return typed + line("Q");
}

std::string Director::enters(int count) {
    std::string keys;
    keys.resize(static_cast<std::size_t>(count), '\n');
    return keys;
}

std::string Director::statusKeys(const std::vector<int>& withdraw, const std::vector<int>& reinstate) {
    std::string keys = line("5");
    for (const int player : withdraw) {
        keys += line(std::to_string(player)) + line("R");
    }
    for (const int player : reinstate) {
        keys += line(std::to_string(player)) + line("T");
    }
    return keys + line("0");
}

std::vector<BoardRecord> Director::boards(const RecordLayout& file, int round) {
    return readBoards(slot(), file, control(), round);
}

}  // namespace swiss::engines::trial
