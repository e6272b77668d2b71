#pragma once

#include <cstddef>

namespace calvora {

/// Asks the system to map a large block that is about to be written in full
/// (a schedule's rows or expanded events) in one go, instead of one page
/// fault per page as the writes reach it. Blocks under a few hundred KiB, and
/// systems without such a request, are left as they are; the contents never
/// change.
void PrefaultForWriting(void* data, std::size_t bytes);

} // namespace calvora
