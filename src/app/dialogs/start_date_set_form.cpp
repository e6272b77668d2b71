/*
 * Builds and runs the assumed start date dialog: two radio buttons choose between a date picker
 * and a list of rules, with OK, Cancel and Help below. The constructor fills the widgets from the
 * buffer's transfer record and then applies the stored choice at once with apply(false). OK goes
 * through apply(true), which collects the widgets into the buffer, stores the settings and tells
 * open windows. The rule names and the two labels come from the core and are translated under
 * kStartDateContext, so showCoreTexts runs again on each language change, alongside the text
 * bindings.
 */
#include "app/dialogs/start_date_set_form.h"

#include "app/dialogs/dialog_parts.h"
#include "app/shell/app_notices.h"
#include "app/shell/help_router.h"
#include "app/shell/settings_writes.h"
#include "finance/translation.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmStartDateSettings::TfrmStartDateSettings(calvora::TAppInfoXML& settings, UserPrompts& prompts,
                                             calvora::TClock today, const std::string& dateMask,
                                             QWidget* parent, TAppNotices* notices)
    : QDialog(parent)
    , m_prompts(prompts)
    , m_notices(notices)
    , m_buffer(settings, std::move(today)) {
    setObjectName(QStringLiteral("frmStartDateSettings"));
    m_texts.add(this, &QWidget::setWindowTitle, QT_TR_NOOP("Start Date Setting"));
    HelpRouter::setTopic(this, kHelpTopicStartDate);
    const calvora::TStartDateSettingsTransferRec& transfer = m_buffer.Transfer();

    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    m_fixed = new QRadioButton(group);
    m_fixed->setObjectName(QStringLiteral("rbFixedDate"));
    m_byRule = new QRadioButton(group);
    m_byRule->setObjectName(QStringLiteral("rbRule"));
    m_date = new QDateEdit(group);
    m_date->setObjectName(QStringLiteral("dtpStartDate"));
    m_date->setCalendarPopup(true);
    // The picker shows dates in the caller's mask, so it follows the regional short-date format
    // rather than Qt's default.
    m_date->setDisplayFormat(QString::fromStdString(dateMask));
    m_rules = new QComboBox(group);
    m_rules->setObjectName(QStringLiteral("cbxStartDateRule"));
    // Both labels start empty; showCoreTexts gives them their text.
    m_dateLabel = BuddyLabel(QString(), m_date, group);
    m_ruleLabel = BuddyLabel(QString(), m_rules, group);
    // Runs only once the rule list, both labels and both radio buttons exist, since it writes to
    // all of them.
    showCoreTexts();
    grid->addWidget(m_fixed, 0, 0);
    grid->addWidget(m_dateLabel, 0, 1);
    grid->addWidget(m_date, 0, 2);
    grid->addWidget(m_byRule, 1, 0);
    grid->addWidget(m_ruleLabel, 1, 1);
    grid->addWidget(m_rules, 1, 2);
    grid->setColumnStretch(2, 1);

    QPushButton* ok = NamedButton(QStringLiteral("btnOK"), QString(), this);
    ok->setDefault(true);
    QPushButton* cancel = NamedButton(QStringLiteral("btnCancel"), QString(), this);
    QPushButton* help = NamedButton(QStringLiteral("btnHelp"), QString(), this);
    m_texts.add(ok, &QAbstractButton::setText, QT_TR_NOOP("OK"));
    m_texts.add(cancel, &QAbstractButton::setText, QT_TR_NOOP("&Cancel"));
    m_texts.add(help, &QAbstractButton::setText, QT_TR_NOOP("&Help"));
    // OK goes to the overridden accept, so storing happens before the dialog closes.
    connect(ok, &QPushButton::clicked, this, &TfrmStartDateSettings::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmStartDateSettings::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { HelpRouter::requestTopic(this, kHelpTopicStartDate); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {ok, cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // The widgets are set before the toggled connection exists, so checking the stored radio
    // button does not reach the slot; applyEnabling is called directly instead.
    m_rules->setCurrentIndex(transfer.Rule);
    m_date->setDate(DateOfDayNumber(transfer.Date));
    (transfer.FixedDate ? m_fixed : m_byRule)->setChecked(true);
    applyEnabling();
    connect(m_fixed, &QRadioButton::toggled, this, &TfrmStartDateSettings::applyEnabling);
    // The stored choice is applied again on opening, so a rule follows the calendar even
    // when the dialog is cancelled.
    apply(false);
}

// Called from the constructor and on every language change, so it rebuilds the rule rows from
// transfer.Rules each time.
void TfrmStartDateSettings::showCoreTexts() {
    const calvora::TStartDateSettingsTransferRec& transfer = m_buffer.Transfer();
    FillRows(*m_rules, transfer.Rules, calvora::kStartDateContext);
    // The radio buttons carry no text of their own: the labels beside them name them.
    m_dateLabel->setText(QString::fromStdString(
        calvora::TranslateText(calvora::kStartDateContext, transfer.DateLabel)));
    m_ruleLabel->setText(QString::fromStdString(
        calvora::TranslateText(calvora::kStartDateContext, transfer.RuleLabel)));
    // The accessible names are copied after the labels are set, so they change with the language
    // too.
    m_fixed->setAccessibleName(m_dateLabel->text());
    m_byRule->setAccessibleName(m_ruleLabel->text());
}

void TfrmStartDateSettings::changeEvent(QEvent* event) {
    // The bindings restore the title and button texts; the core's texts are not held by them, so
    // they are rebuilt separately.
    if (event->type() == QEvent::LanguageChange) {
        m_texts.apply();
        showCoreTexts();
    }
    QDialog::changeEvent(event);
}

// With Fixed checked, the date picker and its label are enabled and the rule list and its label
// are not; otherwise the reverse. toggled fires on both checking and unchecking, so either radio
// button updates the enabling.
void TfrmStartDateSettings::applyEnabling() {
    const bool fixed = m_fixed->isChecked();
    m_date->setEnabled(fixed);
    m_dateLabel->setEnabled(fixed);
    m_rules->setEnabled(!fixed);
    m_ruleLabel->setEnabled(!fixed);
}

// Rule is the list's current index, which Qt gives as -1 when nothing is selected; the date is
// stored as a day number.
void TfrmStartDateSettings::collect() {
    calvora::TStartDateSettingsTransferRec& transfer = m_buffer.Transfer();
    transfer.FixedDate = m_fixed->isChecked();
    transfer.Rule = m_rules->currentIndex();
    transfer.Date = DayNumberOf(m_date->date());
}

// collect runs first, so the buffer holds what the widgets show. Inside StoreSettings an accepted
// dialog runs Accept, while opening runs only ApplyChoice. The notice is sent in both cases, after
// the store, whatever it did.
void TfrmStartDateSettings::apply(bool accepted) {
    collect();
    calvora::TAppInfoXML& settings = m_buffer.Settings();
    StoreSettings(this, m_prompts, settings, [&] {
        if (accepted)
            m_buffer.Accept();
        else
            m_buffer.ApplyChoice();
    });
    if (m_notices != nullptr)
        emit m_notices->assumedStartDateChanged();
}

// The choice is stored while the dialog still exists, and the dialog closes afterwards in every
// case.
void TfrmStartDateSettings::accept() {
    apply(true);
    QDialog::accept();
}
