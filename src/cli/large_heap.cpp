#include "cli/large_heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace calvora::cli {

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
// The large page size of x86-64 and of most arm64 kernels.
constexpr std::size_t kLargePage = 2 * kMiB;
// Below this the ordinary pages cost less than clearing whole large pages.
constexpr std::size_t kSmallestRegion = 2 * kMiB;
// Under the allocator's ceiling (32 MiB) for serving blocks from the heap
// instead of mappings of their own.
constexpr std::size_t kLargestRegion = 24 * kMiB;

} // namespace

void PrepareLargeHeap(std::size_t bytes) {
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // The region before its first large page, held and never written, so
    // that the blocks carved after it start on large pages.
    static void* regionHead = nullptr;
    if (bytes < kSmallestRegion || regionHead != nullptr) {
        return;
    }
    // Room for the blocks plus the part of a large page lost to alignment.
    const std::size_t region = std::min(bytes, kLargestRegion - kLargePage) + kLargePage;
    // Blocks up to the region's size come from the heap, and freeing them does
    // not hand the region back to the system.
    if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(region + kLargePage)) == 0 ||
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * region)) == 0) {
        return;
    }
    // Growing the heap by the whole region once and freeing it leaves the
    // region as free heap that the blocks are carved from.
    void* block = std::malloc(region);
    if (block == nullptr) {
        return;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kLargePage - 1) / kLargePage * kLargePage;
    const std::uintptr_t end = (start + region) / kLargePage * kLargePage;
    if (end > first) {
        // Advice only: refused (no large pages on this system), the heap is used as always.
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
    std::free(block);
    if (end > first && first > start) {
        regionHead = std::malloc(first - start);
    }
#else
    (void)bytes;
#endif
}

} // namespace calvora::cli
