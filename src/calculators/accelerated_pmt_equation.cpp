#include "calculators/accelerated_pmt_equation.h"

#include "calculators/value_limits.h"
#include "finance/finance_errors.h"

#include <cmath>

namespace calvora {

void TequAcceleratedPmt::Validate() const {
    ZeroInputs zeros;
    // A missing rate and the "No Interest" rule are judged on the percent.
    const Extended percent = PercentOfFraction(AnnualRate);
    zeros.Check(std::fabs(Amount) < 0.01L, SolvedFor::Amount);
    zeros.Check(Periods == 0, SolvedFor::Periods);
    zeros.Check(std::fabs(percent) < 0.0001 && AmortMethod != TAmortMethod::NoInterest,
                SolvedFor::Rate);
    zeros.RequireAtMostOne();
    CheckMethodRules(zeros.SolvedOr(SolvedFor::None), AmortMethod, percent);
    if (ExtraStart < 1)
        RaiseCashScheduleError(1043);
    if (ExtraStart > Periods)
        RaiseCashScheduleError(1075);
    if (Periods > INT16_MAX)
        RaiseCashScheduleError(1046, "accelerated payment: periods " + DetailValue(Periods) +
                                         " above 32767");
}

TAcceleratedResult TequAcceleratedPmt::Calculate(const TAcceleratedInputs& inputs) {
    StoreTerms(inputs.Terms);
    Amount = inputs.Amount;
    Periods = inputs.Periods;
    AnnualRate = inputs.AnnualRate;
    ExtraStart = inputs.ExtraStart;
    ExtraAmount = inputs.ExtraAmount;
    Payment = 0;
    RequireMoneyInputs({{CV_TR_NOOP("ValueLimits", "Amount of loan"), Amount},
                        {CV_TR_NOOP("ValueLimits", "Extra amount paid"), ExtraAmount}});
    RequirePercentInputs(
        {{CV_TR_NOOP("ValueLimits", "Annual rate"), PercentOfFraction(AnnualRate)}});
    Validate();

    const Extended rate = AnnualRate;
    auto schedule = NewSchedule(AmortMethod, 0);
    schedule->KeepPaidOffRows = false;

    // The regular loan, its payment unknown.
    const TCashInputClass loan = LoanEvent(Amount, false);
    m_events.Clear();
    m_events.Add(loan);
    m_events.Add(PaymentSeries(loan, Periods, 0, true, FirstPaymentDate()));
    RunSchedule(*schedule, false, rate);
    const Extended regularPayment = schedule->Result();
    const Extended regularInterest = schedule->TotalInterest();
    // What rounding the payment to the cent leaves owing at the end of the
    // regular loan, which its last payment settles.
    const Extended roundingRest = std::fabs(schedule->FinalBalance());

    // The same loan paying the extra amount from payment ExtraStart on, for as
    // many payments as it takes.
    const Extended raisedPayment = regularPayment + ExtraAmount;
    BuildRaisedEvents(loan, regularPayment, -1, raisedPayment);
    schedule->LastPaymentMode = 4;
    RunSchedule(*schedule, false, rate);
    std::int32_t raisedCount = schedule->NumberOfPeriods();
    // The search settles on the count whose balance is nearest zero; a
    // remainder beyond the rounding rest is a part-payment of its own.
    if (schedule->FinalBalance() > roundingRest + 0.005L)
        ++raisedCount;

    // That many payments, the last one cut to what is still owed, so that the
    // interest is the payments less the amount.
    BuildRaisedEvents(loan, regularPayment, raisedCount, raisedPayment);
    schedule->LastPaymentMode = 0;
    RunSchedule(*schedule, false, rate);
    const Extended saved = regularInterest - schedule->TotalInterest();
    m_events.Clear();
    RequireShownResults({{CV_TR_NOOP("ValueLimits", "Periodic payment"), regularPayment},
                         {CV_TR_NOOP("ValueLimits", "Total interest saved"), saved}});

    Payment = regularPayment;
    NewPeriods = (ExtraStart - 1) + raisedCount;
    InterestSaved = saved;
    return {Payment, NewPeriods, InterestSaved};
}

void TequAcceleratedPmt::BuildRaisedEvents(const TCashInputClass& loan, Extended regularPayment,
                                           std::int32_t raisedCount, Extended raisedPayment) {
    const TDateTime firstPayment = FirstPaymentDate();
    const bool countUnknown = raisedCount == -1;
    m_events.Clear();
    m_events.Add(loan);
    if (ExtraStart == 1) {
        m_events.Add(PaymentSeries(loan, raisedCount, raisedPayment, countUnknown, firstPayment));
        return;
    }
    m_events.Add(PaymentSeries(loan, ExtraStart - 1, regularPayment, false, firstPayment));
    // Payment k falls k - 1 periods after the first payment, in arrears and in
    // advance alike.
    m_events.Add(PaymentSeries(loan, raisedCount, raisedPayment, countUnknown,
                               StepPeriods(firstPayment, ExtraStart - 1)));
}

} // namespace calvora
