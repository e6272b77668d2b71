/*
 * Lists the last-entered "Last.*" files and resets the program options. ResetProgramOptions first
 * asks the settings store to reset to defaults and returns its problem text untouched if that
 * fails. Only on success does it delete each listed name from the application folder, skipping
 * directories and ignoring every removal error.
 */
#include "persistence/reset_options.h"

#include <array>
#include <filesystem>

namespace calvora {

namespace {

// The span that ResetQuickFileNames returns views this static array, so it stays valid for the
// whole run.
constexpr std::array<std::string_view, 28> kQuickFiles = {
    "Last.amo", "Last.lb",  "Last.ref", "Last.acc", "Last.apr", "Last.bal", "Last.bud",
    "Last.cmp", "Last.dep", "Last.edu", "Last.fvp", "Last.inv", "Last.lea", "Last.lcp",
    "Last.mac", "Last.mor", "Last.npv", "Last.pay", "Last.prp", "Last.ret", "Last.rnt",
    "Last.sav", "Last.sim", "Last.stk", "Last.tax", "Last.tvm", "Last.wrp", "Last.yld",
};

} // namespace

std::span<const std::string_view> ResetQuickFileNames() {
    return kQuickFiles;
}

std::string ResetProgramOptions(TAppInfoXML& settings) {
    std::string problem = settings.ResetToDefaults();
    if (!problem.empty()) {
        return problem;
    }
    const std::filesystem::path folder = settings.AppFolder();
    for (const std::string_view name : kQuickFiles) {
        const std::filesystem::path file = folder / name;
        std::error_code ignored;
        // A folder of that name is not a last-entered file.
        if (!std::filesystem::is_directory(std::filesystem::symlink_status(file, ignored))) {
            // The error_code overload never throws, so a missing or locked file is simply left and
            // the loop goes on.
            std::filesystem::remove(file, ignored);
        }
    }
    return {};
}

} // namespace calvora
