/*
 * Moves choice fields between the core and Qt combo boxes, and mirrors a QAction on a push button.
 * Filling and selecting block the box's signals, so loading from the core fires no change
 * handlers.
 */
#include "app/refinance/refinance_controls.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>

void FillChoice(QComboBox& list, const calvora::ChoiceField& choice) {
    const QSignalBlocker quiet(list);
    list.clear();
    for (const std::string& item : choice.Items)
        list.addItem(QString::fromStdString(item));
    // Keeps at least one visible row for an empty list; otherwise the list opens showing every
    // item without scrolling.
    list.setMaxVisibleItems(std::max(1, list.count()));
    list.setCurrentIndex(choice.Index);
}

void SelectChoice(QComboBox& list, int row) {
    const QSignalBlocker quiet(list);
    list.setCurrentIndex(row);
}

void TakeChoice(const QComboBox& list, calvora::ChoiceField& choice) {
    choice.Index = list.currentIndex();
    choice.Text = list.currentText().toStdString();
}

// follow runs once now and again on every change to the action, and a click triggers the action.
// Both connections end when either object is destroyed.
void ShowActionOnButton(QAbstractButton& button, QAction& action) {
    auto follow = [&button, &action] {
        button.setText(action.text());
        button.setEnabled(action.isEnabled());
    };
    follow();
    QObject::connect(&action, &QAction::changed, &button, follow);
    QObject::connect(&button, &QAbstractButton::clicked, &action, &QAction::trigger);
}
