#pragma once

#include "persistence/app_info_xml.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calvora {

/// Characters of the preparer's name that are kept.
inline constexpr std::size_t kPreparerLength = 40;

/// The first `count` characters (code points) of a UTF-8 text, never a part of one.
std::string FirstCharacters(std::string_view utf8, std::size_t count);

/// A drop-down list of the global options: its key, its rows and the row the Defaults
/// button picks. Label and rows are English; the labels are in the catalogue under the
/// dialog's own context "TfrmGlobalSettings", and the rows are shown with ShownList(Rows()).
struct TGlobalChoice {
    const TAppInfoKey<std::int32_t>& Key;
    const char* Label;
    const std::vector<std::string>& (*Rows)();
    std::int32_t Default;
};

/// The six lists shown, top to bottom: points are, days in year, payment period,
/// compounding period, amortizing method, apply US rule.
std::span<const TGlobalChoice> GlobalChoices();

/// The working copy of the global defaults: filled from the settings, changed by the
/// dialog and by Defaults, stored on OK. Every value starts as stored (the rate and
/// points included); a stored list row outside its list starts as the list's Defaults
/// row, so no list ever shows blank or stores -1.
class TbufGlobalSettings {
public:
    explicit TbufGlobalSettings(TAppInfoXML& settings);

    TAppInfoXML& Settings() { return m_settings; }
    TAppInfoFields& Values() { return m_values; }
    const TAppInfoFields& Values() const { return m_values; }

    /// Sets every value the dialog carries to its Defaults-button value; nothing is
    /// written.
    void SetDefaults();
    /// Writes the values whose keys differ from the stored ones; the preparer's name is
    /// cut to kPreparerLength characters and a list row outside its list becomes its
    /// default first. The data folder is kept whole.
    void Store();

private:
    void CheckChoices();

    TAppInfoXML& m_settings;
    TAppInfoFields m_values;
};

} // namespace calvora
