#include "calculators/balloon_pmt_equation.h"

#include "calculators/value_limits.h"
#include "finance/finance_errors.h"

#include <algorithm>
#include <cmath>

namespace calvora {

SolvedFor TequBalloonPmt::Validate() const {
    ZeroInputs zeros;
    zeros.Check(std::fabs(Amount) < 0.01L, SolvedFor::Amount);
    zeros.Check(HasBalloon && BalloonPeriod == 0, SolvedFor::BalloonPeriod);
    zeros.Check(std::fabs(AnnualRate) < 0.001, SolvedFor::Rate);
    zeros.Check(std::fabs(Payment) < 0.01L, SolvedFor::Payment);
    zeros.Check(HasBalloon && Balloon < 0.01L, SolvedFor::Balloon);
    zeros.RequireAtMostOne();
    // Without a balloon amount or period there is no balloon loan to solve.
    if (!HasBalloon || BalloonPeriod < 0 || BalloonPeriod == 1)
        RaiseCashScheduleError(
            1046, "balloon: period " + DetailValue(BalloonPeriod) +
                      (HasBalloon ? " is not a balloon period" : " without a balloon amount"));
    const calvora::SolvedFor solvedFor = zeros.SolvedOr(SolvedFor::None);
    CheckMethodRules(solvedFor, AmortMethod, AnnualRate);
    return solvedFor;
}

void TequBalloonPmt::BuildEvents() {
    const TDateTime firstPayment = FirstPaymentDate();
    const TCashInputClass loan = LoanEvent(Amount, SolvedFor == SolvedFor::Amount);
    m_events.Clear();
    m_events.Add(loan);
    if (SolvedFor == SolvedFor::BalloonPeriod) {
        // A level loan paid off to the end; the balloon is fitted into its tail.
        m_events.Add(PaymentSeries(loan, -1, Payment, true, firstPayment));
        return;
    }
    m_events.Add(PaymentSeries(loan, BalloonPeriod - 1, Payment, SolvedFor == SolvedFor::Payment,
                               firstPayment));
    m_events.Add(PaymentSeries(loan, 1, Balloon, SolvedFor == SolvedFor::Balloon,
                               StepPeriods(firstPayment, BalloonPeriod - 1)));
}

void TequBalloonPmt::FindBalloonPeriod(const TCash_Schedule_Base& schedule) {
    const std::int32_t periods = schedule.NumberOfPeriods();
    std::int32_t n = std::max(periods - 1, 0);
    while (n != 0 && schedule.BalanceAt(n) <= Balloon)
        --n;
    if (n + 1 < periods) {
        BalloonPeriod = n + 2;
        Balloon = schedule.BalanceAt(n + 1) + schedule.InterestAt(n + 2);
    }
}

Extended TequBalloonPmt::FittedInterest(const TCash_Schedule_Base& schedule) const {
    // The rows up to the balloon are the level loan's rows, and the balloon
    // pays the balance with the interest of its own period.
    Extended interest = 0;
    for (std::int32_t k = 1; k <= BalloonPeriod; ++k)
        interest += schedule.InterestAt(k);
    return interest;
}

TBalloonResult TequBalloonPmt::Calculate(const TBalloonInputs& inputs) {
    TLoanTerms terms = inputs.Terms;
    terms.Method = TAmortMethod::Normal;
    StoreTerms(terms);
    Amount = inputs.Amount;
    AnnualRate = inputs.AnnualRate;
    Payment = inputs.Payment;
    BalloonPeriod = inputs.BalloonPeriod;
    Balloon = inputs.Balloon;
    SolvedFor = SolvedFor::None;
    RequireMoneyInputs({{CV_TR_NOOP("ValueLimits", "Amount of loan"), Amount},
                        {CV_TR_NOOP("ValueLimits", "Periodic payment"), Payment},
                        {CV_TR_NOOP("ValueLimits", "Balloon payment"), Balloon}});
    RequirePercentInputs(
        {{CV_TR_NOOP("ValueLimits", "Annual rate"), PercentOfFraction(AnnualRate)}});
    HasBalloon = Balloon > 0 || BalloonPeriod > 0;
    SolvedFor = Validate();

    auto schedule = NewSchedule(TAmortMethod::Normal, 0);
    BuildEvents();
    RunSchedule(*schedule, SolvedFor == SolvedFor::Rate, AnnualRate);
    m_events.Clear();
    switch (SolvedFor) {
    case SolvedFor::Amount:
        Amount = schedule->Result();
        break;
    case SolvedFor::Rate:
        AnnualRate = static_cast<double>(schedule->AnnualRate());
        break;
    case SolvedFor::Payment:
        Payment = schedule->Result();
        break;
    default:
        break;
    }
    if (SolvedFor == SolvedFor::BalloonPeriod) {
        FindBalloonPeriod(*schedule);
        TotalInterest = FittedInterest(*schedule);
    } else {
        // The last row pays what is left, which the rounding of the other
        // values may set a few cents off the balloon solved or given.
        Balloon = schedule->Rows().Last().Payment;
        TotalInterest = schedule->TotalInterest();
    }
    RequireShownResults({{CV_TR_NOOP("ValueLimits", "Amount of loan"), Amount},
                         {CV_TR_NOOP("ValueLimits", "Periodic payment"), Payment},
                         {CV_TR_NOOP("ValueLimits", "Balloon payment"), Balloon},
                         {CV_TR_NOOP("ValueLimits", "Total interest"), TotalInterest}});
    return {Amount, AnnualRate, Payment, BalloonPeriod, Balloon, TotalInterest, SolvedFor};
}

} // namespace calvora
