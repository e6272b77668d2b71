#include "persistence/guarded_read.h"

#include "finance/translation.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calvora {

namespace {

// Closes the descriptor it was given.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd)
        : m_fd(fd) {}
    ~TFileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return m_fd; }

private:
    int m_fd;
};

// The reasons are shown to the user inside a sentence of the caller's, so they are in the
// user's language.
TGuardedRead Refused(TReadRefusal refusal, std::string problem) {
    TGuardedRead read;
    read.Refusal = refusal;
    read.Problem = std::move(problem);
    return read;
}

TGuardedRead RefusedOpen(int error) {
    switch (error) {
    case ENOENT:
        return Refused(TReadRefusal::Missing,
                       TranslateText("FileProblems", "there is no such file"));
    case ENOTDIR:
        return Refused(TReadRefusal::Missing,
                       TranslateText("FileProblems", "a part of its path is not a folder"));
    case ELOOP:
        return Refused(TReadRefusal::NotAFile,
                       TranslateText("FileProblems", "it is a loop of symbolic links, not a file"));
    case ENXIO:
        return Refused(TReadRefusal::NotAFile,
                       TranslateText("FileProblems", "it is a socket or device, not a file"));
    default:
        return Refused(TReadRefusal::Unreadable,
                       FillPlaceholders(TranslateText("FileProblems", "it cannot be opened: %1"),
                                        {std::strerror(error)}));
    }
}

// Anything but a regular file could block, never end or change under the reader.
std::string NotAFileProblem(mode_t mode) {
    if (S_ISDIR(mode))
        return TranslateText("FileProblems", "it is a folder, not a file");
    if (S_ISFIFO(mode))
        return TranslateText("FileProblems", "it is a named pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return TranslateText("FileProblems", "it is a device, not a file");
    if (S_ISSOCK(mode))
        return TranslateText("FileProblems", "it is a socket, not a file");
    return TranslateText("FileProblems", "it is not a regular file");
}

std::string TooLargeProblem(std::size_t limit) {
    return FillPlaceholders(
        TranslateText("FileProblems", "it is larger than %1, the most a file of its kind may hold"),
        {SizeLimitText(limit)});
}

} // namespace

std::string SizeLimitText(std::size_t limit) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    if (limit >= kMiB && limit % kMiB == 0)
        return std::to_string(limit / kMiB) + " MiB";
    return std::to_string(limit) + " bytes";
}

TGuardedRead ReadFileGuarded(const std::filesystem::path& file, std::size_t limit) {
    // O_NONBLOCK keeps open() from waiting for the writer of a named pipe.
    const TFileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0)
        return RefusedOpen(errno);
    // The checks are made on what was opened, not on the name, which could be
    // replaced in between.
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0)
        return Refused(TReadRefusal::Unreadable,
                       FillPlaceholders(TranslateText("FileProblems", "it cannot be examined: %1"),
                                        {std::strerror(errno)}));
    if (!S_ISREG(status.st_mode))
        return Refused(TReadRefusal::NotAFile, NotAFileProblem(status.st_mode));
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > limit)
        return Refused(TReadRefusal::TooLarge, TooLargeProblem(limit));

    TGuardedRead read;
    // One byte more than the limit tells a file that grew while it was read.
    const std::size_t most = limit + 1;
    read.Bytes.resize(std::min(most, static_cast<std::size_t>(status.st_size) + 1));
    std::size_t filled = 0;
    while (filled < most) {
        if (filled == read.Bytes.size())
            read.Bytes.resize(std::min(most, read.Bytes.size() * 2 + 4096));
        const ssize_t got =
            ::read(fd.Get(), read.Bytes.data() + filled, read.Bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Refused(TReadRefusal::Unreadable,
                           FillPlaceholders(TranslateText("FileProblems", "it cannot be read: %1"),
                                            {std::strerror(errno)}));
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > limit)
        return Refused(TReadRefusal::TooLarge, TooLargeProblem(limit));
    read.Bytes.resize(filled);
    return read;
}

} // namespace calvora
