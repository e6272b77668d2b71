#include "app/shell/settings_writes.h"

#include "app/shell/user_prompts.h"

void ShowSaveProblem(QWidget* parent, const calvora::TAppInfoXML& settings) {
    if (!settings.SaveProblem().empty())
        UserPrompts::current().warn(parent, QString::fromStdString(settings.SaveProblem()));
}

void ShowSettingsError(QWidget* parent, const calvora::ECalvoraError& error) {
    UserPrompts::current().fail(parent, QString::fromUtf8(error.what()));
}
