#pragma once

#include <string>

#include <QRect>
#include <QString>

namespace calvora {
class TAppInfoXML;
} // namespace calvora

// Where a tool window was last placed: the bounds stored under `key`, fitted to the primary
// screen's free area; `current` when none are stored.
QRect StoredWindowBounds(const calvora::TAppInfoXML& settings, const std::string& key,
                         const QRect& current);

// The folder the open and save dialogs start in: the data folder of the settings, or the
// default data folder when none is set, ending in "/".
QString DataFolderPath(const calvora::TAppInfoXML& settings);
