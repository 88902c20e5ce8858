/*
 * Loads the club names in record order and finds them by code, code 1 being element 0.
 */
#include "store/records/club_names.hpp"

#include "store/records/slot.hpp"

namespace swiss {

ClubNames ClubNames::read(const Slot& slot, int clubCount) {
    const RecordFile file = readCountedFile(slot, clubNamesFile, clubCount, "club names");
    ClubNames clubs;
    for (int club = 1; club <= clubCount; ++club) {
        clubs.names_.push_back(file.record(club));
    }
    return clubs;
}

const std::string* ClubNames::find(long code) const {
    if (code < 1 || code > static_cast<long>(names_.size())) {
        return nullptr;
    }
    // Points into `names_`, so it must not be used after this object is gone.
    return &names_[static_cast<std::size_t>(code - 1)];
}

}  // namespace swiss
