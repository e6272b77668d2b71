#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace calvora {

/// Largest settings file that is read: 1 MiB (a full one is a few kilobytes).
inline constexpr std::size_t kSettingsFileLimit = std::size_t{1} << 20;
/// Largest data file (.bam, .ref) or skin file that is read: 64 MiB. The longest
/// schedule (32767 daily rows of about 800 bytes each, 26 MB) stays well below it,
/// with room for rows whose numbers are written at full length.
inline constexpr std::size_t kDataFileLimit = std::size_t{64} << 20;

/// Why a guarded read gave no bytes.
enum class TReadRefusal {
    None,       ///< read completely
    Missing,    ///< nothing of that name (or a folder on the way is missing)
    NotAFile,   ///< a folder, named pipe, device or socket
    TooLarge,   ///< a regular file larger than the limit
    Unreadable, ///< permission denied or an input/output error
};

/// What a guarded read found: the bytes, or why there are none and a sentence
/// for the user that says it ("it is a folder, not a file", "it is larger than
/// 64 MiB, the most a file of its kind may hold").
struct TGuardedRead {
    std::string Bytes;
    TReadRefusal Refusal = TReadRefusal::None;
    std::string Problem;

    explicit operator bool() const { return Refusal == TReadRefusal::None; }
};

/// Reads a whole file that may have been made to hurt the reader: it is opened
/// without blocking (a named pipe with no writer, a device), must be a regular
/// file after opening (symbolic links are followed; a link to /dev/zero is a
/// device), may hold at most `limit` bytes, and at most limit + 1 bytes are ever
/// read, so a file that grows while it is read is refused too. Never throws for
/// anything the file system does; std::bad_alloc may pass.
TGuardedRead ReadFileGuarded(const std::filesystem::path& file, std::size_t limit);

/// "1 MiB", "64 MiB", or a byte count when the limit is no whole number of MiB.
std::string SizeLimitText(std::size_t limit);

} // namespace calvora
