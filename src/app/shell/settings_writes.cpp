/*
 * Reports settings problems through the user prompts: a failed save as a warning, and a store
 * error's text as a failure message.
 */
#include "app/shell/settings_writes.h"

#include "app/shell/user_prompts.h"

void ShowSaveProblem(QWidget* parent, UserPrompts& prompts, const calvora::TAppInfoXML& settings) {
    if (!settings.SaveProblem().empty())
        prompts.warn(parent, QString::fromStdString(settings.SaveProblem()));
}

void ShowSettingsError(QWidget* parent, UserPrompts& prompts, const calvora::ECalvoraError& error) {
    prompts.fail(parent, QString::fromUtf8(error.what()));
}
