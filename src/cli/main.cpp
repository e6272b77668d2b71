#include "cli/cli_command.h"
#include "cli/dispatcher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <iostream>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Fills closed standard descriptors with /dev/null, so that no file the program
// opens later takes their number and receives its output. Returns false when
// standard output was closed: nothing the program prints could reach anyone.
bool StandardOutputOpen() {
    bool outputOpen = true;
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == STDOUT_FILENO)
            outputOpen = false;
        // open() takes the lowest free number, which is this one.
        ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
    return outputOpen;
}

// A result that did not reach its reader (a full disk, a closed pipe) is a failure.
int CheckedOutput(int status) {
    // A failed command has told its own story, a failed write among it.
    if (status != calvora::cli::kExitOk)
        return status;
    errno = 0;
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    const int error = errno;
    std::cerr << "calvora-calc: the output could not be written"
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
    return calvora::cli::kExitCalculationError;
}

} // namespace

// calvora-calc: the command-line front end over the calculation core.
int main(int argc, char** argv) {
    if (!StandardOutputOpen()) {
        std::cerr << "calvora-calc: standard output is closed, so no result can be written\n";
        return calvora::cli::kExitCalculationError;
    }
    int status = calvora::cli::kExitCalculationError;
    // Nothing may end the program as an uncaught exception.
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        const calvora::cli::CommandContext context{calvora::SystemToday};
        status = calvora::cli::RunCalvoraCalc(args, std::cout, std::cerr, context);
    } catch (const std::bad_alloc&) {
        std::cerr << "calvora-calc: there is not enough memory for this calculation\n";
        return calvora::cli::kExitCalculationError;
    } catch (const std::exception& error) {
        std::cerr << "calvora-calc: " << error.what() << "\n";
        return calvora::cli::kExitCalculationError;
    }
    return CheckedOutput(status);
}
