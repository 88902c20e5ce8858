#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/platform/files.hpp"

namespace swiss {

inline constexpr int slotCount = 5;

// ".TN1" to ".TN5": the ending of every file of a tournament slot.
std::string slotExtension(int slot);

// SLOTSEL.TNX: how many slots are in use and which one is active.
struct SlotSelection {
    int slotsInUse = 1;
    int activeSlot = 1;
};

inline constexpr std::string_view slotSelectionFile = "SLOTSEL.TNX";

SlotSelection parseSlotSelection(std::string_view content);
// One line: the two numbers in number text form, the second in print zone 2 (column 15).
std::string formatSlotSelection(const SlotSelection& selection);
// Run-time error 53 when the file is missing, 13 when it is damaged or names no slot 1..5.
SlotSelection readSlotSelection(const Directory& directory);

// One tournament slot: its files are their base names with the slot's extension.
class Slot {
public:
    Slot(Directory& directory, int number) : directory_(&directory), number_(number) {}

    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] std::string extension() const { return slotExtension(number_); }
    [[nodiscard]] std::string fileName(std::string_view base) const { return std::string(base) + extension(); }

    [[nodiscard]] bool has(std::string_view base) const { return directory_->exists(fileName(base)); }
    [[nodiscard]] std::optional<std::string> read(std::string_view base) const {
        return directory_->read(fileName(base));
    }
    // Run-time error 53, naming the file, when it is missing.
    [[nodiscard]] std::string readExisting(std::string_view base) const {
        return directory_->readExisting(fileName(base));
    }
    void replace(std::string_view base, std::string_view content) { directory_->replace(fileName(base), content); }

    [[nodiscard]] Directory& directory() const { return *directory_; }

private:
    Directory* directory_;
    int number_;
};

}  // namespace swiss
