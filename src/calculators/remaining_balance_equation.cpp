#include "calculators/remaining_balance_equation.h"

#include "calculators/value_limits.h"
#include "finance/finance_errors.h"

#include <cmath>

namespace calvora {

void TequRemainingBalance::Validate() const {
    ZeroInputs zeros;
    // A missing rate and the "No Interest" rule are judged on the percent.
    const Extended percent = PercentOfFraction(AnnualRate);
    zeros.Check(std::fabs(Amount) < 0.01L, SolvedFor::Amount);
    zeros.Check(Periods == 0, SolvedFor::Periods);
    zeros.Check(percent < 0.0001L && AmortMethod != TAmortMethod::NoInterest, SolvedFor::Rate);
    zeros.Check(Payment < 0.01L, SolvedFor::Payment);
    zeros.RequireAtMostOne();
    // A missing payment number counts as two unknowns: always too many.
    if (BalanceAfter == 0)
        RaiseCashScheduleError(1045);
    CheckMethodRules(zeros.SolvedOr(SolvedFor::None), AmortMethod, percent);
    if (BalanceAfter >= Periods)
        RaiseFinanceError(401);
    if (Periods > INT16_MAX)
        RaiseCashScheduleError(1046, "remaining balance: periods " + DetailValue(Periods) +
                                         " above 32767");
    if (BalanceAfter < 0)
        RaiseCashScheduleError(1033);
}

TRemainingBalanceResult TequRemainingBalance::Calculate(const TRemainingBalanceInputs& inputs) {
    StoreTerms(inputs.Terms);
    Amount = inputs.Amount;
    Periods = inputs.Periods;
    AnnualRate = inputs.AnnualRate;
    BalanceAfter = inputs.BalanceAfter;
    Payment = 0;
    RequireMoneyInputs({{CV_TR_NOOP("ValueLimits", "Amount of loan"), Amount}});
    RequirePercentInputs(
        {{CV_TR_NOOP("ValueLimits", "Annual rate"), PercentOfFraction(AnnualRate)}});
    Validate();

    auto schedule = RunTwoEventLoan(Amount, Periods, 0, SolvedFor::Payment, AnnualRate);
    const Extended balance = schedule->BalanceAt(BalanceAfter);
    m_events.Clear();
    RequireShownResults({{CV_TR_NOOP("ValueLimits", "Periodic payment"), schedule->Result()},
                         {CV_TR_NOOP("ValueLimits", "Remaining balance"), balance}});
    Payment = schedule->Result();
    Balance = balance;
    return {Payment, Balance};
}

} // namespace calvora
