/*
 * Holds small helpers shared by the dialogs: buddy labels, combo lists that can be refilled with
 * translated rows, push buttons that never become default by focus, modal running, and conversion
 * between day numbers and QDate.
 */
#include "app/dialogs/dialog_parts.h"

#include "finance/financial_lists.h"

#include <cmath>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QDate kDayZero(1899, 12, 30);

} // namespace

QLabel* BuddyLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

void FillRows(QComboBox& box, const std::vector<std::string>& rows, const char* context) {
    // Filled again on a language change: the chosen row stays chosen.
    const int chosen = box.currentIndex();
    // Signals are blocked so that clearing and refilling the list do not report index changes to
    // connected slots.
    const QSignalBlocker quiet(box);
    box.clear();
    for (const std::string& row : calvora::ShownList(rows, context))
        box.addItem(QString::fromStdString(row));
    // If the saved row is -1 or beyond the new count, Qt's own choice after the refill stands.
    if (chosen >= 0 && chosen < box.count())
        box.setCurrentIndex(chosen);
    // Every row shows without scrolling.
    box.setMaxVisibleItems(static_cast<int>(rows.size()));
}

QPushButton* NamedButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // With autoDefault off, taking focus does not make a button the default; only setDefault makes
    // Enter press it.
    button->setAutoDefault(false);
    return button;
}

bool RunWindowModal(QDialog& dialog) {
    dialog.setWindowModality(dialog.parentWidget() != nullptr ? Qt::WindowModal
                                                              : Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted;
}

QDate DateOfDayNumber(calvora::TDateTime day) {
    // The fraction is dropped by floor, so 2.75 and 2.0 both give two days after day zero, while
    // -0.5 gives one day before it.
    return kDayZero.addDays(static_cast<qint64>(std::floor(day)));
}

calvora::TDateTime DayNumberOf(const QDate& date) {
    // Only whole days are counted, so the result never has a fraction.
    return static_cast<calvora::TDateTime>(kDayZero.daysTo(date));
}
