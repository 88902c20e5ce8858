#include "store/platform/launch.hpp"

#include <unistd.h>
#include <string>

#include "store/platform/run_time_error.hpp"

namespace swiss {

std::filesystem::path programFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

void startProgram(std::string_view name) {
    const std::string program(name);
    const std::string path = (programFolder() / program).string();
    if (::access(path.c_str(), X_OK) == 0) {
        char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};  // NOLINT: execv's signature
        ::execv(path.c_str(), arguments);
    }
    failOnFile(ErrorCode::FileNotFound, program, "program not found");
}

}  // namespace swiss
