/*
 * Loads and saves the simple amortization calculator's data file through TOstrandFileReadWrite,
 * moving values between the buffer and the file's loan record. PairLoanFields names each pair of
 * loan-record field and buffer field once, and both directions run it with a different copy
 * lambda, so loading and saving cover the same fields. LoadFile reads into local copies and checks
 * them, and only then replaces the buffer's state, rebuilding list texts, running totals and the
 * selection from the rows. SaveFile starts from the last loan record, lays the current inputs and
 * settings over it, and keeps the new record only when the write succeeds; on any failure either
 * method leaves a message in m_fileProblem.
 */
#include "amortization/amort_extra_payments.h"
#include "amortization/amort_simple_buffer.h"
#include "amortization/amort_texts.h"
#include "finance/finance_errors.h"
#include "finance/financial_lists.h"
#include "persistence/ostrand_xml_classes.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace calvora {

namespace {

// The buffer's values that travel in the loan record, paired with its fields.
struct TBufferLoanFields {
    // All members are references into the buffer, so an instance is valid only while the buffer
    // lives; both callers build it as a temporary for a single PairLoanFields call.
    std::uint8_t& AmortMethod;
    int& YearLength;
    std::uint8_t& PointsPaid;
    std::uint8_t& OddDaysPaid;
    std::uint8_t& ShortPeriodPaid;
    Extended& PeriodicPayment;
    Extended& PointsAmount;
    TAmortCarriedSettings& Settings;
    TAmortCarriedFigures& Figures;
};

// Calls copy(loan field, buffer field) for every pair the data file holds, so that
// saving and loading go through one list.
template <class Copy>
void PairLoanFields(TLoanRec& loan, const TBufferLoanFields& buffer, Copy copy) {
    // The argument order is always loan field first, then buffer field; the lambda decides which
    // way the value goes, so a pair added here is both saved and loaded.
    copy(loan.fltPmt, buffer.PeriodicPayment);
    copy(loan.AmortMthd, buffer.AmortMethod);
    copy(loan.DaysInYear, buffer.YearLength);
    copy(loan.PointsPaidMthd, buffer.PointsPaid);
    copy(loan.LongInterestPmtMthd, buffer.OddDaysPaid);
    copy(loan.ShortInterestPmtMthd, buffer.ShortPeriodPaid);
    copy(loan.fltPointsInMoney, buffer.PointsAmount);
    copy(loan.PmtMthd, buffer.Settings.PaymentTiming);
    copy(loan.AccelMthd, buffer.Settings.Acceleration);
    copy(loan.TwiceMonthlyMthd, buffer.Settings.TwiceMonthlyDays);
    copy(loan.AdjustWeekendMthd, buffer.Settings.WeekendAdjustment);
    copy(loan.AdjustLastMthd, buffer.Settings.RoundingMethod);
    copy(loan.USRule, buffer.Settings.ApplyUSRule);
    copy(loan.LastDayMonth, buffer.Settings.MonthEndAdjustment);
    copy(loan.iIntOnlyPeriods, buffer.Figures.InitialInterestOnlyPeriods);
    copy(loan.iBalloonPeriod, buffer.Figures.BalloonPeriod);
    copy(loan.BalloonPmt, buffer.Figures.BalloonPayment);
    copy(loan.fltOneTimeFees, buffer.Figures.OneTimeFees);
    copy(loan.fltLongOddPeriodInt, buffer.Figures.OddPeriodInterest);
    copy(loan.iOddDays, buffer.Figures.OddDays);
    copy(loan.ForcePmtCalc, buffer.Figures.ForcePaymentCalculation);
    copy(loan.RecalcPmtAfterZero, buffer.Figures.RecalculatePaymentAfterZero);
    copy(loan.OptimizePmts, buffer.Figures.OptimizePayments);
}

// Converts with static_cast because a loan field and its buffer field need not share a type; the
// value is converted to the type of the target.
template <class To, class From>
void Assign(To& to, const From& from) {
    to = static_cast<To>(from);
}

// A file whose choices lie outside the tool's lists or whose method the tool does
// not know cannot be shown or recalculated.
bool FitsTheTool(const TcalcAmortSimpleTransferRec& values, const TLoanRec& loan) {
    // An index is valid only when it is a row of the list, from 0 to size - 1, so -1 or size
    // itself fails.
    const auto inList = [](const std::vector<std::string>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size());
    };
    // Only the three list positions used to build texts and frequency codes are checked here.
    return inList(PaymentFrequencyList(), values.PaymentPeriod.Index) &&
           inList(CompoundingFrequencyList(), values.Compounding.Index) &&
           inList(AmortizationMethodList(), loan.AmortMthd);
}

} // namespace

// Copies of the current records are handed to the reader, so a failure at any step leaves the
// buffer as it was.
bool TbufSimpleAmort::LoadFile(const std::filesystem::path& path) {
    TTransactionsList rows;
    TAccountInfo account = *m_account;
    TLoanRec loan = m_loanRec;
    TcalcAmortSimpleTransferRec values = m_transfer;
    std::vector<TAmortExtraPayment> extras;
    // Files of the older binary layout ("Simple Amort" 1.0) are not read either.
    TOstrandFileReadWrite file(m_regional, m_dateMask, m_today);
    // The extras vector is passed by address so the reader can fill it; on a failed read the
    // reader's problem text is kept for the caller.
    if (!file.ReadSimpleAmort(path, rows, account, loan, values, &extras)) {
        m_fileProblem = file.LastProblem();
        return false;
    }
    if (!FitsTheTool(values, loan)) {
        m_fileProblem = FillPlaceholders(
            TranslateText("TbufSimpleAmort",
                          "\"%1\": a payment period, compounding or method the tool does not have"),
            {path.string()});
        return false;
    }
    // Extras are checked in file order and numbered from 1, so extras[0] is reported as payment 1;
    // the first invalid one stops the load, with its message prefixed by the quoted path.
    for (std::size_t i = 0; i < extras.size(); ++i) {
        try {
            CheckExtraPayment(extras[i], static_cast<int>(i) + 1, values.OriginationDate);
        } catch (const ECalvoraError& error) {
            m_fileProblem = "\"" + path.string() + "\": " + error.what();
            return false;
        }
    }
    m_fileProblem.clear();
    // FitsTheTool has already checked both indices, so the list texts can be looked up directly.
    values.PaymentPeriod.Text = ListText(PaymentFrequencyList(), values.PaymentPeriod.Index);
    values.Compounding.Text = ListText(CompoundingFrequencyList(), values.Compounding.Index);
    // The frequency code is the list position plus one (position 0 gives code 1), while
    // compounding uses its position as the code; SaveFile writes PYR and CmpPYR the same way.
    const auto paymentFrequency = static_cast<std::uint8_t>(values.PaymentPeriod.Index + 1);
    const auto compounding = static_cast<std::uint8_t>(values.Compounding.Index);
    // Running interest is summed again from the first payment on; older files may
    // leave it empty.
    for (std::size_t i = 0; i < rows.Count(); ++i) {
        TTransactionClass& row = rows[i];
        row.PaymentFrequency = paymentFrequency;
        row.CompoundingFrequency = compounding;
        // Row 0 keeps the cumulative interest read from the file; each later row adds its own
        // interest to the previous total, so 10.00 followed by 9.50 gives 19.50 on the second row.
        if (i > 0) {
            row.CumulativeInterest =
                rows[i - 1].CumulativeInterest + static_cast<double>(row.Interest);
        }
    }

    // Nothing of the buffer has changed up to here.
    PairLoanFields(
        loan,
        {m_amortMethod, m_yearLength, m_pointsPaid, m_oddDaysPaid, m_shortPeriodPaid,
         m_periodicPayment, m_pointsAmount, m_carried, m_figures},
        [](const auto& loanField, auto& bufferField) { Assign(bufferField, loanField); });
    // The checked copies now replace the buffer's records; the account goes through the m_account
    // pointer.
    m_transfer = std::move(values);
    m_loanRec = std::move(loan);
    *m_account = std::move(account);
    m_rows = std::move(rows);
    m_rowFiscalYears.clear();
    // The last calculation's schedule belongs to another loan now.
    m_schedule.reset();
    m_paymentFrequency = paymentFrequency;
    m_compounding = compounding;
    // A method of amNoInterest forces the working rate to 0, whatever rate the file holds.
    m_annualRate = m_amortMethod == amNoInterest ? 0 : m_transfer.AnnualRate;
    m_rateUnknown = false;
    // Points are kept as a fraction: 2.5 percent gives 0.025.
    m_points = m_transfer.Points / 100.0L;
    // The totals come from the last row's running figures, and all are 0 for a file without rows.
    m_lastPeriodNumber = m_rows.Empty() ? 0 : m_rows.Last().PeriodNumber;
    m_totalPayments = m_rows.Empty() ? 0 : m_rows.Last().CumulativePayments;
    m_totalPrincipal = m_rows.Empty() ? 0 : m_rows.Last().CumulativePrincipal;
    m_totalInterest = m_rows.Empty() ? 0 : m_rows.Last().CumulativeInterest;
    m_extras = std::move(extras);
    // Runs once rows, extras and totals are in place; after it the selection is emptied and every
    // row is selected.
    CompareLoadedRows();
    m_selection = {};
    SelectAll();
    return true;
}

bool TbufSimpleAmort::SaveFile(const std::filesystem::path& path) {
    // Starting from the last loan record keeps the fields the buffer does not hold, such as the
    // collateral and property details.
    TLoanRec loan = m_loanRec;
    loan.fltPV = m_transfer.Amount;
    // The count is clamped to the 16-bit field before the cast, so 40000 payments are stored as
    // 32767.
    loan.iNumPmts = static_cast<std::int16_t>(
        std::clamp<std::int32_t>(m_transfer.Periods, INT16_MIN, INT16_MAX));
    loan.sRate = m_transfer.AnnualRate;
    loan.dOrgDate = m_transfer.OriginationDate;
    loan.dFirstPmtDate = m_transfer.FirstPaymentDate;
    // List positions become codes the same way LoadFile reads them back: the payment position plus
    // one, and the compounding position as it is.
    loan.PYR = static_cast<std::uint8_t>(m_transfer.PaymentPeriod.Index + 1);
    loan.CmpPYR = static_cast<std::uint8_t>(m_transfer.Compounding.Index);
    loan.sPoints = m_transfer.Points;
    PairLoanFields(
        loan,
        {m_amortMethod, m_yearLength, m_pointsPaid, m_oddDaysPaid, m_shortPeriodPaid,
         m_periodicPayment, m_pointsAmount, m_carried, m_figures},
        [](auto& loanField, const auto& bufferField) { Assign(loanField, bufferField); });
    // These two settings are written here but are not among the pairs LoadFile copies back.
    loan.OddDaysCalc = m_carried.OddDaysCalc;
    loan.ShortPeriodCalc = m_carried.ShortPeriodCalc;
    // The total and the row count describe the rows being written with this record.
    loan.fltTotalPmts = m_totalPayments;
    loan.CashFlowCount = RowCount();

    // The writer gets no date for today, unlike the reader, and writes a header with its default
    // calculator name and version.
    TOstrandFileReadWrite file(m_regional, m_dateMask);
    if (!file.WriteSimpleAmort(path, TAmortStreamHeader{}, m_transfer, m_rows, loan, *m_account,
                               &m_extras)) {
        m_fileProblem = file.LastProblem();
        return false;
    }
    m_fileProblem.clear();
    // The saved record becomes the buffer's record only after a successful write, so a failed save
    // leaves m_loanRec as it was.
    m_loanRec = std::move(loan);
    return true;
}

} // namespace calvora
