#include "persistence/atomic_file.h"

#include "finance/translation.h"
#include "persistence/guarded_read.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace calvora {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

// What could not be done to which file, and the system's reason; the action is a
// CV_TR_NOOP("FileProblems", ...) text with %1 for the file and %2 for the reason.
std::string ErrnoText(const char* action, const std::string& file) {
    // Taken first: the translator may itself change errno.
    const std::string reason = std::strerror(errno);
    return FillPlaceholders(TranslateText("FileProblems", action), {file, reason});
}

// Writes everything, retrying short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Symbolic links are limited to this many in a row, as the system limits them.
constexpr int kMostLinks = 40;

// The file a save writes: the target itself, or the file its chain of symbolic
// links ends at (which need not exist yet). Empty, with the reason, when the
// chain cannot be followed.
std::filesystem::path FileBehindLinks(const std::filesystem::path& target, std::string& problem) {
    std::filesystem::path current = target;
    for (int links = 0; links <= kMostLinks; ++links) {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(current, error);
        if (!std::filesystem::is_symlink(status)) {
            return current;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) {
            problem =
                FillPlaceholders(TranslateText("FileProblems", "cannot follow the link %1: %2"),
                                 {current.string(), error.message()});
            return {};
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    problem =
        FillPlaceholders(TranslateText("FileProblems", "%1 is a chain of too many symbolic links"),
                         {target.string()});
    return {};
}

// An existing file is replaced only when it is a regular file the user may
// write: the rename would otherwise swap a read-only file, a folder or a device
// for a new file.
std::string RefusalOfExisting(const std::filesystem::path& file, mode_t& mode) {
    struct stat existing {};
    if (::stat(file.c_str(), &existing) != 0) {
        return errno == ENOENT
                   ? std::string()
                   : ErrnoText(CV_TR_NOOP("FileProblems", "cannot examine %1: %2"), file.string());
    }
    if (!S_ISREG(existing.st_mode)) {
        return FillPlaceholders(TranslateText("FileProblems", "%1 is not a regular file"),
                                {file.string()});
    }
    // No write permission for anyone marks a file read-only even for the
    // administrator, who passes every access check.
    if ((existing.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) {
        return FillPlaceholders(TranslateText("FileProblems", "%1 is read-only"), {file.string()});
    }
    mode = existing.st_mode & 07777;
    return {};
}

} // namespace

std::string WriteFileAtomically(const std::filesystem::path& requested, std::string_view bytes) {
    std::string problem;
    const std::filesystem::path target = FileBehindLinks(requested, problem);
    if (target.empty()) {
        return problem;
    }
    mode_t mode = 0644;
    problem = RefusalOfExisting(target, mode);
    if (!problem.empty()) {
        return problem;
    }
    std::string pattern = target.string() + std::string(kTemporaryMark) + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return ErrnoText(CV_TR_NOOP("FileProblems", "cannot create a temporary file beside %1: %2"),
                         target.string());
    }
    const std::string temporary = name.data();
    if (::fchmod(fd, mode) != 0) {
        problem = ErrnoText(CV_TR_NOOP("FileProblems", "cannot set the permissions of %1: %2"),
                            temporary);
    } else if (!WriteAll(fd, bytes)) {
        problem = ErrnoText(CV_TR_NOOP("FileProblems", "cannot write %1: %2"), temporary);
    } else if (::fsync(fd) != 0) {
        problem = ErrnoText(CV_TR_NOOP("FileProblems", "cannot flush %1: %2"), temporary);
    }
    if (::close(fd) != 0 && problem.empty()) {
        problem = ErrnoText(CV_TR_NOOP("FileProblems", "cannot close %1: %2"), temporary);
    }
    if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
        problem = ErrnoText(CV_TR_NOOP("FileProblems", "cannot replace %1: %2"), target.string());
    }
    if (!problem.empty()) {
        ::unlink(temporary.c_str());
        return problem;
    }
    SyncFolder(target.parent_path());
    return {};
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& target) {
    std::error_code error;
    const std::string prefix = target.filename().string() + std::string(kTemporaryMark);
    const auto folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) {
            continue;
        }
        // A younger file may belong to a save in progress in another process.
        const auto written = std::filesystem::last_write_time(it->path(), error);
        if (!error && now - written > std::chrono::minutes(1)) {
            std::filesystem::remove(it->path(), error);
        }
        error.clear();
    }
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
    TGuardedRead read = ReadFileGuarded(file, kDataFileLimit);
    bytes = std::move(read.Bytes);
    return static_cast<bool>(read);
}

namespace {

// Renames without ever replacing a file of the new name: false with EEXIST when
// there is one.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without that kind of rename: look first.
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, error))) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

std::filesystem::path KeepDamagedFile(const std::filesystem::path& file) {
    for (int number = 1; number < kMostDamagedCopies + 1; ++number) {
        std::filesystem::path aside = file;
        aside += number == 1 ? ".damaged" : ".damaged-" + std::to_string(number);
        if (RenameWithoutReplacing(file, aside)) {
            return aside;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
    return {};
}

} // namespace calvora
