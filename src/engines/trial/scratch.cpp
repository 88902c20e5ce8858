#include "engines/trial/scratch.hpp"

namespace swiss::engines::trial {

std::filesystem::path scratchFolder(std::string_view name, const std::filesystem::path& memory) {
    namespace fs = std::filesystem;
    // Made, not merely looked at: whether a folder lets this user write in it, only making
    // something there tells for sure.
    std::error_code error;
    fs::path folder = memory / name;
    fs::remove_all(folder, error);
    if (fs::create_directories(folder, error)) {
        return folder;
    }
    folder = fs::temp_directory_path() / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

}  // namespace swiss::engines::trial
