// The amortization window's values, Calc, the fiscal-year tabs with their totals and the
// Options page.
#include "amortization/amort_extra_payments.h"
#include "amortization/amort_texts.h"
#include "app/amortization/amort_chart_page.h"
#include "app/amortization/amort_extras_page.h"
#include "app/amortization/amort_rows_model.h"
#include "app/amortization/amort_settings_form.h"
#include "app/amortization/amort_window.h"
#include "app/calculators/calc_field.h"
#include "app/shell/app_context.h"
#include "app/shell/latest_calculations.h"
#include "app/shell/user_prompts.h"
#include "app/widgets/num_edit.h"
#include "finance/financial_lists.h"
#include "persistence/date_pattern.h"
#include "persistence/format_text.h"

#include <cmath>
#include <exception>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace {

// Converts a std::string, read as UTF-8, to a QString.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A caption kept in English in the buffer's records, in the interface language.
QString Caption(const std::string& english) {
    // Looks the English text up in the amortization translation context; when no translation
    // exists, Qt returns the English text itself.
    return QCoreApplication::translate(calvora::kAmortTextContext, english.c_str());
}

void FillList(QComboBox& list, const calvora::ChoiceField& choice, int index) {
    // Signals stay blocked while the list is refilled, so clearing and adding rows does not reach
    // inputChanged or other change handlers.
    const QSignalBlocker quiet(list);
    list.clear();
    for (const std::string& item : calvora::ShownList(choice.Items))
        list.addItem(Text(item));
    // The popup shows every row without scrolling, and at least one row for an empty list.
    list.setMaxVisibleItems(std::max(1, list.count()));
    list.setCurrentIndex(index);
}

void FillList(QComboBox& list, const calvora::ChoiceField& choice) {
    FillList(list, choice, choice.Index);
}

// Fills the list's rows again in the interface language, keeping the chosen row.
void RefillList(QComboBox& list, const calvora::ChoiceField& choice) {
    // Keeps the row the user has chosen, not the row stored in the record.
    FillList(list, choice, list.currentIndex());
}

void TakeList(const QComboBox& list, calvora::ChoiceField& choice) {
    // The record keeps the list's English row; the list shows it translated.
    choice.Index = list.currentIndex();
    // The stored text is the English item when the row is in range; otherwise, as with -1 for an
    // empty list, it is the list's shown text.
    const bool inList = choice.Index >= 0 && choice.Index < static_cast<int>(choice.Items.size());
    choice.Text = inList ? choice.Items[static_cast<std::size_t>(choice.Index)]
                         : list.currentText().toStdString();
}

// The position indexes YearLengthList, and atoi reads the number its text starts with. A position
// outside the list gives 360.
int DaysInYear(int position) {
    const auto& lengths = calvora::YearLengthList();
    if (position < 0 || position >= static_cast<int>(lengths.size()))
        return 360;
    return std::atoi(lengths[static_cast<std::size_t>(position)].c_str());
}

} // namespace

// Only std::exception is caught. The cursor is restored because callers such as calc set the wait
// cursor before the action runs.
bool TcalcAmortSimple::guarded(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        QApplication::restoreOverrideCursor();
        app().userPrompts().fail(this, Text(error.what()));
        return false;
    }
}

void TcalcAmortSimple::applyTexts() {
    // GetTexts fills the labels. Captions 0 to 7 take labels 0 to 7, and the annual and running
    // headings take labels 8 and 12.
    m_buffer.GetTexts(m_values, m_options);
    const auto& labels = m_values.Labels;
    for (std::size_t i = 0; i < m_captions.size(); ++i)
        m_captions[i]->setText(Caption(labels[i]));
    findChild<QLabel*>(QStringLiteral("lblAnnual"))->setText(Caption(labels[8]));
    findChild<QLabel*>(QStringLiteral("lblRunning"))->setText(Caption(labels[12]));
    // The rows shown keep their choice; the loan's values are not touched.
    RefillList(*m_paymentPeriod, m_values.PaymentPeriod);
    RefillList(*m_compounding, m_values.Compounding);
}

bool TcalcAmortSimple::resultsShown() const {
    // Both tests are needed: isVisibleTo checks the widget against the window, and isHidden checks
    // only the panel's own hide flag.
    return m_results->isVisibleTo(this) && !m_results->isHidden();
}

void TcalcAmortSimple::setResultsShown(bool shown) {
    m_results->setVisible(shown);
    for (QWidget* control : m_withResults)
        control->setEnabled(shown);
    m_printItem->setEnabled(shown);
    m_csvItem->setEnabled(shown);
    // Calc is enabled only while no results show; an edit hides the results through inputChanged
    // and so enables it again.
    m_calcButton->setEnabled(!shown);
    showExtraResults(shown);
    if (shown)
        fitColumns();
    // The chart is redrawn only when it is the current page; pageChanged redraws it on arrival
    // otherwise.
    if (m_pages->currentIndex() == ChartPage)
        refreshChart();
}

void TcalcAmortSimple::showExtraResults(bool shown) {
    if (m_extrasPage == nullptr) // still being built
        return;
    const auto apr = m_buffer.AnnualPercentageRate();
    // Four decimals: for example, a rate of 6.18953 shows as "APR 6.1895 %". The label is empty
    // when the buffer has no APR or no results show.
    m_apr->setText(shown && apr ? tr("APR %1 %").arg(static_cast<double>(*apr), 0, 'f', 4)
                                : QString());
    const bool extras = shown && m_buffer.HasExtraPayments();
    // The Extra column shows only with results and extra payments, and copySelectedRows follows
    // it.
    m_grid->setColumnHidden(int(TAmortRowsModel::Column::Extra), !extras);
    const auto& savings = m_buffer.Savings();
    const auto money = [this](calvora::Extended value) { return m_model->moneyText(value); };
    // The extras page gets the savings only while results show; otherwise it gets nullopt.
    m_extrasPage->showSavings(shown ? savings : std::nullopt, money);
    if (!shown || !savings) {
        m_savings->clear();
        m_savings->hide();
        return;
    }
    const calvora::TAmortExtraSavings& s = *savings;
    const auto date = [this](calvora::TDateTime day) {
        return Text(calvora::FormatDateText(day, dateMask()));
    };
    // The "with extras" payoff date and payment count come first, then those without. %5 to %8 are
    // filled in one call: interest with extras, interest without, the interest saved and the
    // months saved.
    m_savings->setText(tr("Extra payments: paid off %1 after %2 payments instead of %3 after %4; "
                          "interest %5 instead of %6, saving %7 and %8.")
                           .arg(date(s.With.PayoffDate))
                           .arg(s.With.Payments)
                           .arg(date(s.Without.PayoffDate))
                           .arg(s.Without.Payments)
                           .arg(money(s.With.TotalInterest), money(s.Without.TotalInterest),
                                money(s.InterestSaved), Text(calvora::MonthsText(s.MonthsSaved))));
    m_savings->show();
}

QString TcalcAmortSimple::aprText() const {
    return m_apr->text();
}

QString TcalcAmortSimple::savingsText() const {
    return m_savings->isHidden() ? QString() : m_savings->text();
}

void TcalcAmortSimple::extrasEdited() {
    // New extras make the schedule stale, just like any other edited input.
    m_buffer.SetExtraPayments(m_extrasPage->extras());
    inputChanged();
}

void TcalcAmortSimple::refreshChart() {
    // The results panel sits on the Calculator page, hidden while the chart shows.
    const bool calculated = !m_results->isHidden() && m_buffer.HasRows();
    m_chart->showChart(calculated ? calvora::AmortizationChartData(m_buffer)
                                  : calvora::TAmortChartData{});
}

void TcalcAmortSimple::showValues() {
    // The flag makes inputChanged ignore the editors' change signals while they are filled, so
    // showing values never clears results or marks the loan unsaved.
    m_showingValues = true;
    m_buffer.GetTransfer(m_values);
    m_amount->setValue(m_values.Amount);
    m_count->setValue(m_values.Periods);
    m_rate->setValue(m_values.AnnualRate);
    m_points->setValue(m_values.Points);
    m_origination->setDate(ToQDate(m_values.OriginationDate));
    m_firstPayment->setDate(ToQDate(m_values.FirstPaymentDate));
    FillList(*m_paymentPeriod, m_values.PaymentPeriod);
    FillList(*m_compounding, m_values.Compounding);
    // The extras page is absent while the window is still being built.
    if (m_extrasPage != nullptr)
        m_extrasPage->setExtras(m_buffer.ExtraPayments());
    m_showingValues = false;
}

void TcalcAmortSimple::readValues() {
    // The record is first read from the buffer, so fields without an editor keep their values.
    m_buffer.GetTransfer(m_values);
    m_values.Amount = m_amount->value();
    // The count is clamped to the int32 range and truncated: 360.9 gives 360, and 1e12 gives
    // 2147483647.
    m_values.Periods = static_cast<std::int32_t>(
        std::trunc(std::clamp(m_count->value(), -2147483648.0, 2147483647.0)));
    // Rate and points are narrowed to float, the type the transfer record uses.
    m_values.AnnualRate = static_cast<float>(m_rate->value());
    m_values.Points = static_cast<float>(m_points->value());
    m_values.OriginationDate = FromQDate(m_origination->date());
    m_values.FirstPaymentDate = FromQDate(m_firstPayment->date());
    TakeList(*m_paymentPeriod, m_values.PaymentPeriod);
    TakeList(*m_compounding, m_values.Compounding);
    m_buffer.SetTransfer(m_values);
}

void TcalcAmortSimple::inputChanged() {
    if (m_showingValues)
        return;
    // An edit hides the results, clears the buffer's rows and the grid, and marks the loan
    // unsaved.
    setResultsShown(false);
    m_buffer.ClearRows();
    m_model->clear();
    m_unsaved = true;
}

void TcalcAmortSimple::calc() {
    // On failure guarded restores the cursor; on success it is restored at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool done = guarded([this] {
        readValues();
        m_buffer.Calculate();
    });
    // A failed calculation hides the results, and no values, tabs or status are changed.
    if (!done) {
        setResultsShown(false);
        return;
    }
    // After Calculate the editors show the values as the buffer now holds them.
    showValues();
    fillAll();
    setResultsShown(true);
    const int days = DaysInYear(m_buffer.YearLength());
    const int last = m_buffer.LastPeriodNumber();
    // Panel 1 shows the days in the year and panel 3 the last period; panels 2 and 4 keep their
    // text.
    showStatus([this, days, last] {
        m_panels[0]->setText(QString::number(days));
        m_panels[2]->setText(tr("Last: %1").arg(last));
    });
    // The calculation becomes the latest one, which openOnFirstShow offers to a new window.
    latest().LastAmortCalculation.Set(m_buffer.Transfer());
    QApplication::restoreOverrideCursor();
}

// The whole schedule in the grid with "All" selected and the schedule's totals.
void TcalcAmortSimple::fillAll() {
    // Tabs first, with none when there are no rows; then the buffer's selection is set to
    // everything, and the totals and grid follow it.
    buildTabs();
    m_buffer.SelectAll();
    showAllTotals();
    m_model->showAll();
}

void TcalcAmortSimple::buildTabs() {
    // Signals are blocked so that removing and adding tabs does not call selectYearTab. Tabs are
    // removed from the end.
    const QSignalBlocker quiet(m_years);
    while (m_years->count() > 0)
        m_years->removeTab(m_years->count() - 1);
    if (!m_buffer.HasRows())
        return;
    // Tab 0 is always "All", and tab n is the n-th fiscal year label. selectYearTab and exportCsv
    // rely on this numbering.
    m_years->addTab(tr("All"));
    for (const std::string& label : m_buffer.FiscalYearLabels())
        m_years->addTab(Text(label));
    m_years->setCurrentIndex(0);
    // Tabs added while the results are hidden leave the bar at no height otherwise.
    m_years->setMinimumHeight(m_years->sizeHint().height());
}

void TcalcAmortSimple::showAllTotals() {
    // Only the running totals are filled; annualFromRunning makes the annual row show the same
    // schedule totals.
    calvora::TAmortTotals totals;
    totals.RunningPayments = m_buffer.TotalPayments();
    totals.RunningPrincipal = m_buffer.TotalPrincipal();
    totals.RunningInterest = m_buffer.TotalInterest();
    showTotals(totals, true);
}

void TcalcAmortSimple::showTotals(const calvora::TAmortTotals& totals, bool annualFromRunning) {
    const calvora::TRegionalSettings& regional = m_buffer.Regional();
    auto money = [&](calvora::Extended value) {
        // The amount is formatted with the buffer's regional settings, and the padding from the
        // 16-wide field is trimmed.
        return Text(calvora::FormatText("%16.2m", {value}, regional)).trimmed();
    };
    // The labels are ordered annual payments, principal and interest, then running payments,
    // principal and interest. With annualFromRunning the first three repeat the running totals.
    const calvora::Extended values[] = {
        annualFromRunning ? totals.RunningPayments : totals.Payments,
        annualFromRunning ? totals.RunningPrincipal : totals.Principal,
        annualFromRunning ? totals.RunningInterest : totals.Interest,
        totals.RunningPayments,
        totals.RunningPrincipal,
        totals.RunningInterest};
    for (std::size_t i = 0; i < m_totals.size(); ++i)
        m_totals[i]->setText(money(values[i]));
}

QStringList TcalcAmortSimple::totalsTexts() const {
    QStringList texts;
    // Returns the texts exactly as the labels show them.
    for (const QLabel* label : m_totals)
        texts << label->text();
    return texts;
}

void TcalcAmortSimple::selectYearTab(int tab) {
    // A negative tab, or a window without rows, changes nothing.
    if (tab < 0 || !m_buffer.HasRows())
        return;
    if (m_years->currentIndex() != tab) {
        m_years->setCurrentIndex(tab); // comes back here through currentChanged
        return;
    }
    // "All" resets the selection to the whole schedule.
    if (tab == 0) {
        m_buffer.SelectAll();
        showAllTotals();
        m_model->showAll();
        return;
    }
    // The fiscal year starts in the month after the fiscal year end: an end month of 12 gives 1,
    // and an end month of 6 gives 7.
    const int startMonth = m_buffer.FiscalYearEnd() % 12 + 1;
    const int startYear = m_buffer.FiscalYearStartOfTab(tab);
    // When the buffer finds the year's totals, the grid shows that year's period range. Otherwise
    // the totals are shown from whatever Selection holds, and the grid is emptied.
    if (m_buffer.AnnualTotals(startMonth, startYear)) {
        const calvora::TAmortTotals& selection = m_buffer.Selection();
        showTotals(selection, false);
        m_model->showRange(selection.FirstPeriod, selection.LastPeriod);
    } else {
        showTotals(m_buffer.Selection(), false);
        m_model->clear();
    }
}

void TcalcAmortSimple::firstYear() {
    if (m_years->count() > 1)
        selectYearTab(m_years->currentIndex() == 1 ? 0 : 1);
}

void TcalcAmortSimple::previousYear() {
    // Stops at "All"; no wrapping.
    if (m_years->currentIndex() > 0)
        selectYearTab(m_years->currentIndex() - 1);
}

void TcalcAmortSimple::nextYear() {
    // Stops at the last tab; no wrapping.
    if (m_years->currentIndex() + 1 < m_years->count())
        selectYearTab(m_years->currentIndex() + 1);
}

void TcalcAmortSimple::lastYear() {
    // Picks the last fiscal year, or "All" when it is the only tab.
    if (m_years->count() > 0)
        selectYearTab(m_years->count() - 1);
}

void TcalcAmortSimple::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Ctrl+PageUp and Ctrl+PageDown cycle through the tabs only while results show.
    if (control && resultsShown() && m_years->count() > 0 &&
        (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        const int count = m_years->count();
        // Stepping by count - 1 moves one tab back with wrapping. With 4 tabs, PageUp from 0 gives
        // (0+3)%4 = 3, and PageDown from 3 gives 0.
        const int step = event->key() == Qt::Key_PageUp ? count - 1 : 1;
        selectYearTab((m_years->currentIndex() + step) % count);
        event->accept();
        return;
    }
    // F9 calculates only without modifiers, while Escape closes whatever modifiers are held.
    if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::NoModifier) {
        calc();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        closeWindow();
        return;
    }
    TToolWindow::keyPressEvent(event);
}

void TcalcAmortSimple::undo() {
    // Restores the editors from the buffer, dropping edits not yet read into it.
    showValues();
}

void TcalcAmortSimple::reset() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Results and rows are cleared, then the buffer's values, options and extras start over.
    // Options and defaults are read from the settings as on first show, but the quick file is not
    // opened.
    setResultsShown(false);
    m_buffer.ClearRows();
    m_model->clear();
    m_buffer.InitTransfer();
    m_buffer.InitOptions();
    m_buffer.SetExtraPayments({});
    m_buffer.LoadOptions(m_settings, m_section.toStdString());
    showOptions();
    const auto& options = m_buffer.Options();
    if (!options.LastEntered && options.Defaults) {
        if (options.Local)
            m_buffer.ApplyOptions();
        else if (options.Global)
            m_buffer.ApplyGlobalDefaults(m_settings.Fields());
    }
    showValues();
    // The title gets the copy number instead of a file name, for example "Amortization 2".
    setWindowTitle(m_title + QLatin1Char(' ') + QString::number(copyNumber()));
    m_hasFile = false;
    m_currentFile.clear();
    m_unsaved = false;
    m_pages->setCurrentIndex(CalculatorPage);
    m_amount->setFocus();
    QApplication::restoreOverrideCursor();
}

void TcalcAmortSimple::loanSettings() {
    TAmortSimpleSettingsTransferRec record;
    record.AmortMethod = m_buffer.AmortMethod();
    // The buffer counts points-paid rows from 1 and the form from 0, so buffer value 1 is form row
    // 0.
    record.PointsPaid = m_buffer.PointsPaid() - 1;
    record.YearLength = m_buffer.YearLength();
    TAmortSimpleSettingsForm form(record, this);
    if (form.exec() != QDialog::Accepted)
        return;
    // If nothing changed in the form, the schedule and status are left alone.
    if (record.AmortMethod == m_buffer.AmortMethod() &&
        record.PointsPaid + 1 == m_buffer.PointsPaid() &&
        record.YearLength == m_buffer.YearLength())
        return;
    m_buffer.SetAmortMethod(static_cast<std::uint8_t>(record.AmortMethod));
    m_buffer.SetPointsPaid(static_cast<std::uint8_t>(record.PointsPaid + 1));
    m_buffer.SetYearLength(record.YearLength);
    // New settings make the schedule stale: results and rows are cleared, and the loan is marked
    // unsaved.
    setResultsShown(false);
    m_buffer.ClearRows();
    m_model->clear();
    m_unsaved = true;
    const int days = DaysInYear(record.YearLength);
    const int last = m_buffer.LastPeriodNumber();
    const int pointsRow = record.PointsPaid;
    showStatus([this, days, last, pointsRow] {
        // The points text is the row of the points-paid list that the form chose.
        const std::string pointsText = calvora::ShownListText(calvora::PointsPaidList(), pointsRow);
        m_panels[0]->setText(tr("Days In Year?:: %1").arg(days));
        m_panels[1]->clear();
        m_panels[2]->setText(tr("Points paid: %1").arg(Text(pointsText)));
        m_panels[3]->setText(tr("Last: %1").arg(last));
    });
}

QString TcalcAmortSimple::statusText(int panel) const {
    // Panels are numbered 1 to 4 to match m_panels 0 to 3; any other number throws
    // std::out_of_range from at().
    return m_panels.at(static_cast<std::size_t>(panel - 1))->text();
}

// ---- Options page ----------------------------------------------------------------------------

void TcalcAmortSimple::showOptions() {
    // GetTexts fills the options' labels and notes, then GetOptions fills their values.
    m_buffer.GetTexts(m_values, m_options);
    m_buffer.GetOptions(m_options);
    const auto& o = m_options;
    // The order is last entered, defaults, local, global, publishers; m_choices and collectOptions
    // use the same order.
    const bool states[] = {o.LastEntered, o.Defaults, o.Local, o.Global, o.Publishers};
    for (std::size_t i = 0; i < m_choices.size(); ++i)
        m_choices[i]->setChecked(states[i]);
    m_defaultRate->setValue(o.DefaultRate);
    m_defaultPoints->setValue(o.DefaultPoints);
    const calvora::ChoiceField* lists[] = {&o.DefaultAmortMethod, &o.DefaultPaymentPeriod,
                                           &o.DefaultCompounding, &o.DefaultYearLength,
                                           &o.DefaultPointsPaid};
    for (std::size_t i = 0; i < m_defaultLists.size(); ++i)
        FillList(*m_defaultLists[i], *lists[i]);
    showOptionTexts();
    defaultsEnabled();
}

void TcalcAmortSimple::showOptionTexts() {
    const auto& o = m_options;
    const calvora::ChoiceField* lists[] = {&o.DefaultAmortMethod, &o.DefaultPaymentPeriod,
                                           &o.DefaultCompounding, &o.DefaultYearLength,
                                           &o.DefaultPointsPaid};
    // Captions of rate, points, then the lists in the order of the options record's labels.
    const int captionOf[] = {2, 3, 4, 5, 6};
    auto* local = m_defaultRate->parentWidget();
    // The labels are direct children of the local-defaults panel, in child order. Labels 0 and 1
    // caption rate and points, and labels 2 to 6 caption the lists.
    const auto labels = local->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (std::size_t i = 0; i < m_defaultLists.size(); ++i) {
        RefillList(*m_defaultLists[i], *lists[i]);
        const auto caption = static_cast<std::size_t>(captionOf[i]);
        // A caption without a matching record label or panel label is skipped instead of indexed.
        if (caption < o.Labels.size() && i + 2 < static_cast<std::size_t>(labels.size()))
            labels[static_cast<qsizetype>(i) + 2]->setText(Caption(o.Labels[caption]));
    }
    if (labels.size() >= 2 && o.Labels.size() >= 2) {
        labels[0]->setText(Caption(o.Labels[0]));
        labels[1]->setText(Caption(o.Labels[1]));
    }
    // The note's three lines are translated one by one and read as one text.
    auto* notes = findChild<QLabel*>(QStringLiteral("lblNotes"));
    if (o.Notes.size() >= 3)
        notes->setText(Caption(o.Notes[0]) + QLatin1Char(' ') + Caption(o.Notes[1]) +
                       QLatin1Char(' ') + Caption(o.Notes[2]));
}

void TcalcAmortSimple::defaultsEnabled() {
    // Local, Global and Publishers are enabled only while Defaults is checked. The local default
    // values are enabled only with both Defaults and Local checked.
    const bool defaults = m_choices[1]->isChecked();
    for (std::size_t i = 2; i < m_choices.size(); ++i)
        m_choices[i]->setEnabled(defaults);
    m_defaultRate->parentWidget()->setEnabled(defaults && m_choices[2]->isChecked());
}

void TcalcAmortSimple::collectOptions() {
    auto& o = m_options;
    // The controls are read back in the same order showOptions set them.
    o.LastEntered = m_choices[0]->isChecked();
    o.Defaults = m_choices[1]->isChecked();
    o.Local = m_choices[2]->isChecked();
    o.Global = m_choices[3]->isChecked();
    o.Publishers = m_choices[4]->isChecked();
    o.DefaultRate = static_cast<float>(m_defaultRate->value());
    o.DefaultPoints = static_cast<float>(m_defaultPoints->value());
    calvora::ChoiceField* lists[] = {&o.DefaultAmortMethod, &o.DefaultPaymentPeriod,
                                     &o.DefaultCompounding, &o.DefaultYearLength,
                                     &o.DefaultPointsPaid};
    for (std::size_t i = 0; i < m_defaultLists.size(); ++i)
        TakeList(*m_defaultLists[i], *lists[i]);
    // Each collection goes to the buffer and is then written to the settings section.
    m_buffer.SetOptions(o);
    m_buffer.SaveOptions(m_settings, m_section.toStdString());
}

void TcalcAmortSimple::pageChanged(int index) {
    // On arrival the Options page is reloaded from the settings store, so it shows what was last
    // stored.
    if (index == OptionsPage) {
        m_buffer.LoadOptions(m_settings, m_section.toStdString());
        showOptions();
    } else {
        // Every other page change stores the options, including a move between the Calculator and
        // Chart pages.
        collectOptions();
    }
    if (index == ChartPage)
        refreshChart();
    // The window's menus are disabled while the Options page shows.
    for (QMenu* menu : m_menus)
        menu->menuAction()->setEnabled(index != OptionsPage);
}
