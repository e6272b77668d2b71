#pragma once

#include <cstddef>

namespace calvora::cli {

/// Prepares the heap for a calculation about to write some `bytes` of large
/// blocks once each (a long schedule's rows, its expanded events, its text):
/// such blocks are then taken from one region of the heap that the system may
/// back with large pages, where every block would otherwise be a mapping of
/// its own that is faulted in page by page and handed back when freed. Only
/// how memory is obtained changes; below 2 MiB, after a call that set the
/// region up, or on systems without such advice, nothing is done.
void PrepareLargeHeap(std::size_t bytes);

} // namespace calvora::cli
