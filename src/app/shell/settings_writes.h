#pragma once

#include "finance/finance_errors.h"
#include "persistence/app_info_xml.h"

class QWidget;
class UserPrompts;

// Warns the user when the settings file could not be saved (the last save failed); nothing
// while saves succeed.
void ShowSaveProblem(QWidget* parent, UserPrompts& prompts, const calvora::TAppInfoXML& settings);

// Shows an error the settings store raised.
void ShowSettingsError(QWidget* parent, UserPrompts& prompts, const calvora::ECalvoraError& error);

// Runs one change of the settings made by a user action: a key the store refuses is shown
// as an error, a failed save as a warning. False when the store refused the change.
template <class Change>
bool StoreSettings(QWidget* parent, UserPrompts& prompts, calvora::TAppInfoXML& settings,
                   Change change) {
    bool stored = true;
    try {
        change();
    } catch (const calvora::ECalvoraError& error) {
        ShowSettingsError(parent, prompts, error);
        stored = false;
    }
    ShowSaveProblem(parent, prompts, settings);
    return stored;
}
