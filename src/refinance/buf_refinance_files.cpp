#include "persistence/atomic_file.h"
#include "persistence/ref_binary_reader.h"
#include "refinance/buf_refinance.h"

namespace calvora {

void ReadRefinanceDataFile(const std::filesystem::path& path, TAdvRefinTransferClass& rec,
                           const TRegionalSettings& regional) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw ERefinanceFileError("there is no such file", "there is no such file");
    TOstrandFileReadWrite files(regional);
    if (files.ReadRefinance(path, rec))
        return;
    std::string bytes;
    try {
        if (!ReadWholeFile(path, bytes))
            bytes.clear();
    } catch (const std::exception&) {
        bytes.clear();
    }
    if (!HasRefBinaryHeader(bytes))
        throw ERefinanceFileError(AdvisorErrorText('|'), files.LastProblem());
    ReadRefBinary(bytes, rec);
}

bool TbufRefinance::SaveToFile(const std::filesystem::path& path) {
    TOstrandFileReadWrite files(m_settings.Regional());
    const bool saved = files.WriteRefinance(path, m_transfer);
    m_problem = files.LastProblem();
    return saved;
}

bool TbufRefinance::LoadFromFile(const std::filesystem::path& path) {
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
            if (!quickFile.empty() && std::filesystem::is_regular_file(quickFile, error)) {
                buffer.LoadFromFile(quickFile);
                buffer.Calculate();
            }
        } catch (const std::exception&) {
            buffer.ChooseLocalDefaults();
        }
    }
    const TAdvRefinOptionsTransferClass& options = buffer.Options();
    if (options.Defaults && options.Local)
        buffer.ApplyLocalDefaults();
    else if (options.Defaults && options.Global)
        buffer.ApplyGlobalDefaults();
}

} // namespace calvora
