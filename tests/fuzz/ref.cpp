// The refinance data file (".ref") reader as the advisor opens a file: the XML
// form, or the older binary layout when the file is no XML document. The input is
// the whole file, read with "." decimals and, when that fails, with a decimal
// comma and day-first dates. A failed read raises the advisor's error and changes
// nothing; a read that succeeds saves and reads back to the same values.

#include "ref_common.h"
#include "refinance/buf_refinance.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace calvora;

bool ReadAndCheck(const std::filesystem::path& file, const TRegionalSettings& regional) {
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    const std::string before = fuzz::RefinanceBytes(rec, "before.ref");
    try {
        ReadRefinanceDataFile(file, rec, regional);
    } catch (const ECalvoraError& error) {
        CALVORA_FUZZ_CHECK(fuzz::RefinanceBytes(rec, "after.ref") == before, error.what());
        return false;
    }
    fuzz::CheckRefinanceRoundTrip(rec);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::TScratchFolder& folder = fuzz::Scratch();
    folder.Clear();
    const std::filesystem::path file =
        folder.Write("loan.ref", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!ReadAndCheck(file, TRegionalSettings{}))
        ReadAndCheck(file, fuzz::CommaRegion());
    return 0;
}
