#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs the built calvora-calc program (its path comes from the build) and
// collects what it prints and how it exits.

#ifndef CALVORA_CALC_PATH
#error "CALVORA_CALC_PATH must name the calvora-calc program"
#endif

namespace calc_runner {

struct Outcome {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// How the program is started, beyond its arguments: shell text put before it
// ("TMPDIR=/nonexistent", "ulimit -v 20000;") and where its standard output goes
// (empty: collected; otherwise a redirection such as ">/dev/full" or ">&-").
struct Surroundings {
    std::string Prefix;
    std::string Stdout;
};

inline Outcome Calc(const std::vector<std::string>& args, const Surroundings& how = {}) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("calvora-calc-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string command = how.Prefix + " " + Quoted(CALVORA_CALC_PATH);
    for (const auto& arg : args)
        command += " " + Quoted(arg);
    command += (how.Stdout.empty() ? " >" + Quoted((dir / "out").string()) : " " + how.Stdout) +
               " 2>" + Quoted((dir / "err").string());
    const int raw = std::system(command.c_str());
    Outcome run;
    run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.Out = Slurp(dir / "out");
    run.Err = Slurp(dir / "err");
    std::filesystem::remove_all(dir);
    return run;
}

} // namespace calc_runner
