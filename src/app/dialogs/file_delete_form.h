#pragma once

#include "app/widgets/text_bindings.h"

#include <QDialog>

class UserPrompts;

namespace calvora {
class TAppInfoXML;
}

inline constexpr int kHelpTopicResetOptions = 5870;

// "Reset Program Options": Yes deletes the settings file (the store starts again from its
// defaults, keeping its identity, so open windows are unharmed) and then the last-entered
// files; a settings file that cannot be deleted is reported and nothing else is touched.
class TfrmFileDeleteFormSettings : public QDialog {
    Q_OBJECT

public:
    TfrmFileDeleteFormSettings(calvora::TAppInfoXML& settings, UserPrompts& prompts,
                               QWidget* parent = nullptr);

    // Yes: resets, reports a failure, closes (accepted only when the reset was done).
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    calvora::TAppInfoXML& m_settings;
    UserPrompts& m_prompts;
    TTextBindings m_texts{"TfrmFileDeleteFormSettings"};
};
