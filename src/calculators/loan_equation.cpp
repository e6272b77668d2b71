#include "calculators/loan_equation.h"

#include "calculators/value_limits.h"
#include "finance/finance_equations.h"
#include "finance/finance_errors.h"

#include <cmath>

namespace calvora {

void TequLoan::StoreInputs(Extended amount, std::int32_t periods, double annualRate,
                           Extended payment, TPaymentFrequency paymentFrequency,
                           TCompounding compoundingFrequency, TPaymentTiming paymentTiming,
                           TAmortMethod amortMethod, TDateTime loanDate, std::int32_t daysPerYear) {
    StoreCodes(paymentFrequency, compoundingFrequency, paymentTiming, amortMethod, loanDate,
               daysPerYear);
    Amount = amount;
    Periods = periods;
    AnnualRate = annualRate;
    Payment = payment;
    RequireMoneyInputs({{"Amount of loan", Amount}, {"Periodic payment", Payment}});
    RequirePercentInputs({{"Annual rate", PercentOfFraction(AnnualRate)}});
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
        RaiseCashScheduleError(1046);
    return solvedFor;
}

void TequLoan::SolveLoan() {
    auto schedule = RunTwoEventLoan(Amount, Periods, Payment, SolvedFor, AnnualRate);
    m_events.Clear();
    const Extended solvedRate = schedule->AnnualRate();
    RequireShownResults(
        {{"Amount of loan", SolvedFor == SolvedFor::Amount ? schedule->Result() : Amount},
         {"Annual rate", SolvedFor == SolvedFor::Rate ? PercentOfFraction(solvedRate) : 0},
         {"Periodic payment", SolvedFor == SolvedFor::Payment ? schedule->Result() : Payment},
         {"Total interest", schedule->TotalInterest()}});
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

void TequLoan::Calculate(Extended amount, std::int32_t periods, double annualRate, Extended payment,
                         TPaymentFrequency paymentFrequency, TCompounding compoundingFrequency,
                         TPaymentTiming paymentTiming, TAmortMethod amortMethod, TDateTime loanDate,
                         std::int32_t daysPerYear) {
    StoreInputs(amount, periods, annualRate, payment, paymentFrequency, compoundingFrequency,
                paymentTiming, amortMethod, loanDate, daysPerYear);
    SolvedFor = FindUnknown(SolvedFor);
    SolveLoan();
}

void TequLoanLessDownPayment::Calculate(Extended price, Extended downPayment, Extended amount,
                                        std::int32_t periods, double annualRate, Extended payment,
                                        TPaymentFrequency paymentFrequency,
                                        TCompounding compoundingFrequency,
                                        TPaymentTiming paymentTiming, TAmortMethod amortMethod,
                                        TDateTime loanDate, std::int32_t daysPerYear) {
    StoreInputs(amount, periods, annualRate, payment, paymentFrequency, compoundingFrequency,
                paymentTiming, amortMethod, loanDate, daysPerYear);
    Price = price;
    DownPayment = downPayment;
    RequireMoneyInputs({{"Price", Price}, {"Down payment", DownPayment}});
    if (Price > 0 && DownPayment > 0) {
        Amount = Price - DownPayment;
        if (Amount < 0) {
            DownPayment = 0;
            Amount = 0;
        }
    }
    SolvePurchaseLoan();

    if (std::fabs(Price) < 0.01L && DownPayment > 0.01L)
        Price = Amount + DownPayment;
    if (std::fabs(DownPayment) < 0.01L && Price > 0.01L)
        DownPayment = Price - Amount;
    TotalPaid = TotalInterest + Amount;
    // Without a price there is nothing to take a percentage of.
    DownPercent = std::fabs(Price) < 0.01L ? 0 : RoundMoney(DownPayment / Price * 100, 1);
    RequireShownResults({{"Price", Price},
                         {"Down payment", DownPayment},
                         {"Total principal and interest", TotalPaid},
                         {"Down payment percent", DownPercent}});
}

void TequLoanLessPctDown::Calculate(double price, double downFraction, Extended amount,
                                    std::int32_t periods, double annualRate, Extended payment,
                                    TPaymentFrequency paymentFrequency,
                                    TCompounding compoundingFrequency, TPaymentTiming paymentTiming,
                                    TAmortMethod amortMethod, TDateTime loanDate,
                                    std::int32_t daysPerYear) {
    StoreInputs(amount, periods, annualRate, payment, paymentFrequency, compoundingFrequency,
                paymentTiming, amortMethod, loanDate, daysPerYear);
    Price = price;
    DownFraction = downFraction;
    RequireMoneyInputs({{"Price", Price}});
    if (Price > 0 && DownFraction > 0) {
        Amount = Price - Price * DownFraction;
        if (Amount < 0) {
            DownFraction = 0;
            Amount = 0;
        }
    }
    // The price would be loan / (1 - fraction): undefined or negative from 100 % down.
    if (std::fabs(Price) < 0.01 && DownFraction >= 1)
        RaiseCashScheduleError(1046);
    RequirePercentInputs({{"Down payment percent", PercentOfFraction(DownFraction)}});
    SolvePurchaseLoan();

    if (std::fabs(Price) < 0.01 && DownFraction > 0.0001)
        Price = static_cast<double>(Amount / (1 - DownFraction));
    if (std::fabs(DownFraction) < 0.01 && Price > 0.01)
        DownFraction = static_cast<double>(1 - Amount / Price);
    DownPayment = Price - Amount;
    TotalPaid = TotalInterest + Amount;
    RequireShownResults({{"Price", Price},
                         {"Down payment", DownPayment},
                         {"Total principal and interest", TotalPaid},
                         {"Down payment percent", PercentOfFraction(DownFraction)}});
}

} // namespace calvora
