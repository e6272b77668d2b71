// The settings file reader: the input is the whole of Calvora.xml. Whatever it
// holds, the settings open; the next save writes a well-formed XML 1.0 file, and
// opening that file again gives the same values; the run counter written at exit
// is one more, or stays at the largest integer.

#include "fuzz_support.h"
#include "persistence/app_info_xml.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

using namespace calvora;

// 9 December 2025: a fixed day, so a run does not depend on the clock.
constexpr TDateTime kToday = 46000;

template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

void CheckSameFields(const TAppInfoFields& first, const TAppInfoFields& second) {
#define CALVORA_APP_KEY(section, type, name)                                                       \
    CALVORA_FUZZ_CHECK(SameValue(first.name, second.name), "setting " #name " changed");
#include "persistence/app_info_keys.inc"
#undef CALVORA_APP_KEY
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::TScratchFolder& folder = fuzz::Scratch();
    folder.Clear();
    const std::filesystem::path file = folder.Write(
        kSettingsFileName, std::string_view(reinterpret_cast<const char*>(data), size));

    TAppInfoEnvironment environment;
    environment.AppFolder = folder.Path();
    environment.Today = kToday;
    TAppInfoXML first(environment);

    // A value that differs from the stored one forces a save.
    const std::string probe = first.ReadString("FuzzProbe", "Saved", "") == "a" ? "b" : "a";
    first.WriteString("FuzzProbe", "Saved", probe);
    CALVORA_FUZZ_CHECK(first.SaveProblem().empty(), first.SaveProblem());
    const std::string saved = fuzz::ReadBytes(file);
    const std::string problem = fuzz::XmlProblem(saved);
    CALVORA_FUZZ_CHECK(problem.empty(), "the saved settings file " + problem + ":\n" + saved);

    TAppInfoXML second(environment);
    CALVORA_FUZZ_CHECK(!second.IsNewFile(), second.LoadProblem());
    // A damaged file was set aside and replaced by defaults, which load cleanly;
    // otherwise the same values fail to convert as before.
    CALVORA_FUZZ_CHECK(second.LoadProblem() == (first.IsNewFile() ? "" : first.LoadProblem()),
                       "first: " + first.LoadProblem() + "\nsecond: " + second.LoadProblem());
    CALVORA_FUZZ_CHECK(second.ReadString("FuzzProbe", "Saved", "") == probe, saved);
    if (first.RunTimes() != 0) {
        CALVORA_FUZZ_CHECK(second.RunTimes() == first.RunTimes(), saved);
    }
    CALVORA_FUZZ_CHECK(second.ProgramVersion() == first.ProgramVersion(), saved);
    CheckSameFields(first.Fields(), second.Fields());
    CALVORA_FUZZ_CHECK(SameValue(second.AssumedStartDate(), first.AssumedStartDate()), saved);

    // The run counter goes up by one at exit and stops at the largest integer.
    second.WriteRunTimesAtExit();
    const std::int32_t expected =
        second.RunTimes() == INT32_MAX ? INT32_MAX : second.RunTimes() + 1;
    TAppInfoXML third(environment);
    CALVORA_FUZZ_CHECK(third.RunTimes() == expected, fuzz::ReadBytes(file));
    return 0;
}
