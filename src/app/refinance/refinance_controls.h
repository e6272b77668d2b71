#pragma once

#include "calculators/choice_field.h"

class QAbstractButton;
class QAction;
class QComboBox;

// Fills a drop-down list with a choice's rows and selects its row, without signals.
void FillChoice(QComboBox& list, const calvora::ChoiceField& choice);
// Selects a row of a filled list without signals.
void SelectChoice(QComboBox& list, int row);
// The selected row and its shown text into a choice.
void TakeChoice(const QComboBox& list, calvora::ChoiceField& choice);

// Makes a push button a face of an action: the button shows the action's text and enabled
// state whenever they change (its hint stays its own), and pressing it triggers the action.
void ShowActionOnButton(QAbstractButton& button, QAction& action);
