#pragma once

#include "amortization/amort_simple_records.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class TqvNumEdit;
class UserPrompts;

namespace calvora {
class TMasks;
} // namespace calvora

// The amortization window's "Extra Payments" page: the list of extra principal payments
// with an editor to add, change and remove them, and what they save once calculated. It
// edits a copy of the list and tells the window when it changed; the figures come from
// the buffer.
class TAmortExtrasPage : public QWidget {
    Q_OBJECT

public:
    TAmortExtrasPage(const calvora::TMasks* masks, UserPrompts& prompts, std::string dateMask,
                     QWidget* parent = nullptr);

    // Shows a list (a loaded file's, or after Reset) without reporting a change.
    void setExtras(const std::vector<calvora::TAmortExtraPayment>& extras);
    const std::vector<calvora::TAmortExtraPayment>& extras() const { return m_extras; }
    // The editor's values as one extra payment.
    calvora::TAmortExtraPayment edited() const;
    // Fills the editor (the list keeps its selection).
    void setEdited(const calvora::TAmortExtraPayment& extra);
    // The savings of the last calculation; none hides them. moneyText formats an amount
    // as the schedule grid does.
    void showSavings(const std::optional<calvora::TAmortExtraSavings>& savings,
                     const std::function<QString(calvora::Extended)>& moneyText);
    // The savings as shown, one "caption<TAB>without<TAB>with" line each.
    QStringList savingsTexts() const;

    QListWidget* list() const { return m_list; }

public slots:
    void addExtra();
    void updateExtra();
    void removeExtra();

signals:
    void extrasChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Sets every caption and the list's descriptions in the interface language.
    void retranslate();
    void refreshList();
    void selectionChanged();
    void recurringToggled();
    // Warns and keeps the editor when the amount is below 0.01.
    bool amountGiven(const calvora::TAmortExtraPayment& extra);
    QString describe(const calvora::TAmortExtraPayment& extra) const;

    std::vector<calvora::TAmortExtraPayment> m_extras;
    UserPrompts& m_prompts;
    std::string m_dateMask;
    QListWidget* m_list = nullptr;
    QDateEdit* m_date = nullptr;
    TqvNumEdit* m_amount = nullptr;
    QCheckBox* m_recurring = nullptr;
    QComboBox* m_period = nullptr;
    QSpinBox* m_count = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_remove = nullptr;
    QLabel* m_savingsHint = nullptr;
    QLabel* m_intro = nullptr;
    QGroupBox* m_editor = nullptr;
    QGroupBox* m_savingsBox = nullptr;
    // Captions of amount, date, period and count.
    std::array<QLabel*, 4> m_fieldCaptions{};
    std::vector<std::array<QLabel*, 3>> m_savingsCells;
};
