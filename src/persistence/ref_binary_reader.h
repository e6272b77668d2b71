#pragma once

#include "refinance/advisor_errors.h"
#include "refinance/buf_refinance_records.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace calvora {

/// Bytes of the older binary refinance file: a 19-byte header (the text "ref"
/// as a length-prefixed 16-character string, major version 1, minor version 0)
/// and an 8,643-byte packed little-endian body.
inline constexpr std::size_t kRefBinaryHeaderSize = 19;
inline constexpr std::size_t kRefBinaryBodySize = 8643;

/// A refinance file that cannot be read: what() is the message to show and
/// Reason() why the file was refused.
class ERefinanceFileError : public EAdvisorException {
public:
    ERefinanceFileError(const std::string& message, std::string reason)
        : EAdvisorException(message)
        , m_reason(std::move(reason)) {}
    const std::string& Reason() const { return m_reason; }

private:
    std::string m_reason;
};

/// True when the bytes begin like an older binary refinance file (the
/// length-prefixed text "ref").
bool HasRefBinaryHeader(std::string_view bytes);

/// Reads an older binary refinance file into rec: names (windows-1252) as
/// UTF-8 cut to 30 characters, choices selected by their rows, the narrative
/// emptied; captions and choice texts of the file are not used. A header that
/// is not "ref" 1.0 raises EAdvisorException "Version Mismatch"; a file that
/// is short, has a length byte beyond its field, an index outside its list or
/// a number that is not finite raises ERefinanceFileError naming the reason.
/// On any failure rec is unchanged.
void ReadRefBinaryFile(const std::filesystem::path& path, TAdvRefinTransferClass& rec);

/// As ReadRefBinaryFile, from the bytes of a file.
void ReadRefBinary(std::string_view bytes, TAdvRefinTransferClass& rec);

} // namespace calvora
