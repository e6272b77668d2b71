#pragma once

#include <QString>

class QWidget;
class TSkinEngine;

namespace calvora {
class TAppInfoXML;
}

// Renders the preference dialogs, the tip of the day, the About box and the skin dialog
// under each shipped skin to PNG files in `folder`.
void SavePreferenceDialogs(QWidget& owner, calvora::TAppInfoXML& settings, TSkinEngine& skins,
                           const QString& folder);
