#include "persistence/app_folder.h"

#include <cstdlib>
#include <system_error>

namespace calvora {

namespace {

std::filesystem::path WithTrailingSeparator(std::filesystem::path folder) {
    if (!folder.empty() && folder.has_filename()) {
        folder /= "";
    }
    return folder;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

bool PrepareApplicationFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder / "Data", error);
    return std::filesystem::is_directory(folder, error);
}

std::filesystem::path ApplicationFolder(const std::filesystem::path& programFolder) {
    if (const std::string home = Environment(kCalvoraHomeVariable); !home.empty()) {
        // A folder named on purpose is the only place settings may go: when it
        // cannot be used, the settings store says so and saves nothing.
        PrepareApplicationFolder(home);
        return WithTrailingSeparator(home);
    }
    std::filesystem::path dataHome = Environment("XDG_DATA_HOME");
    // An XDG variable holding a relative path is invalid and is ignored.
    if (dataHome.empty() || dataHome.is_relative()) {
        dataHome = std::filesystem::path(Environment("HOME")) / ".local" / "share";
    }
    const std::filesystem::path folder = dataHome / "Brindlemoor" / "Calvora";
    if (!PrepareApplicationFolder(folder) && !programFolder.empty()) {
        return WithTrailingSeparator(programFolder);
    }
    return WithTrailingSeparator(folder);
}

} // namespace calvora
