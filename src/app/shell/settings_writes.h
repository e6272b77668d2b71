#pragma once

#include "finance/finance_errors.h"
#include "persistence/app_info_xml.h"

class QWidget;

// Warns the user when the settings file could not be saved (the last save failed); nothing
// while saves succeed.
void ShowSaveProblem(QWidget* parent, const calvora::TAppInfoXML& settings);

// Shows an error the settings store raised.
void ShowSettingsError(QWidget* parent, const calvora::ECalvoraError& error);

// Runs one change of the settings made by a user action: a key the store refuses is shown
// as an error, a failed save as a warning. False when the store refused the change.
template <class Change>
bool StoreSettings(QWidget* parent, calvora::TAppInfoXML& settings, Change change) {
    bool stored = true;
    try {
        change();
    } catch (const calvora::ECalvoraError& error) {
        ShowSettingsError(parent, error);
        stored = false;
    }
    ShowSaveProblem(parent, settings);
    return stored;
}
