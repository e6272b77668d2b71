#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calvora {

/// Physical memory as the system reports it, in KiB.
struct TMemoryFacts {
    std::uint64_t TotalKB = 0;
    std::uint64_t AvailableKB = 0;
    bool Known = false;

    bool operator==(const TMemoryFacts&) const = default;
};

/// Reads the text of /proc/meminfo: "MemTotal" and "MemAvailable" (kernels before
/// 3.14 lack the latter: "MemFree" + "Buffers" + "Cached" instead). Unknown when
/// "MemTotal" is missing or unreadable.
TMemoryFacts ParseMemInfo(std::string_view text);

/// The processor's model name from the text of /proc/cpuinfo: the first "model name"
/// line (x86), else "Hardware", "cpu model", "cpu" or "Processor" as other
/// architectures write it; empty when none is there.
std::string ParseCpuModel(std::string_view text);

/// A whole number with a thousands separator every three digits ("" for none).
std::string GroupedWhole(std::uint64_t value, std::string_view separator);

/// "available of total in KB", each with thousands separators; "Unknown" when the
/// memory is not known. In the user's language (TranslateText, context "SystemFacts").
std::string FreeMemoryText(const TMemoryFacts& memory, std::string_view separator);

/// Whole mebibytes (1,048,576 bytes each) in a number of bytes, rounded down.
std::uint64_t WholeMegabytes(std::uint64_t bytes);

} // namespace calvora
