/*
 * Turns the text of the Linux /proc memory and CPU files into plain facts for display.
 * ForEachField splits the text into trimmed "key: value" pairs for both parsers. ParseMemInfo
 * turns the kB values into TMemoryFacts, which FreeMemoryText formats with GroupedWhole.
 * ParseCpuModel picks a model line by key priority.
 */
#include "persistence/system_facts.h"

#include "finance/translation.h"

#include <charconv>
#include <optional>

namespace calvora {

namespace {

// Trimming '\r' as well lets text with CRLF line ends parse like plain LF text.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Calls `line(key, value)` for each "key: value" line of a /proc text.
template <class Visit>
void ForEachField(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // With no newline left, the last line is the rest of the text and the loop ends after it.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Splits at the first colon only, so a value containing colons is kept whole.
        const auto colon = line.find(':');
        if (colon != std::string_view::npos) {
            visit(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
    }
}

// "16318480 kB" -> 16318480; nothing for anything else.
std::optional<std::uint64_t> KiloBytes(std::string_view value) {
    std::uint64_t number = 0;
    // Overflow or a non-digit start gives an error and so nothing; the value arrives already
    // trimmed.
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || rest == value.data()) {
        return std::nullopt;
    }
    const std::string_view unit = Trim(std::string_view(rest, value.data() + value.size() - rest));
    // A bare number is taken as kB, while any other unit such as "MB" makes the value unknown.
    if (!unit.empty() && unit != "kB") {
        return std::nullopt;
    }
    return number;
}

} // namespace

TMemoryFacts ParseMemInfo(std::string_view text) {
    // A key that appears twice keeps its last value, and an unreadable value resets that key to
    // unknown.
    std::optional<std::uint64_t> total, available, free, buffers, cached;
    ForEachField(text, [&](std::string_view key, std::string_view value) {
        if (key == "MemTotal") {
            total = KiloBytes(value);
        } else if (key == "MemAvailable") {
            available = KiloBytes(value);
        } else if (key == "MemFree") {
            free = KiloBytes(value);
        } else if (key == "Buffers") {
            buffers = KiloBytes(value);
        } else if (key == "Cached") {
            cached = KiloBytes(value);
        }
    });
    TMemoryFacts facts;
    // Without MemTotal the facts stay unknown with both counts 0, whatever else was read.
    if (!total) {
        return facts;
    }
    facts.Known = true;
    facts.TotalKB = *total;
    if (available) {
        facts.AvailableKB = *available;
    } else {
        // Each missing part counts as 0: MemFree 1000, Buffers 200 and no Cached give 1200.
        facts.AvailableKB = free.value_or(0) + buffers.value_or(0) + cached.value_or(0);
    }
    // A report that says more is free than there is would read as nonsense.
    if (facts.AvailableKB > facts.TotalKB) {
        facts.AvailableKB = facts.TotalKB;
    }
    return facts;
}

std::string ParseCpuModel(std::string_view text) {
    constexpr std::string_view kKeys[] = {"model name", "Hardware", "cpu model", "cpu",
                                          "Processor"};
    // One slot per key holds the first non-empty value for that key. Priority then follows kKeys,
    // not file order, so "model name" wins even when a "cpu" line comes first.
    std::string found[std::size(kKeys)];
    ForEachField(text, [&](std::string_view key, std::string_view value) {
        for (std::size_t i = 0; i < std::size(kKeys); ++i) {
            // An empty value leaves the slot empty, so a later line with the same key can still
            // fill it.
            if (key == kKeys[i] && found[i].empty()) {
                found[i] = std::string(value);
            }
        }
    });
    for (const std::string& model : found) {
        if (!model.empty()) {
            return model;
        }
    }
    return {};
}

std::string GroupedWhole(std::uint64_t value, std::string_view separator) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before digit i when the digits left are a multiple of three. For
        // 1234567 that happens at i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += separator;
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string FreeMemoryText(const TMemoryFacts& memory, std::string_view separator) {
    // Shown in the about box, so in the user's language.
    if (!memory.Known) {
        // The memory counts are not shown as zero when they are unknown; a translated word is
        // shown instead.
        return TranslateText("SystemFacts", "Unknown");
    }
    return FillPlaceholders(
        TranslateText("SystemFacts", "%1 of %2 in KB"),
        {GroupedWhole(memory.AvailableKB, separator), GroupedWhole(memory.TotalKB, separator)});
}

std::uint64_t WholeMegabytes(std::uint64_t bytes) {
    // Integer division rounds down: 1,572,864 bytes gives 1.
    return bytes / (1024u * 1024u);
}

} // namespace calvora
