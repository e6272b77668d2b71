#include "app/dialogs/dialog_parts.h"

#include <cmath>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace {

const QDate kDayZero(1899, 12, 30);

} // namespace

QLabel* BuddyLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

void FillRows(QComboBox& box, const std::vector<std::string>& rows) {
    box.clear();
    for (const std::string& row : rows)
        box.addItem(QString::fromStdString(row));
    // Every row shows without scrolling.
    box.setMaxVisibleItems(static_cast<int>(rows.size()));
}

QPushButton* NamedButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

bool RunWindowModal(QDialog& dialog) {
    dialog.setWindowModality(dialog.parentWidget() != nullptr ? Qt::WindowModal
                                                              : Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted;
}

QDate DateOfDayNumber(calvora::TDateTime day) {
    return kDayZero.addDays(static_cast<qint64>(std::floor(day)));
}

calvora::TDateTime DayNumberOf(const QDate& date) {
    return static_cast<calvora::TDateTime>(kDayZero.daysTo(date));
}
