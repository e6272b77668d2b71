// The skin file reader: the input is the text of a "*.skn" file. The parts it
// finds are trimmed, and a skin file written from them reads back the same.

#include "fuzz_support.h"
#include "persistence/skin_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace calvora;

bool IsTrimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    return text.empty() || (kBlanks.find(text.front()) == std::string_view::npos &&
                            kBlanks.find(text.back()) == std::string_view::npos);
}

std::string SkinFileOf(const TSkinText& skin) {
    std::string file = skin.HasSkinSection ? "[Skin]\n" : "";
    if (!skin.Name.empty())
        file += "Name=" + skin.Name + "\n";
    if (!skin.FaceColor.empty())
        file += "FaceColor=" + skin.FaceColor + "\n";
    for (const auto& [key, value] : skin.Entries) {
        file += key + "=" + value + "\n";
    }
    if (!skin.StyleSheet.empty())
        file += "[StyleSheet]\n" + skin.StyleSheet + "\n";
    return file;
}

bool Same(const TSkinText& a, const TSkinText& b) {
    return a.HasSkinSection == b.HasSkinSection && a.Name == b.Name && a.FaceColor == b.FaceColor &&
           a.Entries == b.Entries && a.StyleSheet == b.StyleSheet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TSkinText skin = ParseSkinText(text);
    CALVORA_FUZZ_CHECK(IsTrimmed(skin.Name) && IsTrimmed(skin.FaceColor), skin.Name);
    CALVORA_FUZZ_CHECK(IsTrimmed(skin.StyleSheet), skin.StyleSheet);
    bool writable = skin.HasSkinSection || skin.StyleSheet.empty();
    for (const auto& [key, value] : skin.Entries) {
        CALVORA_FUZZ_CHECK(!key.empty() && IsTrimmed(key) && IsTrimmed(value), key);
        CALVORA_FUZZ_CHECK(key.find('=') == std::string::npos, key);
        // A key that looks like a section or a comment cannot be written back.
        writable = writable && key.front() != '[' && key.front() != ';' && key.front() != '#';
    }
    if (!skin.HasSkinSection) {
        CALVORA_FUZZ_CHECK(skin.Name.empty() && skin.FaceColor.empty() && skin.Entries.empty(),
                           std::string(text));
        return 0;
    }
    if (writable) {
        const std::string written = SkinFileOf(skin);
        CALVORA_FUZZ_CHECK(Same(ParseSkinText(written), skin), written);
    }
    return 0;
}
