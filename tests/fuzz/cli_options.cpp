// The calvora-calc command line: each line of the input is one argument (the
// first the subcommand). Whatever is typed, the program answers with an exit
// status of 0, 1 or 2 and never lets an exception out. Arguments naming files
// stay inside a scratch folder: a "/" in an argument ends the case.

#include "cli/dispatcher.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool inScratch = [] {
        std::filesystem::current_path(calvora::fuzz::Scratch().Path());
        return true;
    }();
    (void)inScratch;
    calvora::fuzz::TFuzzInput input(data, size);
    std::vector<std::string> args;
    while (!input.Empty()) {
        const std::string_view arg = input.Line();
        if (arg.find('/') != std::string_view::npos)
            return 0;
        args.emplace_back(arg);
    }
    calvora::fuzz::Scratch().Clear();
    std::ostringstream out;
    std::ostringstream err;
    const int status = calvora::cli::RunCalvoraCalc(args, out, err);
    CALVORA_FUZZ_CHECK(status >= 0 && status <= 2, "exit status " + std::to_string(status));
    // Every failure is told on stderr.
    CALVORA_FUZZ_CHECK(status == 0 || !err.str().empty(), out.str());
    return 0;
}
