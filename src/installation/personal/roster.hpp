#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"
#include "store/records/slot.hpp"

namespace swiss::installation {

inline constexpr std::size_t nameWidth = namesFile.length;
inline constexpr std::size_t clubNameWidth = clubNamesFile.length;

// The title as the master file codes it: its magnitude is the title (1 none), and a woman
// has the negative of it, or 0 without a title.
struct Title {
    int title = 1;
    bool woman = false;

    static constexpr int none = 1;
    static Title decode(int code);
    [[nodiscard]] int code() const;
};

// One player as the director sees him; an empty text is a field that holds nothing.
struct PlayerEntry {
    std::string name;
    int titleCode = Title::none;
    int fideRating = 0;
    int nationalRating = 0;
    int club = 0;  // 0 none, else 1..club count
    std::string federation;
    std::string fideId;
    std::string nationalId;
    std::string birthDate;  // DDMMYY

    bool operator==(const PlayerEntry&) const = default;
};

// Every file that a player's entry touches, held in memory so that each saved player (or
// club, or setting) reaches the disk as one commit.
class Roster {
public:
    // Error 53 or 62 when a column file of the N players is missing or short.
    static Roster read(Slot slot);

    [[nodiscard]] int players() const { return control_.playerCount; }
    [[nodiscard]] int clubs() const { return static_cast<int>(clubNames_.size()); }
    [[nodiscard]] const ControlRecord& control() const { return control_; }
    [[nodiscard]] ControlRecord& control() { return control_; }

    [[nodiscard]] PlayerEntry player(int number) const;
    // Number N+1 adds a player: every record of his is written, stale ones included, and
    // he starts with an empty history, taking part.
    void setPlayer(int number, const PlayerEntry& entry);

    [[nodiscard]] const std::string& clubName(int club) const;
    // The club of that name, letter case and surrounding blanks aside.
    [[nodiscard]] std::optional<int> clubNamed(std::string_view name) const;
    int addClub(std::string_view name);
    void renameClub(int club, std::string_view name);

    // Writes what changed since the last save, with the control record's counts, as one
    // commit; the rebuild mark goes with it when a history or a rating the derived values
    // read has changed.
    void save();
    // Whether a player was saved in this run, so that the derived values must follow.
    [[nodiscard]] bool playersSaved() const { return playersSaved_; }

private:
    explicit Roster(Slot slot) : slot_(slot) {}
    void writeCounters();

    Slot slot_;
    ControlRecord control_;
    RecordFile names_{namesFile.length, namesFile.filler};
    RecordFile titles_{titlesFile.length, titlesFile.filler};
    RecordFile ratings_{ratingsFile.length, ratingsFile.filler};
    RecordFile nationalIds_{nationalIdsFile.length, nationalIdsFile.filler};
    RecordFile federations_{federationsFile.length, federationsFile.filler};
    RecordFile fideIds_{internationalIdsFile.length, internationalIdsFile.filler};
    RecordFile birthDates_{birthDatesFile.length, birthDatesFile.filler};
    RecordFile histories_{historiesFile.length, historiesFile.filler};
    std::vector<long> clubCodes_;
    std::vector<long> status_;
    std::vector<long> nationalRatings_;
    std::vector<std::string> clubNames_;
    bool playersChanged_ = false;
    bool historiesChanged_ = false;
    bool clubsChanged_ = false;
    bool rebuildDue_ = false;
    bool playersSaved_ = false;
};

}  // namespace swiss::installation
