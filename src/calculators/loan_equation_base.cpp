#include "calculators/loan_equation_base.h"

#include "finance/finance_errors.h"
#include "schedule/schedule_factory.h"

#include <cmath>

namespace calvora {

TDateTime StepPaymentDates(TcalcDateMathEx& dates, TPaymentFrequency frequency, TDateTime date,
                           int periods) {
    // The anchor keeps a series that starts on the 30th or a month end on its day.
    dates.SetAnchorDate(date);
    for (int i = 0; i < periods; ++i)
        date = dates.NextDate(Code(frequency), date);
    return date;
}

std::uint8_t SeriesTypeOfMethod(int amortMethod) {
    switch (amortMethod) {
    case amFixedPrincipal:
        return stFixedPrincipal;
    case amInterestOnly:
        return stInterestOnly;
    default:
        return stLevel;
    }
}

void CheckMethodRules(SolvedFor solved, TAmortMethod amortMethod, Extended rate) {
    const bool levelPrincipal =
        amortMethod == TAmortMethod::FixedPrincipal || amortMethod == TAmortMethod::InterestOnly;
    if (solved == SolvedFor::Rate && levelPrincipal)
        RaiseCashScheduleError(1048);
    if (amortMethod == TAmortMethod::NoInterest && std::fabs(rate) > 0.0001L)
        RaiseCashScheduleError(1049);
    if (solved == SolvedFor::Periods && amortMethod == TAmortMethod::InterestOnly)
        RaiseCashScheduleError(1048);
}

void ZeroInputs::Check(bool isZero, SolvedFor unknown) {
    if (!isZero)
        return;
    ++m_count;
    m_last = unknown;
}

void ZeroInputs::RequireAtMostOne() const {
    if (m_count > 1)
        RaiseCashScheduleError(1045);
}

void TequLoanEquation::StoreTerms(const TLoanTerms& terms) {
    PaymentFrequency = terms.PaymentFrequency;
    CompoundingFrequency = terms.Compounding;
    PaymentTiming = terms.Timing;
    AmortMethod = terms.Method;
    LoanDate = terms.LoanDate;
    DaysPerYear = terms.DaysPerYear;
}

TDateTime TequLoanEquation::FirstPaymentDate() {
    return PaymentTiming == TPaymentTiming::Advance ? LoanDate : StepPeriods(LoanDate, 1);
}

TDateTime TequLoanEquation::StepPeriods(TDateTime date, int periods) {
    return StepPaymentDates(m_dates, PaymentFrequency, date, periods);
}

TCashInputClass TequLoanEquation::LoanEvent(Extended amount, bool amountUnknown) const {
    TCashInputClass loan;
    loan.Kind = ekLoan;
    loan.Count = 1;
    loan.Amount = static_cast<double>(amount);
    loan.AmountUnknown = amountUnknown;
    loan.Date = LoanDate;
    loan.PaymentFrequency = Code(PaymentFrequency);
    loan.CompoundingFrequency = Code(CompoundingFrequency);
    loan.SeriesType = SeriesTypeOfMethod(Code(AmortMethod));
    return loan;
}

TCashInputClass TequLoanEquation::PaymentSeries(const TCashInputClass& loan, std::int32_t count,
                                                Extended amount, bool amountUnknown,
                                                TDateTime date) {
    // An event holds a 16-bit count, and -1 is the engine's mark of an unknown count.
    if (count < -1 || count > INT16_MAX)
        RaiseCashScheduleError(1046, "payment series: count " + DetailValue(count) +
                                         " outside -1..32767");
    TCashInputClass payment(loan);
    payment.Kind = ekPayment;
    payment.Count = static_cast<std::int16_t>(count);
    payment.CountUnknown = count == -1;
    payment.Amount = static_cast<double>(amount);
    payment.AmountUnknown = amountUnknown;
    payment.Date = date;
    return payment;
}

std::unique_ptr<TCash_Schedule_Base>
TequLoanEquation::NewSchedule(TAmortMethod amortMethod, std::uint8_t lastPaymentMode) const {
    auto schedule = CreateCashSchedule(Code(amortMethod));
    schedule->LastPaymentMode = lastPaymentMode;
    return schedule;
}

void TequLoanEquation::RunSchedule(TCash_Schedule_Base& schedule, bool rateUnknown,
                                   Extended annualRate) {
    schedule.SetInputs(&m_events, rateUnknown, CompoundingFrequency == TCompounding::Exact,
                       DaysPerYear, Code(CompoundingFrequency), annualRate);
    schedule.Calculate();
}

std::unique_ptr<TCash_Schedule_Base>
TequLoanEquation::RunTwoEventLoan(Extended amount, std::int32_t periods, Extended payment,
                                  SolvedFor unknown, Extended annualRate) {
    auto schedule = NewSchedule(AmortMethod, 4);
    m_events.Clear();
    const TCashInputClass loan = LoanEvent(amount, unknown == SolvedFor::Amount);
    m_events.Add(loan);
    const bool countUnknown = unknown == SolvedFor::Periods;
    m_events.Add(PaymentSeries(loan, countUnknown ? -1 : periods, payment,
                               unknown == SolvedFor::Payment || countUnknown, FirstPaymentDate()));
    RunSchedule(*schedule, unknown == SolvedFor::Rate, annualRate);
    return schedule;
}

} // namespace calvora
