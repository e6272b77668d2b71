/*
 * Keeps a list of extra principal payments, edits them one at a time and shows what they save.
 * m_extras holds the entries; refreshList rebuilds the list widget from it, and the current row
 * decides which entry the editor shows and which one Change and Remove act on. Add, Change and
 * Remove each check the editor, alter m_extras, refresh the list and emit extrasChanged.
 * showSavings fills a five-row table of figures without and with the extras, or hides it behind a
 * hint when no result is given. savingsTexts reads that table back as tab-separated lines.
 */
#include "app/amortization/amort_extras_page.h"

#include "amortization/amort_extra_payments.h"
#include "app/calculators/calc_field.h"
#include "app/shell/user_prompts.h"
#include "app/widgets/num_edit.h"
#include "finance/financial_lists.h"
#include "persistence/date_pattern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Extra payments recur weekly to annually: the payment-period rows of those codes.
constexpr int kFirstPeriod = calvora::fqWeekly;
// Codes from kFirstPeriod to kLastPeriod inclusive become the period combo's rows, each carrying
// its code as item data.
constexpr int kLastPeriod = calvora::fqAnnually;

// Captions of the five savings rows, in the order of the values showSavings puts beside them;
// marked for this page's translation context and translated in retranslate.
const char* const kSavingsCaptions[] = {
    QT_TRANSLATE_NOOP("TAmortExtrasPage", "Payoff date:"),
    QT_TRANSLATE_NOOP("TAmortExtrasPage", "Number of payments:"),
    QT_TRANSLATE_NOOP("TAmortExtrasPage", "Total interest:"),
    QT_TRANSLATE_NOOP("TAmortExtrasPage", "Interest saved:"),
    QT_TRANSLATE_NOOP("TAmortExtrasPage", "Time saved:")};

// The payment period's row of a recurring extra payment's code.
QString PeriodText(int code) {
    // The frequency list is read at code minus one, so code 3 shows the list's row 2; the text is
    // looked up again on each language change.
    return QString::fromStdString(
        calvora::ShownListText(calvora::PaymentFrequencyList(), code - 1));
}

} // namespace

TAmortExtrasPage::TAmortExtrasPage(const calvora::TMasks* masks, UserPrompts& prompts,
                                   std::string dateMask, QWidget* parent)
    : QWidget(parent)
    , m_prompts(prompts)
    , m_dateMask(std::move(dateMask)) {
    auto* layout = new QVBoxLayout(this);
    m_intro = new QLabel(this);
    m_intro->setWordWrap(true);
    layout->addWidget(m_intro);

    auto* row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstExtras"));
    m_list->setMinimumWidth(300);
    row->addWidget(m_list, 1);

    auto* editor = new QGroupBox(this);
    m_editor = editor;
    auto* form = new QGridLayout(editor);
    // The amount takes the money format and refuses negatives; amountGiven still rejects anything
    // under 0.01.
    m_amount = new TqvNumEdit(editor, masks);
    m_amount->setObjectName(QStringLiteral("oedExtraAmount"));
    ApplyFieldFormat(*m_amount, CalcFormat::Money, 9, masks);
    m_amount->setAcceptNegatives(false);
    m_date = new QDateEdit(editor);
    m_date->setObjectName(QStringLiteral("dteExtraDate"));
    m_date->setCalendarPopup(true);
    // Dates are shown in the same mask that describe and showSavings use to write them.
    m_date->setDisplayFormat(QString::fromStdString(m_dateMask));
    m_date->setDate(QDate::currentDate());
    m_recurring = new QCheckBox(editor);
    m_recurring->setObjectName(QStringLiteral("chkRecurring"));
    m_period = new QComboBox(editor);
    m_period->setObjectName(QStringLiteral("cbxExtraPeriod"));
    for (int code = kFirstPeriod; code <= kLastPeriod; ++code)
        m_period->addItem(PeriodText(code), code);
    // Monthly is the default period, the same one setEdited falls back to.
    m_period->setCurrentIndex(m_period->findData(calvora::fqMonthly));
    m_count = new QSpinBox(editor);
    m_count->setObjectName(QStringLiteral("spnExtraCount"));
    // 0 shows retranslate's special value text, Until paid off; up to 32767 repetitions can be
    // entered.
    m_count->setRange(0, 32767);
    QWidget* const fields[] = {m_amount, m_date, m_recurring, m_period, m_count};
    int line = 0;
    std::size_t captioned = 0;
    // The check box carries its own text, so only four controls get a label: m_fieldCaptions 0 to
    // 3 for amount, date, period and count, the order retranslate sets them in.
    for (QWidget* control : fields) {
        if (control != m_recurring) {
            auto* label = new QLabel(editor);
            label->setBuddy(control);
            form->addWidget(label, line, 0, Qt::AlignRight);
            m_fieldCaptions[captioned++] = label;
        }
        form->addWidget(control, line++, 1);
    }
    auto* buttons = new QHBoxLayout;
    m_add = new QPushButton(editor);
    m_add->setObjectName(QStringLiteral("btnAddExtra"));
    m_update = new QPushButton(editor);
    m_update->setObjectName(QStringLiteral("btnChangeExtra"));
    m_remove = new QPushButton(editor);
    m_remove->setObjectName(QStringLiteral("btnRemoveExtra"));
    for (QPushButton* button : {m_add, m_update, m_remove})
        buttons->addWidget(button);
    // The Add, Change and Remove buttons span both columns below the last field.
    form->addLayout(buttons, line, 0, 1, 2);
    row->addWidget(editor);
    layout->addLayout(row, 1);

    auto* savings = new QGroupBox(this);
    m_savingsBox = savings;
    savings->setObjectName(QStringLiteral("grpSavings"));
    auto* table = new QGridLayout(savings);
    m_savingsHint = new QLabel(savings);
    table->addWidget(m_savingsHint, 0, 0, 1, 3);
    auto* without = new QLabel(savings);
    auto* with = new QLabel(savings);
    table->addWidget(without, 1, 1, Qt::AlignRight);
    table->addWidget(with, 1, 2, Qt::AlignRight);
    // Rows 2 to 6 each hold a caption cell and the without and with values; row 0 is the hint and
    // row 1 the column headings.
    for (int i = 0; i < 5; ++i) {
        std::array<QLabel*, 3> cells{};
        for (int c = 0; c < 3; ++c) {
            cells[static_cast<std::size_t>(c)] = new QLabel(savings);
            table->addWidget(cells[static_cast<std::size_t>(c)], i + 2, c,
                             c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        }
        m_savingsCells.push_back(cells);
    }
    // The headings are kept as a sixth entry with a null third cell, which is why showSavings
    // skips null cells and retranslate reaches them as m_savingsCells[5].
    m_savingsCells.push_back({without, with, nullptr});
    layout->addWidget(savings);

    connect(m_add, &QPushButton::clicked, this, &TAmortExtrasPage::addExtra);
    connect(m_update, &QPushButton::clicked, this, &TAmortExtrasPage::updateExtra);
    connect(m_remove, &QPushButton::clicked, this, &TAmortExtrasPage::removeExtra);
    connect(m_list, &QListWidget::currentRowChanged, this, &TAmortExtrasPage::selectionChanged);
    connect(m_recurring, &QCheckBox::toggled, this, &TAmortExtrasPage::recurringToggled);
    retranslate();
    // toggled does not fire for the initial unchecked state, so period and count are disabled
    // here; selectionChanged likewise disables Change and Remove while nothing is selected.
    recurringToggled();
    selectionChanged();
    // An empty formatter is enough because showSavings returns before using it when no savings are
    // given; this shows the hint.
    showSavings(std::nullopt, {});
}

void TAmortExtrasPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TAmortExtrasPage::retranslate() {
    m_intro->setText(tr("Payments of principal beyond the scheduled payment. The periodic payment "
                        "stays as calculated without them; they end the loan sooner."));
    m_editor->setTitle(tr("Extra payment"));
    m_recurring->setText(tr("&Recurring"));
    m_count->setSpecialValueText(tr("Until paid off"));
    const QString captions[] = {tr("A&mount:"), tr("&Date (first):"), tr("Ever&y:"), tr("&Times:")};
    for (std::size_t i = 0; i < m_fieldCaptions.size(); ++i)
        m_fieldCaptions[i]->setText(captions[i]);
    m_add->setText(tr("&Add"));
    m_update->setText(tr("Chan&ge"));
    m_remove->setText(tr("Remo&ve"));
    m_savingsBox->setTitle(tr("What the extra payments save"));
    m_savingsHint->setText(tr("Press Calc on the Calculator page to see what they save."));
    m_savingsCells[5][0]->setText(tr("Without extras"));
    m_savingsCells[5][1]->setText(tr("With extras"));
    for (std::size_t i = 0; i < 5; ++i)
        m_savingsCells[i][0]->setText(tr(kSavingsCaptions[i]));
    // Each period row is renamed from its stored code, so the selection and item data survive the
    // change of language.
    for (int row = 0; row < m_period->count(); ++row)
        m_period->setItemText(row, PeriodText(m_period->itemData(row).toInt()));
    // The descriptions come from the core in the interface language.
    for (int row = 0; row < m_list->count() && row < static_cast<int>(m_extras.size()); ++row)
        m_list->item(row)->setText(describe(m_extras[static_cast<std::size_t>(row)]));
}

QString TAmortExtrasPage::describe(const calvora::TAmortExtraPayment& extra) const {
    // An amount of 250 reads 250.00, then two spaces and the core's description of the payment.
    return QStringLiteral("%1  %2").arg(
        QString::number(extra.Amount, 'f', 2),
        QString::fromStdString(calvora::DescribeExtraPayment(extra, m_dateMask)));
}

void TAmortExtrasPage::refreshList() {
    // The previous row is kept while it exists, otherwise clamped to the last row; an empty list
    // gives -1, nothing selected. Removing the last of 3 entries at row 2 leaves 2 items and
    // selects row 1.
    const int current = m_list->currentRow();
    m_list->clear();
    for (const calvora::TAmortExtraPayment& extra : m_extras)
        m_list->addItem(describe(extra));
    m_list->setCurrentRow(std::min(current, m_list->count() - 1));
    // Called directly so the buttons and editor follow the row finally selected.
    selectionChanged();
}

// Replaces all entries; unlike the buttons, this emits no extrasChanged.
void TAmortExtrasPage::setExtras(const std::vector<calvora::TAmortExtraPayment>& extras) {
    m_extras = extras;
    refreshList();
}

// The period is kept even for a one-off payment, while Count is forced to 0 then; a recurring
// Count of 0 means until paid off.
calvora::TAmortExtraPayment TAmortExtrasPage::edited() const {
    calvora::TAmortExtraPayment extra;
    extra.Amount = m_amount->value();
    extra.Date = FromQDate(m_date->date());
    extra.Recurring = m_recurring->isChecked();
    extra.Frequency = static_cast<std::uint8_t>(m_period->currentData().toInt());
    extra.Count = extra.Recurring ? m_count->value() : 0;
    return extra;
}

// Setting the check box fires toggled, which enables or disables period and count to match; a
// frequency not in the combo falls back to monthly.
void TAmortExtrasPage::setEdited(const calvora::TAmortExtraPayment& extra) {
    m_amount->setValue(extra.Amount);
    m_date->setDate(ToQDate(extra.Date));
    m_recurring->setChecked(extra.Recurring);
    const int period = m_period->findData(static_cast<int>(extra.Frequency));
    m_period->setCurrentIndex(period < 0 ? m_period->findData(calvora::fqMonthly) : period);
    m_count->setValue(extra.Count);
}

// Rejects amounts under 0.01 with a warning and puts the focus on the amount, so the caller only
// has to return.
bool TAmortExtrasPage::amountGiven(const calvora::TAmortExtraPayment& extra) {
    if (extra.Amount >= 0.01)
        return true;
    m_prompts.warn(this, tr("Enter an extra payment of at least 0.01."));
    m_amount->setFocus();
    return false;
}

void TAmortExtrasPage::addExtra() {
    const calvora::TAmortExtraPayment extra = edited();
    if (!amountGiven(extra))
        return;
    m_extras.push_back(extra);
    refreshList();
    // Selecting the new last row loads it into the editor and enables Change and Remove.
    m_list->setCurrentRow(static_cast<int>(m_extras.size()) - 1);
    emit extrasChanged();
}

void TAmortExtrasPage::updateExtra() {
    const int row = m_list->currentRow();
    const calvora::TAmortExtraPayment extra = edited();
    // row is tested first, so no warning appears when nothing is selected.
    if (row < 0 || !amountGiven(extra))
        return;
    m_extras[static_cast<std::size_t>(row)] = extra;
    refreshList();
    emit extrasChanged();
}

void TAmortExtrasPage::removeExtra() {
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // row indexes m_extras directly because the list is rebuilt from it with one item per entry.
    m_extras.erase(m_extras.begin() + row);
    refreshList();
    emit extrasChanged();
}

void TAmortExtrasPage::selectionChanged() {
    const int row = m_list->currentRow();
    // The row is checked against m_extras as well, so it never indexes past the vector; without a
    // selection the editor keeps what was typed.
    const bool selected = row >= 0 && row < static_cast<int>(m_extras.size());
    m_update->setEnabled(selected);
    m_remove->setEnabled(selected);
    if (selected)
        setEdited(m_extras[static_cast<std::size_t>(row)]);
}

void TAmortExtrasPage::recurringToggled() {
    m_period->setEnabled(m_recurring->isChecked());
    m_count->setEnabled(m_recurring->isChecked());
}

void TAmortExtrasPage::showSavings(const std::optional<calvora::TAmortExtraSavings>& savings,
                                   const std::function<QString(calvora::Extended)>& moneyText) {
    // Without savings the hint shows and every cell, headings included, is hidden; with savings it
    // is the reverse.
    m_savingsHint->setVisible(!savings);
    for (const auto& cells : m_savingsCells)
        for (QLabel* cell : cells)
            if (cell != nullptr)
                cell->setVisible(savings.has_value());
    if (!savings)
        return;
    const calvora::TAmortExtraSavings& s = *savings;
    const auto date = [&](calvora::TDateTime day) {
        return QString::fromStdString(calvora::FormatDateText(day, m_dateMask));
    };
    // Interest saved and time saved have only a with-extras value, so their without column stays
    // empty.
    const QString values[5][2] = {
        {date(s.Without.PayoffDate), date(s.With.PayoffDate)},
        {QString::number(s.Without.Payments), QString::number(s.With.Payments)},
        {moneyText(s.Without.TotalInterest), moneyText(s.With.TotalInterest)},
        {QString(), moneyText(s.InterestSaved)},
        {QString(), QString::fromStdString(calvora::MonthsText(s.MonthsSaved))},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        m_savingsCells[i][1]->setText(values[i][0]);
        m_savingsCells[i][2]->setText(values[i][1]);
    }
}

QStringList TAmortExtrasPage::savingsTexts() const {
    QStringList lines;
    // isVisibleTo checks the hint relative to this page, so the answer holds even while the page
    // itself is hidden; with the hint showing there are no figures and the list is empty.
    if (m_savingsHint->isVisibleTo(this))
        return lines;
    // Each line is the caption, the without value and the with value separated by tabs; the last
    // two rows have an empty middle field.
    for (std::size_t i = 0; i < 5; ++i)
        lines << m_savingsCells[i][0]->text() + QLatin1Char('\t') + m_savingsCells[i][1]->text() +
                     QLatin1Char('\t') + m_savingsCells[i][2]->text();
    return lines;
}
