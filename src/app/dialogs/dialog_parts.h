#pragma once

#include "finance/financial_types.h"

#include <string>
#include <vector>

#include <QDate>
#include <QString>

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QWidget;

// Pieces the preference dialogs share.

// A label whose "&" letter moves the focus to `buddy`.
QLabel* BuddyLabel(const QString& caption, QWidget* buddy, QWidget* parent);
// Fills a list with rows of the string table as shown (calvora::ShownList in `context`); the
// chosen row stays chosen when the list is filled again (on a language change).
void FillRows(QComboBox& box, const std::vector<std::string>& rows, const char* context);
// A push button named for its control name, with its caption.
QPushButton* NamedButton(const QString& name, const QString& caption, QWidget* parent);
// Shows a dialog window-modal to its parent (help windows and other programs stay usable
// while it is open) and waits for it; true when it closed with OK.
bool RunWindowModal(QDialog& dialog);

// Day numbers (days from 30 December 1899) and calendar dates.
QDate DateOfDayNumber(calvora::TDateTime day);
calvora::TDateTime DayNumberOf(const QDate& date);
