#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace calvora {

/// Replaces a file's contents all at once: the bytes go to a temporary file in
/// the same folder ("<name>.tmp-XXXXXX"), which is flushed to disk and renamed over
/// the target, so a crash leaves the old file or the new one, never a mixture.
/// A target that is a symbolic link is followed: the file the link leads to is
/// replaced and the link stays. An existing file's permissions are kept; one that
/// is read-only (no write permission, or none for this user) or is no regular
/// file (a folder, a device, a pipe) is refused. Returns an empty text on
/// success, else the reason for the failure (the target is then unchanged).
std::string WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

/// Removes temporary files that WriteFileAtomically left beside target when a
/// process was killed during a save, if they are older than a minute.
void RemoveStaleTemporaryFiles(const std::filesystem::path& target);

/// The whole contents of a regular file of at most kDataFileLimit bytes, read
/// with ReadFileGuarded; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes);

/// How many damaged copies of one file are kept beside it.
inline constexpr int kMostDamagedCopies = 999;

/// Moves a file aside as "<name>.damaged" (or "<name>.damaged-2" ... "-999"),
/// never over a file of that name. Returns the new path, or an empty path when
/// the file could not be moved (every name taken, or the folder not writable);
/// the file then stays where it is.
std::filesystem::path KeepDamagedFile(const std::filesystem::path& file);

} // namespace calvora
