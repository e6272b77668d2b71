#include "schedule/prefault.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace calvora {

namespace {

// Below this a block's page faults cost less than the request.
constexpr std::size_t kSmallestBlock = 256 * 1024;

} // namespace

void PrefaultForWriting(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (data == nullptr || bytes < kSmallestBlock) {
        return;
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Only the whole pages inside the block: the pages at its ends may be
    // shared with other allocations and are left to fault as usual.
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + bytes) / page * page;
    if (end > first) {
        // A kernel without this request answers EINVAL; the writes then fault
        // the pages in as always.
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    }
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace calvora
