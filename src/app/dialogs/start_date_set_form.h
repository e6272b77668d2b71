#pragma once

#include "app/widgets/text_bindings.h"
#include "persistence/start_date_settings.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class TAppNotices;
class UserPrompts;

inline constexpr int kHelpTopicStartDate = 5580;

// "Start Date Setting": the assumed start date is either a fixed date or a rule applied to
// today. Opening applies the stored choice at once (so a rule follows the calendar); OK
// stores the choice. Open calculators show the new date in their status bars at once.
class TfrmStartDateSettings : public QDialog {
    Q_OBJECT

public:
    TfrmStartDateSettings(calvora::TAppInfoXML& settings, UserPrompts& prompts,
                          calvora::TClock today, const std::string& dateMask,
                          QWidget* parent = nullptr, TAppNotices* notices = nullptr);

    QRadioButton* fixedDateButton() const { return m_fixed; }
    QRadioButton* ruleButton() const { return m_byRule; }
    QDateEdit* datePicker() const { return m_date; }
    QComboBox* ruleBox() const { return m_rules; }
    QLabel* dateLabel() const { return m_dateLabel; }
    QLabel* ruleLabel() const { return m_ruleLabel; }

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The labels and rules the core keeps, in the interface language.
    void showCoreTexts();
    void applyEnabling();
    void collect();
    void apply(bool accepted);

    UserPrompts& m_prompts;
    // Where open windows hear of a new assumed start date; none tells no one.
    TAppNotices* m_notices;
    calvora::TbufStartDateSettings m_buffer;
    TTextBindings m_texts{"TfrmStartDateSettings"};
    QRadioButton* m_fixed = nullptr;
    QRadioButton* m_byRule = nullptr;
    QLabel* m_dateLabel = nullptr;
    QLabel* m_ruleLabel = nullptr;
    QDateEdit* m_date = nullptr;
    QComboBox* m_rules = nullptr;
};
