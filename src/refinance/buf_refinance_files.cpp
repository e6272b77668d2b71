/*
 * Reads and writes refinance data files and chooses a window's opening values. A file is first
 * read whole under a size limit. It is then tried as the XML document and, failing that, as the
 * binary layout when its bytes carry that header.
 */
#include "persistence/guarded_read.h"
#include "persistence/ref_binary_reader.h"
#include "refinance/buf_refinance.h"

namespace calvora {

void ReadRefinanceDataFile(const std::filesystem::path& path, TAdvRefinTransferClass& rec,
                           const TRegionalSettings& regional) {
    // A folder, pipe, device or oversized file is refused before either form is tried.
    const TGuardedRead read = ReadFileGuarded(path, kDataFileLimit);
    if (!read)
        throw ERefinanceFileError(read.Problem, read.Problem);
    TOstrandFileReadWrite files(regional);
    if (files.ReadRefinance(path, rec))
        return;
    if (!HasRefBinaryHeader(read.Bytes))
        throw ERefinanceFileError(AdvisorErrorText('|'), files.LastProblem());
    ReadRefBinary(read.Bytes, rec);
}

bool TbufRefinance::SaveToFile(const std::filesystem::path& path) {
    TOstrandFileReadWrite files(m_settings.Regional());
    const bool saved = files.WriteRefinance(path, m_transfer);
    m_problem = files.LastProblem();
    return saved;
}

bool TbufRefinance::LoadFromFile(const std::filesystem::path& path) {
    // Cleared first so a successful load leaves no reason from an earlier attempt; failures record
    // one and rethrow.
    m_problem.clear();
    try {
        ReadRefinanceDataFile(path, m_transfer, m_settings.Regional());
    } catch (const ERefinanceFileError& error) {
        m_problem = error.Reason();
        throw;
    } catch (const std::exception& error) {
        m_problem = error.what();
        throw;
    }
    ValuesChanged();
    return true;
}

void OpenRefinanceValues(TbufRefinance& buffer, const TLastRefinanceCalculation& latest,
                         const std::filesystem::path& quickFile) {
    if (latest.Get() != nullptr) {
        buffer.CopyValuesFrom(*latest.Get());
        return;
    }
    if (buffer.Options().LastEntered) {
        try {
            buffer.LoadLastEntered();
            std::error_code error;
            // The error_code overload turns a missing or unreadable path into false instead of an
            // exception.
            if (!quickFile.empty() && std::filesystem::is_regular_file(quickFile, error)) {
                buffer.LoadFromFile(quickFile);
                buffer.Calculate();
            }
        } catch (const std::exception&) {
            // Any failure here, whether from the last entered values, the file or its calculation,
            // falls back to the local defaults applied below.
            buffer.ChooseLocalDefaults();
        }
    }
    // Read again because the fallback above may have changed the choices.
    const TAdvRefinOptionsTransferClass& options = buffer.Options();
    if (options.Defaults && options.Local)
        buffer.ApplyLocalDefaults();
    else if (options.Defaults && options.Global)
        buffer.ApplyGlobalDefaults();
}

} // namespace calvora
