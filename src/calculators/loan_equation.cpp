#include "calculators/loan_equation.h"

#include "calculators/value_limits.h"
#include "finance/finance_equations.h"
#include "finance/finance_errors.h"

#include <cmath>
#include <string>

namespace calvora {

void TequLoan::StoreInputs(const TLoanInputs& inputs) {
    StoreTerms(inputs.Terms);
    Amount = inputs.Amount;
    Periods = inputs.Periods;
    AnnualRate = inputs.AnnualRate;
    Payment = inputs.Payment;
    RequireMoneyInputs({{CV_TR_NOOP("ValueLimits", "Amount of loan"), Amount},
                        {CV_TR_NOOP("ValueLimits", "Periodic payment"), Payment}});
    RequirePercentInputs(
        {{CV_TR_NOOP("ValueLimits", "Annual rate"), PercentOfFraction(AnnualRate)}});
}

TLoanResult TequLoan::Result() const {
    return {Amount, Periods, AnnualRate, Payment, TotalInterest, SolvedFor};
}

SolvedFor TequLoan::FindUnknown(calvora::SolvedFor whenNoneZero) const {
    ZeroInputs zeros;
    zeros.Check(std::fabs(Amount) < 0.01L, SolvedFor::Amount);
    zeros.Check(Periods == 0, SolvedFor::Periods);
    zeros.Check(std::fabs(AnnualRate) < 0.0001 && AmortMethod != TAmortMethod::NoInterest,
                SolvedFor::Rate);
    zeros.Check(std::fabs(Payment) < 0.01L, SolvedFor::Payment);
    zeros.RequireAtMostOne();
    const calvora::SolvedFor solvedFor = zeros.SolvedOr(whenNoneZero);
    CheckMethodRules(solvedFor, AmortMethod, AnnualRate);
    // A negative count would reach the engine as its mark of an unknown count.
    if (Periods < 0 || Periods > INT16_MAX)
        RaiseCashScheduleError(1046, "loan: periods " + DetailValue(Periods) + " outside 0..32767");
    return solvedFor;
}

void TequLoan::SolveLoan() {
    auto schedule = RunTwoEventLoan(Amount, Periods, Payment, SolvedFor, AnnualRate);
    m_events.Clear();
    const Extended solvedRate = schedule->AnnualRate();
    RequireShownResults({{CV_TR_NOOP("ValueLimits", "Amount of loan"),
                          SolvedFor == SolvedFor::Amount ? schedule->Result() : Amount},
                         {CV_TR_NOOP("ValueLimits", "Annual rate"),
                          SolvedFor == SolvedFor::Rate ? PercentOfFraction(solvedRate) : 0},
                         {CV_TR_NOOP("ValueLimits", "Periodic payment"),
                          SolvedFor == SolvedFor::Payment ? schedule->Result() : Payment},
                         {CV_TR_NOOP("ValueLimits", "Total interest"), schedule->TotalInterest()}});
    switch (SolvedFor) {
    case SolvedFor::Amount:
        Amount = schedule->Result();
        break;
    case SolvedFor::Periods:
        Periods = schedule->NumberOfPeriods();
        break;
    case SolvedFor::Rate:
        AnnualRate = static_cast<double>(solvedRate);
        break;
    case SolvedFor::Payment:
        Payment = schedule->Result();
        break;
    default:
        break;
    }
    TotalInterest = schedule->TotalInterest();
}

void TequLoan::SolvePurchaseLoan() {
    const calvora::SolvedFor solvedFor = FindUnknown(calvora::SolvedFor::Payment);
    if (solvedFor == calvora::SolvedFor::Payment)
        Payment = 0;
    SolvedFor = solvedFor;
    SolveLoan();
}

TLoanResult TequLoan::Calculate(const TLoanInputs& inputs) {
    StoreInputs(inputs);
    SolvedFor = FindUnknown(SolvedFor);
    SolveLoan();
    return Result();
}

TDownPaymentResult TequLoanLessDownPayment::Calculate(const TDownPaymentInputs& inputs) {
    StoreInputs(inputs.Loan);
    Price = inputs.Price;
    DownPayment = inputs.DownPayment;
    RequireMoneyInputs({{CV_TR_NOOP("ValueLimits", "Price"), Price},
                        {CV_TR_NOOP("ValueLimits", "Down payment"), DownPayment}});
    const Extended enteredDown = DownPayment;
    bool downAbovePrice = false;
    if (Price > 0 && DownPayment > 0) {
        Amount = Price - DownPayment;
        if (Amount < 0) {
            downAbovePrice = true;
            DownPayment = 0;
            Amount = 0;
        }
    }
    try {
        SolvePurchaseLoan();
    } catch (const ECashScheduleException& error) {
        // The cleared amount is the second unknown; the user's mistake is the down payment.
        if (!downAbovePrice || error.Code() != 1045)
            throw;
        throw ECashScheduleException(std::string(kDownPaymentAbovePrice), error.Code(),
                                     "down payment " + DetailValue(enteredDown) + " above price " +
                                         DetailValue(Price));
    }

    if (std::fabs(Price) < 0.01L && DownPayment > 0.01L)
        Price = Amount + DownPayment;
    if (std::fabs(DownPayment) < 0.01L && Price > 0.01L)
        DownPayment = Price - Amount;
    TotalPaid = TotalInterest + Amount;
    // Without a price there is nothing to take a percentage of.
    DownPercent = std::fabs(Price) < 0.01L ? 0 : RoundMoney(DownPayment / Price * 100, 1);
    RequireShownResults({{CV_TR_NOOP("ValueLimits", "Price"), Price},
                         {CV_TR_NOOP("ValueLimits", "Down payment"), DownPayment},
                         {CV_TR_NOOP("ValueLimits", "Total principal and interest"), TotalPaid},
                         {CV_TR_NOOP("ValueLimits", "Down payment percent"), DownPercent}});
    return {Result(), Price, DownPayment, TotalPaid, DownPercent};
}

TPctDownResult TequLoanLessPctDown::Calculate(const TPctDownInputs& inputs) {
    StoreInputs(inputs.Loan);
    Price = inputs.Price;
    DownFraction = inputs.DownFraction;
    RequireMoneyInputs({{CV_TR_NOOP("ValueLimits", "Price"), Price}});
    if (Price > 0 && DownFraction > 0) {
        Amount = Price - Price * DownFraction;
        if (Amount < 0) {
            DownFraction = 0;
            Amount = 0;
        }
    }
    // The price would be loan / (1 - fraction): undefined or negative from 100 % down.
    if (std::fabs(Price) < 0.01 && DownFraction >= 1)
        RaiseCashScheduleError(1046, "down payment: price unknown with down fraction " +
                                         DetailValue(DownFraction) + " of 1 or more");
    RequirePercentInputs(
        {{CV_TR_NOOP("ValueLimits", "Down payment percent"), PercentOfFraction(DownFraction)}});
    SolvePurchaseLoan();

    if (std::fabs(Price) < 0.01 && DownFraction > 0.0001)
        Price = static_cast<double>(Amount / (1 - DownFraction));
    if (std::fabs(DownFraction) < 0.01 && Price > 0.01)
        DownFraction = static_cast<double>(1 - Amount / Price);
    DownPayment = Price - Amount;
    TotalPaid = TotalInterest + Amount;
    RequireShownResults(
        {{CV_TR_NOOP("ValueLimits", "Price"), Price},
         {CV_TR_NOOP("ValueLimits", "Down payment"), DownPayment},
         {CV_TR_NOOP("ValueLimits", "Total principal and interest"), TotalPaid},
         {CV_TR_NOOP("ValueLimits", "Down payment percent"), PercentOfFraction(DownFraction)}});
    return {Result(), Price, DownFraction, DownPayment, TotalPaid};
}

} // namespace calvora
