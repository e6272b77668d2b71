/*
 * Keeps one amortization loan's entered values and settings, runs them through the cash-schedule
 * engine, and holds the resulting rows and totals for the window and its reports. Calculate drives
 * the work: RunWithoutExtras checks the inputs and builds a loan event plus one payment event
 * whose amount is unknown, and RunEvents sets up the engine and collects its rows. When extra
 * payments exist, RunWithExtras reruns the loan at the solved payment rounded to cents so the two
 * schedules can be compared. Results reach the members only after every run has succeeded, so a
 * failed calculation leaves the previous rows in place. CompareLoadedRows rebuilds the comparison
 * and APR for rows read from a file, and AnnualTotals, the fiscal-year helpers and the row
 * accessors read the committed rows.
 */
#include "amortization/amort_simple_buffer.h"

#include "amortization/amort_apr.h"
#include "amortization/amort_extra_payments.h"
#include "calculators/loan_equation_base.h"
#include "finance/finance_errors.h"
#include "finance/financial_lists.h"
#include "finance/translation.h"
#include "schedule/schedule_factory.h"

#include <cmath>
#include <utility>

namespace calvora {

namespace {

// The tool's own date arithmetic works on whole days.
TDateTime DatePart(TDateTime date) {
    return DayNumber(date);
}

} // namespace

// Owns its borrower record; m_account points into m_ownAccount, so both stay valid together for
// the buffer's life.
TbufSimpleAmort::TbufSimpleAmort(TClock today)
    : m_ownAccount(std::make_unique<TAccountInfo>())
    , m_account(m_ownAccount.get())
    , m_today(std::move(today)) {
    InitTransfer();
    InitOptions();
}

// Borrows the caller's account without owning it; m_ownAccount stays empty.
TbufSimpleAmort::TbufSimpleAmort(TAccountInfo& account, TClock today)
    : m_account(&account)
    , m_today(std::move(today)) {
    InitTransfer();
    InitOptions();
}

void TbufSimpleAmort::SetFormats(const TRegionalSettings& regional, const std::string& dateMask) {
    m_regional = regional;
    m_dateMask = dateMask;
}

void TbufSimpleAmort::InitTransfer() {
    m_transfer = {};
    auto& labels = m_transfer.Labels;
    labels[0] = CV_TR_NOOP("TbufSimpleAmort", "&Amount of Loan?:");
    labels[1] = CV_TR_NOOP("TbufSimpleAmort", "Initial &Periods? (#):");
    labels[2] = CV_TR_NOOP("TbufSimpleAmort", "Annual &Rate?:");
    labels[3] = CV_TR_NOOP("TbufSimpleAmort", "Ori&gination Date?:");
    labels[4] = CV_TR_NOOP("TbufSimpleAmort", "1&st Payment Date?:");
    labels[5] = CV_TR_NOOP("TbufSimpleAmort", "Payme&nt Period?:");
    labels[6] = CV_TR_NOOP("TbufSimpleAmort", "Compounding Perio&d?:");
    labels[7] = CV_TR_NOOP("TbufSimpleAmort", "Poin&ts?:");
    labels[8] = CV_TR_NOOP("TbufSimpleAmort", "Annual Totals:");
    labels[12] = CV_TR_NOOP("TbufSimpleAmort", "Running Totals:");

    // The clock is read once, so the origination and first payment dates come from the same day.
    const TDateTime today = m_today();
    m_transfer.OriginationDate = today;
    // The first of next month when today is the 1st, else the first of the month after.
    const TDateTime nextFirst = TcalcDateMathEx::FirstOfNextMonth(today);
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(today, year, month, day);
    // FirstOfNextMonth is applied once when today is the 1st and twice otherwise.
    m_transfer.FirstPaymentDate =
        day == 1 ? nextFirst : TcalcDateMathEx::FirstOfNextMonth(nextFirst);

    // Index is the list row of monthly; LoanEvent later reads payment row + 1 as the frequency
    // code, while compounding rows are used as codes as they stand.
    m_transfer.PaymentPeriod = {PaymentFrequencyIndex(fqMonthly), "", PaymentFrequencyList()};
    m_transfer.PaymentPeriod.Text =
        ListText(PaymentFrequencyList(), m_transfer.PaymentPeriod.Index);
    m_transfer.Compounding = {CompoundingFrequencyIndex(fqMonthly), "", CompoundingFrequencyList()};
    m_transfer.Compounding.Text =
        ListText(CompoundingFrequencyList(), m_transfer.Compounding.Index);

    // A fiscal year ending in month 12 makes fiscal years match calendar years; the carried
    // figures and settings restart empty with the defaults.
    m_fiscalYearEnd = 12;
    m_figures = {};
    m_carried = {};
}

// Copies only values and the two choices' index and text; captions and lists keep the buffer's
// own.
void TbufSimpleAmort::SetTransfer(const TcalcAmortSimpleTransferRec& values) {
    m_transfer.Amount = values.Amount;
    m_transfer.Periods = values.Periods;
    m_transfer.AnnualRate = values.AnnualRate;
    m_transfer.OriginationDate = DatePart(values.OriginationDate);
    m_transfer.FirstPaymentDate = DatePart(values.FirstPaymentDate);
    m_transfer.Points = values.Points;
    m_transfer.PaymentPeriod.Index = values.PaymentPeriod.Index;
    m_transfer.PaymentPeriod.Text = values.PaymentPeriod.Text;
    m_transfer.Compounding.Index = values.Compounding.Index;
    m_transfer.Compounding.Text = values.Compounding.Text;
}

// Mirrors SetTransfer field for field, leaving the caller's captions and lists untouched.
void TbufSimpleAmort::GetTransfer(TcalcAmortSimpleTransferRec& values) const {
    values.Amount = m_transfer.Amount;
    values.Periods = m_transfer.Periods;
    values.AnnualRate = m_transfer.AnnualRate;
    values.OriginationDate = m_transfer.OriginationDate;
    values.FirstPaymentDate = m_transfer.FirstPaymentDate;
    values.Points = m_transfer.Points;
    values.PaymentPeriod.Index = m_transfer.PaymentPeriod.Index;
    values.PaymentPeriod.Text = m_transfer.PaymentPeriod.Text;
    values.Compounding.Index = m_transfer.Compounding.Index;
    values.Compounding.Text = m_transfer.Compounding.Text;
}

TCashInputClass TbufSimpleAmort::LoanEvent() const {
    TCashInputClass loan;
    loan.Count = 1;
    loan.Amount = m_transfer.Amount;
    // An amount below one cent counts as not entered, which RunWithoutExtras turns into error
    // 1045.
    loan.AmountUnknown = std::fabs(m_transfer.Amount) < 0.01;
    loan.Kind = ekLoan;
    // The payment list starts one code below the frequency codes, so row 0 becomes code 1.
    loan.PaymentFrequency = static_cast<std::uint8_t>(m_transfer.PaymentPeriod.Index + 1);
    loan.CompoundingFrequency = static_cast<std::uint8_t>(m_transfer.Compounding.Index);
    loan.SeriesType = SeriesTypeOfMethod(m_amortMethod);
    // Non-level methods need a special-series record the engine fills; level series leave it
    // empty.
    if (loan.SeriesType != stLevel)
        loan.SpecialSeries = std::make_unique<TSpecialSeriesClass>();
    loan.Date = m_transfer.OriginationDate;
    return loan;
}

// Points and the rate arrive in percent and are scaled to fractions: 2 points become 0.02 and a
// rate of 6.5 becomes 0.065; a 365-day year is always used.
TbufSimpleAmort::TScheduleRun
TbufSimpleAmort::RunEvents(std::unique_ptr<TCashInputsList> events) const {
    const bool noInterest = m_amortMethod == amNoInterest;
    const Extended annualRate = noInterest ? 0 : m_transfer.AnnualRate;
    const int compounding = m_transfer.Compounding.Index;
    TScheduleRun run;
    run.Schedule = CreateCashSchedule(m_amortMethod);
    run.Schedule->LastPaymentMode = 0;
    run.Schedule->KeepPaidOffRows = false;
    run.Schedule->Points = m_transfer.Points / 100.0L;
    run.Schedule->PointsPaidWhen = m_pointsPaid;
    run.Schedule->ShortPeriodPaidHow = m_shortPeriodPaid;
    run.Schedule->OddDaysPaidWhen = m_oddDaysPaid;
    run.Schedule->SetInputs(events.get(), false, compounding == fqExact, 365, compounding,
                            annualRate / 100);
    run.Schedule->Calculate();
    run.Schedule->TakeRows(&run.Rows);
    // The event list is kept in the run beside the schedule that was handed its raw pointer.
    run.Events = std::move(events);
    return run;
}

// Validates before building events, so a bad entry raises its own code before the engine sees any
// input.
TbufSimpleAmort::TScheduleRun TbufSimpleAmort::RunWithoutExtras() const {
    CreateCashSchedule(m_amortMethod); // rejects an unknown method first (1034)
    const int paymentFrequency = m_transfer.PaymentPeriod.Index + 1;
    const int compounding = m_transfer.Compounding.Index;
    if (!IsPeriodicFrequency(paymentFrequency))
        RaiseCashScheduleError(1046, "amortization: payment period row " +
                                         DetailValue(m_transfer.PaymentPeriod.Index) +
                                         " is not a periodic frequency");
    // Compounding rows are frequency codes directly and must lie from fqContinuous to fqExact.
    if (compounding < fqContinuous || compounding > fqExact)
        RaiseCashScheduleError(1012);
    // A negative count would reach the engine as its mark of an unknown count.
    if (m_transfer.Periods < 0 || m_transfer.Periods > INT16_MAX)
        RaiseCashScheduleError(1046, "amortization: periods " + DetailValue(m_transfer.Periods) +
                                         " outside 0..32767");

    const bool noInterest = m_amortMethod == amNoInterest;
    const Extended annualRate = noInterest ? 0 : m_transfer.AnnualRate;
    auto events = std::make_unique<TCashInputsList>();
    TCashInputClass loan = LoanEvent();
    // With the "No Interest" method a zero rate is expected and never counts as missing.
    const bool rateMissing = !noInterest && std::fabs(annualRate) < 0.01L;
    if (loan.AmountUnknown && rateMissing)
        RaiseCashScheduleError(1045);
    const bool rateUnknown = !loan.AmountUnknown && rateMissing;
    const bool countUnknown = m_transfer.Periods == 0;

    // The payment copies the loan's frequencies and series settings, then takes its own kind,
    // count, date and unknown amount.
    TCashInputClass payment(loan);
    payment.Kind = ekPayment;
    payment.Count = static_cast<std::int16_t>(m_transfer.Periods);
    payment.Amount = 0;
    payment.Date = m_transfer.FirstPaymentDate;
    // The tool always solves the payment, so every other value must be given.
    payment.AmountUnknown = true;
    // Raising here, after the amount-and-rate check, covers a count of 0 and a missing amount or
    // rate on its own.
    if (loan.AmountUnknown || rateUnknown || countUnknown)
        RaiseCashScheduleError(1045);
    events->Add(std::move(loan));
    events->Add(std::move(payment));
    return RunEvents(std::move(events));
}

TbufSimpleAmort::TScheduleRun
TbufSimpleAmort::RunWithExtras(Extended payment, const TTransactionsList& scheduled) const {
    auto events = std::make_unique<TCashInputsList>();
    TCashInputClass loan = LoanEvent();
    // The pattern is copied before the loan is moved into the list, so payment events can still
    // take its settings.
    const TCashInputClass pattern(loan);
    events->Add(std::move(loan));
    AddPaymentEventsWithExtras(*events, scheduled, static_cast<double>(payment), m_extras, pattern);
    return RunEvents(std::move(events));
}

std::optional<Extended> TbufSimpleAmort::AprOf(const TTransactionsList& scheduled,
                                               Extended pointsAmount) const {
    // None when points are zero, negative or not a number, or when there are no rows to measure
    // against.
    if (!(m_transfer.Points > 0) || scheduled.Empty())
        return std::nullopt;
    // What the borrower pays at origination (points, prepaid odd-day interest)
    // and points taken with the first payment come off the money received.
    Extended received = m_transfer.Amount - scheduled[0].Payment;
    // Points paid at origination are already part of the first row's payment; points paid with the
    // first payment are taken off separately.
    if (m_pointsPaid == ppWithFirst)
        received -= pointsAmount;
    const auto apr = ScheduleApr(scheduled, received, m_transfer.PaymentPeriod.Index + 1);
    if (!apr)
        return std::nullopt;
    // Example: a result of 0.0712 is returned as 7.12.
    return *apr * 100;
}

void TbufSimpleAmort::Calculate() {
    // Extras are checked first and numbered from 1, so an invalid extra stops the calculation
    // before any run.
    for (std::size_t i = 0; i < m_extras.size(); ++i)
        CheckExtraPayment(m_extras[i], static_cast<int>(i) + 1, m_transfer.OriginationDate);
    TScheduleRun run = RunWithoutExtras();
    const Extended periodicPayment = run.Schedule->Result();
    const Extended pointsAmount = run.Schedule->PointsAmount();
    std::optional<Extended> apr = AprOf(run.Rows, pointsAmount);

    TTransactionsList withoutExtras;
    std::vector<Extended> rowExtras;
    std::optional<TAmortExtraSavings> savings;
    // Extras are applied only when the plain schedule produced rows to take dates from.
    if (!m_extras.empty() && !run.Rows.Empty()) {
        withoutExtras = std::move(run.Rows);
        LabelScheduleRows(withoutExtras);
        // The lender's payment stays; the extras only end the loan sooner.
        run = RunWithExtras(RoundMoney(periodicPayment, 2), withoutExtras);
        // Each row's extra amount is found by matching dates against the plain schedule.
        rowExtras = MergeRowsByDate(run.Rows, withoutExtras);
        // The plain schedule is compared with a zero extra on every row against the rerun with its
        // merged extras.
        savings = CompareSchedules(
            PayoffOf(withoutExtras, std::vector<Extended>(withoutExtras.Count(), 0)),
            PayoffOf(run.Rows, rowExtras));
    }
    TTransactionsList rows = std::move(run.Rows);
    LabelScheduleRows(rows);

    // Nothing of the buffer changes before the calculation has succeeded.
    m_paymentFrequency = static_cast<std::uint8_t>(m_transfer.PaymentPeriod.Index + 1);
    m_compounding = static_cast<std::uint8_t>(m_transfer.Compounding.Index);
    m_annualRate = m_amortMethod == amNoInterest ? 0 : m_transfer.AnnualRate;
    m_rateUnknown = false;
    m_points = m_transfer.Points / 100.0L;
    m_rows = std::move(rows);
    // Fiscal years of the old rows no longer apply; RowFiscalYear returns 0 until
    // AssignFiscalYears runs again.
    m_rowFiscalYears.clear();
    m_rowExtras = std::move(rowExtras);
    m_rowsWithoutExtras = std::move(withoutExtras);
    m_savings = savings;
    m_apr = apr;
    m_events = std::move(run.Events);
    m_periodicPayment = periodicPayment;
    m_pointsAmount = pointsAmount;
    m_schedule = std::move(run.Schedule);
    // Totals come from the last row's cumulative columns and are replaced only when rows exist.
    if (!m_rows.Empty()) {
        const TTransactionClass& last = m_rows.Last();
        m_lastPeriodNumber = last.PeriodNumber;
        m_totalPayments = last.CumulativePayments;
        m_totalPrincipal = last.CumulativePrincipal;
        m_totalInterest = last.CumulativeInterest;
    }
    // Each new schedule starts with the whole range selected.
    SelectAll();
}

// Out-of-range indexes give 0, so rows without an extra need no check by the caller.
Extended TbufSimpleAmort::RowExtra(int i) const {
    if (i < 0 || i >= static_cast<int>(m_rowExtras.size()))
        return 0;
    return m_rowExtras[static_cast<std::size_t>(i)];
}

// The loaded rows in m_rows are kept; only the comparison and APR are worked out again.
void TbufSimpleAmort::CompareLoadedRows() {
    m_rowExtras.clear();
    m_rowsWithoutExtras.Clear();
    m_savings.reset();
    m_apr.reset();
    // Neither extras nor points means nothing to compare and no APR.
    if (m_extras.empty() && !(m_transfer.Points > 0))
        return;
    try {
        TScheduleRun run = RunWithoutExtras();
        m_apr = AprOf(run.Rows, run.Schedule->PointsAmount());
        if (m_extras.empty() || run.Rows.Empty())
            return;
        LabelScheduleRows(run.Rows);
        // The loaded rows are matched against the recomputed plain rows by date.
        m_rowExtras = MergeRowsByDate(m_rows, run.Rows);
        m_savings = CompareSchedules(PayoffOf(run.Rows, std::vector<Extended>(run.Rows.Count(), 0)),
                                     PayoffOf(m_rows, m_rowExtras));
        m_rowsWithoutExtras = std::move(run.Rows);
    } catch (const ECalvoraError&) {
        // A file whose loan no longer calculates still shows its own rows.
        m_rowExtras.clear();
        m_rowsWithoutExtras.Clear();
        m_savings.reset();
    }
}

// Counted from 1 and returns null outside the range, unlike Row, which is counted from 0 and
// raises 1032.
const TTransactionClass* TbufSimpleAmort::RowAt(int n) const {
    if (n < 1 || n > RowCount())
        return nullptr;
    return &m_rows[static_cast<std::size_t>(n - 1)];
}

const TTransactionClass& TbufSimpleAmort::Row(int i) const {
    if (i < 0 || i >= RowCount())
        RaiseCashScheduleError(1032);
    return m_rows[static_cast<std::size_t>(i)];
}

void TbufSimpleAmort::ClearRows() {
    m_rows.Clear();
    m_rowFiscalYears.clear();
    m_rowExtras.clear();
    m_rowsWithoutExtras.Clear();
    m_savings.reset();
}

void TbufSimpleAmort::SelectAll() {
    m_selection.FirstPeriod = 0;
    // With no rows LastPeriod becomes -1; the totals of the last AnnualTotals stay as they were.
    m_selection.LastPeriod = RowCount() - 1;
}

// Example: month 7 of year Y takes the rows dated from the 1st of month 7 of Y up to, not
// including, the 1st of month 7 of Y + 1.
bool TbufSimpleAmort::AnnualTotals(int month, int year) {
    const int start = DayNumber(EncodeDate(year, month, 1));
    const int end = DayNumber(EncodeDate(year + 1, month, 1));
    TAmortTotals totals;
    const TTransactionClass* first = nullptr;
    const TTransactionClass* last = nullptr;
    for (const auto& row : m_rows) {
        const int day = DayNumber(row.Date);
        if (day < start)
            continue;
        // Breaking at the first row past the window relies on the rows being in date order.
        if (day >= end)
            break;
        if (first == nullptr)
            first = &row;
        last = &row;
        totals.Payments += row.Payment;
        totals.Interest += row.Interest;
        totals.Principal += row.Principal;
    }
    // No row in the window leaves a default-built selection and returns false.
    if (first == nullptr) {
        m_selection = {};
        return false;
    }
    totals.FirstPeriod = first->PeriodNumber;
    totals.LastPeriod = last->PeriodNumber;
    // Running totals come from the window's last row, so they include every earlier year.
    totals.RunningPayments = last->CumulativePayments;
    totals.RunningInterest = last->CumulativeInterest;
    totals.RunningPrincipal = last->CumulativePrincipal;
    m_selection = totals;
    return true;
}

std::vector<std::string> TbufSimpleAmort::FiscalYearLabels() const {
    if (m_rows.Empty())
        return {};
    // The labels run from the origination date, not from the first row, so a fiscal year holding
    // only the origination still gets a tab.
    return calvora::FiscalYearLabels(m_transfer.OriginationDate, m_rows.Last().Date,
                                     m_fiscalYearEnd);
}

int TbufSimpleAmort::FiscalYearStartOfTab(int tab) const {
    // Tabs are consecutive fiscal years, so the year follows from the position
    // and needs no two-digit century guess.
    return FiscalYearStartOf(m_transfer.OriginationDate, m_fiscalYearEnd) + tab - 1;
}

int TbufSimpleAmort::EarlyYearsCount() const {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(m_transfer.OriginationDate, year, month, day);
    // Example: origination in 1975 gives 5; 1980 and later give 0.
    return year < 1980 ? 1980 - year : 0;
}

// One entry per row, in row order, so index i matches row i.
void TbufSimpleAmort::AssignFiscalYears() {
    m_rowFiscalYears.clear();
    for (const auto& row : m_rows)
        m_rowFiscalYears.push_back(FiscalYearStartOf(row.Date, m_fiscalYearEnd));
}

int TbufSimpleAmort::RowFiscalYear(int i) const {
    // Out-of-range indexes, including every index before AssignFiscalYears has run, give 0.
    if (i < 0 || i >= static_cast<int>(m_rowFiscalYears.size()))
        return 0;
    return m_rowFiscalYears[static_cast<std::size_t>(i)];
}

} // namespace calvora
