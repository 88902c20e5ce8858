/*
 * Builds and throws the store's errors; the base class is initialised first, so the message reads
 * `file` before it is moved.
 */
#include "store/platform/run_time_error.hpp"

namespace swiss {

RunTimeError::RunTimeError(ErrorCode code, std::string file, const std::string& what)
    : std::runtime_error(file.empty() ? what : file + ": " + what), code_(code), file_(std::move(file)) {}

void failOnFile(ErrorCode code, const std::string& file, const std::string& what) {
    throw RunTimeError(code, file, what);
}

}  // namespace swiss
