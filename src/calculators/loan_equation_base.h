#pragma once

#include "calculators/loan_codes.h"
#include "finance/date_math.h"
#include "finance/financial_types.h"
#include "schedule/cash_inputs.h"
#include "schedule/cash_schedule.h"

#include <cstdint>
#include <memory>

namespace calvora {

/// Date of the payment `periods` payment periods after `date` (date itself for
/// 0), stepped by `dates` as one series anchored on `date`.
TDateTime StepPaymentDates(TcalcDateMathEx& dates, TPaymentFrequency frequency, TDateTime date,
                           int periods);

/// `SeriesType` of the payment series an amortization method gives: fixed
/// principal 2, interest only 1, every other method 0.
std::uint8_t SeriesTypeOfMethod(int amortMethod);

/// Raises the method rules on a validated unknown: 1048 when the rate is solved
/// under "Fixed Principal" or "Interest Only", 1049 when "No Interest" carries
/// a rate (a fraction) above 0.0001 in magnitude, 1048 when the term is solved
/// under "Interest Only".
void CheckMethodRules(SolvedFor solved, TAmortMethod amortMethod, Extended rate);

/// The terms every loan equation takes besides its values.
struct TLoanTerms {
    TPaymentFrequency PaymentFrequency = TPaymentFrequency::Monthly;
    TCompounding Compounding = CompoundingEvery(TPaymentFrequency::Monthly);
    TPaymentTiming Timing = TPaymentTiming::Arrears;
    /// The balloon equation always amortizes "Normal" and ignores it.
    TAmortMethod Method = TAmortMethod::Normal;
    /// Loan date (day number).
    TDateTime LoanDate = 0;
    /// Days per year of the daily rate (360, 364, 365 or 366).
    std::int32_t DaysPerYear = 365;
};

/// Counts the inputs that mark an unknown; the last one that matches is the
/// value to solve.
class ZeroInputs {
public:
    void Check(bool isZero, SolvedFor unknown);
    int Count() const { return m_count; }
    SolvedFor Last() const { return m_last; }
    /// The one unknown, or whenNone when every input was given.
    SolvedFor SolvedOr(SolvedFor whenNone) const { return m_count == 1 ? m_last : whenNone; }
    /// Raises 1045 when more than one input is unknown.
    void RequireAtMostOne() const;

private:
    int m_count = 0;
    SolvedFor m_last = SolvedFor::None;
};

/// What every loan equation holds: the date arithmetic, the event list, the
/// loan date, the year length and the four typed codes of the loan. Calculations
/// build their events here and run one schedule per calculation.
class TequLoanEquation {
public:
    /// Loan date (day number), 0 until the first calculation stores the terms.
    TDateTime LoanDate = 0;
    /// Days per year of the daily rate (360, 364, 365 or 366).
    std::int32_t DaysPerYear = 365;
    TPaymentFrequency PaymentFrequency = TPaymentFrequency::Monthly;
    TCompounding CompoundingFrequency = CompoundingEvery(TPaymentFrequency::Monthly);
    TPaymentTiming PaymentTiming = TPaymentTiming::Arrears;
    TAmortMethod AmortMethod = TAmortMethod::Normal;

protected:
    TequLoanEquation() = default;

    void StoreTerms(const TLoanTerms& terms);

    /// Date of the first payment: one period after the loan date in arrears,
    /// the loan date in advance.
    TDateTime FirstPaymentDate();
    /// Payment date `periods` periods after `date`.
    TDateTime StepPeriods(TDateTime date, int periods);

    /// Loan event of count 1 on the loan date, with the codes of the loan.
    TCashInputClass LoanEvent(Extended amount, bool amountUnknown) const;
    /// Payment series copied from the loan event: kind 2, `count` payments of
    /// `amount` from `date`. A count outside -1..32767 raises 1046.
    static TCashInputClass PaymentSeries(const TCashInputClass& loan, std::int32_t count,
                                         Extended amount, bool amountUnknown, TDateTime date);

    /// Schedule of the loan's method with the given last-payment mode.
    std::unique_ptr<TCash_Schedule_Base> NewSchedule(TAmortMethod amortMethod,
                                                     std::uint8_t lastPaymentMode) const;
    /// SetInputs over the event list, then Calculate.
    void RunSchedule(TCash_Schedule_Base& schedule, bool rateUnknown, Extended annualRate);

    /// Loan event and payment series of a plain loan, solved by a schedule of
    /// the loan's method in last-payment mode 4. `unknown` is the value solved
    /// (amount, count, rate, payment or none); annualRate is a fraction.
    std::unique_ptr<TCash_Schedule_Base> RunTwoEventLoan(Extended amount, std::int32_t periods,
                                                         Extended payment, SolvedFor unknown,
                                                         Extended annualRate);

    TcalcDateMathEx m_dates;
    TCashInputsList m_events;
};

} // namespace calvora
