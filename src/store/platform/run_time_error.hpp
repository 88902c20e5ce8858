#pragma once

#include <stdexcept>
#include <string>

namespace swiss {

// The numbers a director may be shown when a program cannot go on. The traps of the
// program frame tell the printer errors and a missing file apart from everything else.
enum class ErrorCode : int {
    IllegalFunctionCall = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DamagedValue = 13,
    PrinterNotReady = 24,
    PrinterFault = 25,
    FileNotFound = 53,
    WriteFailed = 61,
    InputPastEnd = 62,
    BadFileName = 64,
    FileAccess = 75,  // the file is there but the system will not let it be read
};

// Thrown by the store and caught by the program frame, which applies the program's trap.
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(ErrorCode code, std::string file, const std::string& what);

    [[nodiscard]] ErrorCode code() const { return code_; }
    [[nodiscard]] int number() const { return static_cast<int>(code_); }
    // The file the error concerns, empty when none does.
    [[nodiscard]] const std::string& file() const { return file_; }

private:
    ErrorCode code_;
    std::string file_;
};

[[noreturn]] void failOnFile(ErrorCode code, const std::string& file, const std::string& what);

// The director's keyboard ran dry (a pipe ended, the terminal closed): the program ends
// where it stands, without saving half an answer.
class EndOfInput : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "end of input"; }
};

}  // namespace swiss
