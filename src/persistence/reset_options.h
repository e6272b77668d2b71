#pragma once

#include "persistence/app_info_xml.h"

#include <span>
#include <string>
#include <string_view>

namespace calvora {

/// The last-entered files of the maker's tools that a reset of the program options
/// deletes from the settings folder: "Last." and a tool's file-kind extension. The
/// amortization tool's "Last.bam" is not among them: it is a data file the user may
/// have saved on purpose, and it lives in the data folder.
std::span<const std::string_view> ResetQuickFileNames();

/// Resets every program option: the settings file is deleted first and the store
/// starts again from its defaults (TAppInfoXML::ResetToDefaults); only then are the
/// last-entered files deleted, failures to do so ignored. When the settings file
/// cannot be deleted nothing else is touched and the reason is returned; empty on
/// success.
std::string ResetProgramOptions(TAppInfoXML& settings);

} // namespace calvora
