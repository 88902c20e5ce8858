/*
 * Converts the control record between its 41 numbered lines and typed fields, and unpacks the
 * decimal codes that two of those fields hold. Reading and writing go through the same field
 * visitor, so both directions agree on the line order. Reading also checks the counts before the
 * record reaches a caller, while writing checks only that each value fits 16 bits.
 */
#include "store/records/control_record.hpp"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "store/platform/run_time_error.hpp"
#include "store/records/sequential.hpp"
#include "store/records/slot.hpp"

namespace swiss {

// Undoes `code()` by peeling off decimal digits: 1210 leaves 210, which gives spare 2,
// pendingWhite 1 and pendingBlack 0.
RuleDigits RuleDigits::decode(int code) {
    const int x = code - 1000;
    RuleDigits digits;
    digits.spare = x / 100;
    digits.pendingWhite = (x - 100 * digits.spare) / 10;
    digits.pendingBlack = x - 100 * digits.spare - 10 * digits.pendingWhite;
    return digits;
}

// The second code takes two digits and the third whatever lies above them: 12083 gives primary 3,
// second 8, third 12. Only the primary drops the sign, so a negative code can leave negative
// further codes, which `asComputed` turns into 1.
TieBreakOrder TieBreakOrder::decode(int code) {
    return {std::abs(code) % 10, (code % 1000) / 10, code / 1000};
}

TieBreakOrder TieBreakOrder::asComputed() const {
    const auto codeOrFirst = [](int c) { return c >= none && c <= lastCode ? c : 1; };
    TieBreakOrder computed{primary >= 1 && primary <= lastPrimary ? primary : 1, codeOrFirst(second),
                           codeOrFirst(third)};
    // Tested on the corrected primary, not the stored one: a stored 9 has already become 1 and
    // keeps its further codes, while 7 or 8 loses them.
    if (computed.primaryRanksAlone()) {
        computed.second = none;
        computed.third = none;
    }
    return computed;
}

// Stricter than `boardsOf`, which answers 0 for a round outside 1..17: a write there has no
// element to go to, so it throws.
void ControlRecord::setBoards(int round, int count) {
    if (round < 1 || round > maxRounds) {
        throw RunTimeError(ErrorCode::SubscriptOutOfRange, std::string(controlRecordBase),
                           "round " + std::to_string(round) + " is beyond the last round");
    }
    boards[static_cast<std::size_t>(round - 1)] = count;
}

namespace {

// The one place that knows which line of STEUER holds which field; `visit` gets the line
// index and the field.
template <typename Record, typename Visit>
void eachField(Record& r, Visit visit) {
    visit(0, r.phase);
    for (std::size_t round = 1; round <= maxRounds; ++round) {
        visit(round, r.boards[round - 1]);
    }
    visit(18, r.clubCount);
    visit(19, r.handOver);
    visit(20, r.reserved20);
    visit(21, r.playerCount);
    visit(22, r.activePlayers);
    visit(23, r.postedRounds);
    visit(24, r.pendingEntries);
    visit(25, r.ruleDigits);
    visit(26, r.byeColour);
    visit(27, r.settingsCode);
    visit(28, r.pairingSystem);
    visit(29, r.plannedRounds);
    visit(30, r.tieBreaks);
    visit(31, r.reserved31);
    visit(32, r.outputDevice);
    visit(33, r.correctionFlag);
    visit(34, r.promptInterval);
    visit(35, r.reserved35);
    visit(36, r.reserved36);
    visit(37, r.reserved37);
    visit(38, r.clubRuleBoard);
    visit(39, r.relaxation);
    visit(40, r.reserved40);
}

}  // namespace

namespace {

// The counts size and index every table of the tournament: one outside what the files can
// hold is damage, told by the file, and not a table of minus one players.
void checkCounts(const ControlRecord& record, const std::string& file) {
    const auto within = [&](int value, int low, int high, std::string_view what) {
        if (value < low || value > high) {
            failOnFile(ErrorCode::DamagedValue, file,
                       std::string(what) + " " + std::to_string(value) + " is out of range");
        }
    };
    // Covers all 17 rounds, including those not yet played, whose count may be 0.
    for (const int boards : record.boards) {
        within(boards, 0, maxPlayers, "board count");
    }
    within(record.playerCount, 0, maxPlayers, "player count");
    within(record.activePlayers, 0, maxPlayers, "active player count");
    within(record.postedRounds, 0, maxRounds, "posted rounds");
    within(record.clubCount, 0, std::numeric_limits<std::int16_t>::max(), "club count");
    within(record.pendingEntries, 0, std::numeric_limits<std::int16_t>::max(), "pending entry count");
}

}  // namespace

ControlRecord parseControlRecord(std::string_view content, const std::string& file) {
    const auto values = readNumbers(content, file, ControlRecord::fieldCount);
    ControlRecord record;
    eachField(record, [&](std::size_t line, auto& field) {
        // The cast follows each field's own type, so one lambda serves integers and enums. An enum
        // field can therefore hold a number without an enumerator, which is why `effectivePhase`
        // exists.
        field = static_cast<std::remove_reference_t<decltype(field)>>(fitting16Bits(values[line], file));
    });
    checkCounts(record, file);
    return record;
}

std::string formatControlRecord(const ControlRecord& record) {
    std::vector<long> values(ControlRecord::fieldCount);
    eachField(record, [&](std::size_t line, const auto& field) {
        // The text is complete before `writeControlRecord` calls `replace`, so a value that fails
        // here stops the write before it begins.
        values[line] = fitting16Bits(static_cast<long>(field), std::string(controlRecordBase));
    });
    return numberLines(values);
}

ControlRecord readControlRecord(const Slot& slot) {
    return parseControlRecord(slot.readExisting(controlRecordBase), slot.fileName(controlRecordBase));
}

void writeControlRecord(Slot& slot, const ControlRecord& record) {
    slot.replace(controlRecordBase, formatControlRecord(record));
}

// The job is copied before the field is cleared, and returned only once the write has succeeded.
// The write replaces the whole file, so `record` must be the fully read record, not a partly
// filled one.
HandOver consumeHandOver(Slot& slot, ControlRecord& record) {
    const HandOver job = record.handOver;
    record.handOver = HandOver::None;
    writeControlRecord(slot, record);
    return job;
}

}  // namespace swiss
