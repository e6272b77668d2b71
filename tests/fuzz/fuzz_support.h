#pragma once

#include "persistence/regional_settings.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Shared pieces of the fuzz targets. Every target defines LLVMFuzzerTestOneInput;
// it is linked either with libFuzzer or with replay_main.cpp, which feeds it the
// files of the seed and regression corpus.

namespace calvora::fuzz {

/// Ends the run with a message on stderr: libFuzzer keeps the input as a crash.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

/// A folder of this process's own under the temporary folder, removed at exit.
class TScratchFolder {
public:
    TScratchFolder();
    ~TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    /// Removes everything in the folder (not the folder).
    void Clear() const;
    /// Writes bytes to a file of the folder and returns its path.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

/// The process's scratch folder, made on first use.
TScratchFolder& Scratch();

/// The whole content of a file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

/// The region older data files from elsewhere were written in: decimal comma,
/// "." between thousands, day-first dates.
TRegionalSettings CommaRegion();

/// Takes an input apart: a selector byte, then lines, then the rest.
class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size)
        : m_rest(reinterpret_cast<const char*>(data), size) {}

    /// The next byte; 0 when the input is used up.
    std::uint8_t Byte();
    /// Text up to the next line feed (which is dropped); the rest when there is none.
    std::string_view Line();
    std::string_view Rest() const { return m_rest; }
    bool Empty() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

/// Empty when the bytes are a well-formed XML 1.0 document a reader can load again:
/// pugixml parses it, the declared encoding (if any) is UTF-8 and the bytes are valid
/// UTF-8, and no raw character or character reference lies outside what XML 1.0 can
/// hold (controls other than tab, line feed and carriage return; U+FFFE, U+FFFF).
/// Otherwise why not.
std::string XmlProblem(std::string_view bytes);

} // namespace calvora::fuzz

/// Checks an invariant of a target; a failure ends the run with the input kept.
#define CALVORA_FUZZ_CHECK(condition, detail)                                                      \
    ((condition) ? static_cast<void>(0) : ::calvora::fuzz::Fail(#condition, (detail)))
