#pragma once

#include "fuzz_support.h"
#include "persistence/ostrand_xml_classes.h"
#include "refinance/buf_refinance_records.h"

#include <string>
#include <string_view>

// Checks shared by the two refinance file targets.

namespace calvora::fuzz {

/// The record as the refinance writer puts it in a file (named `name` in the
/// scratch folder); every record a reader gives must be writable.
inline std::string RefinanceBytes(const TAdvRefinTransferClass& rec, std::string_view name) {
    const std::filesystem::path file = Scratch().Path() / name;
    TOstrandFileReadWrite files;
    CALVORA_FUZZ_CHECK(files.WriteRefinance(file, rec), files.LastProblem());
    return ReadBytes(file);
}

/// A record that was read: it saves to well-formed XML, and that file reads back
/// to a record that saves to the same bytes.
inline void CheckRefinanceRoundTrip(const TAdvRefinTransferClass& rec) {
    const std::string saved = RefinanceBytes(rec, "saved.ref");
    const std::string problem = XmlProblem(saved);
    CALVORA_FUZZ_CHECK(problem.empty(), "the saved file " + problem + ":\n" + saved);
    TAdvRefinTransferClass again = InitialRefinanceTransfer();
    TOstrandFileReadWrite files;
    CALVORA_FUZZ_CHECK(files.ReadRefinance(Scratch().Path() / "saved.ref", again),
                       files.LastProblem() + "\n" + saved);
    CALVORA_FUZZ_CHECK(RefinanceBytes(again, "again.ref") == saved, saved);
}

} // namespace calvora::fuzz
