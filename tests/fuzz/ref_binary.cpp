// The older binary refinance file reader, straight from the bytes. A file it
// refuses raises the advisor's error and changes nothing; a file it reads saves
// in the XML form and reads back to the same values.

#include "persistence/ref_binary_reader.h"
#include "ref_common.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace calvora;
    fuzz::Scratch().Clear();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    const std::string before = fuzz::RefinanceBytes(rec, "before.ref");
    try {
        ReadRefBinary(bytes, rec);
    } catch (const ECalvoraError& error) {
        CALVORA_FUZZ_CHECK(fuzz::RefinanceBytes(rec, "after.ref") == before, error.what());
        return 0;
    }
    CALVORA_FUZZ_CHECK(HasRefBinaryHeader(bytes), "read without the header");
    fuzz::CheckRefinanceRoundTrip(rec);
    return 0;
}
