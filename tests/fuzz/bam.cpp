// The amortization data file (".bam") reader, through the amortization buffer's
// LoadFile. The input is the whole file, read as the program reads it: first with
// "." decimals and US dates, and when that fails with a decimal comma and
// day-first dates, as older files from other regions were written. A failed load
// changes nothing; a load that succeeds saves, and the saved file loads and saves
// again to the same bytes.

#include "amortization/amort_simple_buffer.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace calvora;

// The buffer's whole state as the writer puts it in a file.
std::string SavedBytes(TbufSimpleAmort& buffer, std::string_view name) {
    const std::filesystem::path file = fuzz::Scratch().Path() / name;
    CALVORA_FUZZ_CHECK(buffer.SaveFile(file), buffer.FileProblem());
    return fuzz::ReadBytes(file);
}

// Loads the file into a fresh buffer; false when it does not load.
bool LoadAndCheck(const std::filesystem::path& file, const TRegionalSettings& regional,
                  const std::string& dateMask) {
    TAccountInfo account;
    TbufSimpleAmort buffer(account);
    buffer.SetFormats(regional, dateMask);
    const std::string before = SavedBytes(buffer, "before.bam");
    if (!buffer.LoadFile(file)) {
        CALVORA_FUZZ_CHECK(!buffer.FileProblem().empty(), "a failed load without a reason");
        CALVORA_FUZZ_CHECK(SavedBytes(buffer, "after.bam") == before, buffer.FileProblem());
        return false;
    }
    const std::string saved = SavedBytes(buffer, "saved.bam");
    const std::string problem = fuzz::XmlProblem(saved);
    CALVORA_FUZZ_CHECK(problem.empty(), "the saved file " + problem + ":\n" + saved);

    TAccountInfo secondAccount;
    TbufSimpleAmort second(secondAccount);
    second.SetFormats(regional, dateMask);
    CALVORA_FUZZ_CHECK(second.LoadFile(fuzz::Scratch().Path() / "saved.bam"),
                       second.FileProblem() + "\n" + saved);
    CALVORA_FUZZ_CHECK(secondAccount == account, saved);
    CALVORA_FUZZ_CHECK(SavedBytes(second, "again.bam") == saved, saved);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::TScratchFolder& folder = fuzz::Scratch();
    folder.Clear();
    const std::filesystem::path file =
        folder.Write("loan.bam", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!LoadAndCheck(file, TRegionalSettings{}, "MM/dd/yyyy"))
        LoadAndCheck(file, fuzz::CommaRegion(), "dd.MM.yyyy");
    return 0;
}
