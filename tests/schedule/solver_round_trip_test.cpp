// Round trips of the solver over generated loans: solve the payment, feed it
// back and solve the rate, the number of payments and the amount; each answer
// must give the inputs again. Every payment frequency with its own compounding
// and with monthly, half-yearly, daily and continuous compounding; the normal,
// Canadian, rule-of-78 and fixed-principal methods; arrears and advance; annual
// rates from 0.25 % to 100 %, terms from 1 to 30 years.
#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "schedule/cash_schedule.h"
#include "schedule/schedule_factory.h"
#include "schedule_problems.h"
#include "support/expect_throw_msg.h"
#include "support/generator.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace calvora {
namespace {

using testing::FillEvents;
using testing::Generator;
using testing::LoanProblem;

enum class Solve { Payment, Rate, Term, Amount };

struct RoundTripLoan {
    int frequency = fqMonthly;
    int compounding = fqMonthly;
    int method = amNormal;
    bool advance = false;
    long double rate = 0.06L;
    int count = 360;
    double amount = 100000;
    int daysInYear = 365;

    std::string Describe() const {
        std::ostringstream text;
        text << "frequency " << frequency << ", compounding " << compounding << ", method "
             << method << (advance ? ", advance" : ", arrears") << ", rate "
             << static_cast<double>(rate) << ", " << count << " payments of a loan of " << amount;
        return text.str();
    }
};

// A solved schedule together with the events it was solved over.
struct Solved {
    TCashInputsList events;
    std::unique_ptr<TCash_Schedule_Base> schedule;
};

std::unique_ptr<Solved> SolveLoan(const RoundTripLoan& loan, Solve unknown, double payment,
                                  std::uint8_t lastPaymentMode = 4) {
    TcalcDateMathEx dates;
    LoanProblem p;
    p.amount = unknown == Solve::Amount ? 0 : loan.amount;
    p.payment = unknown == Solve::Payment ? 0 : payment;
    p.count = loan.count;
    p.loanDate = EncodeDate(2026, 1, 15);
    p.firstPaymentDate = loan.advance ? p.loanDate : dates.NextDate(loan.frequency, p.loanDate);
    p.paymentFrequency = loan.frequency;
    p.compounding = loan.compounding;
    p.seriesType = loan.method == amFixedPrincipal ? stFixedPrincipal : stLevel;
    p.paymentUnknown = unknown == Solve::Payment;
    p.loanUnknown = unknown == Solve::Amount;
    p.countUnknown = unknown == Solve::Term;
    auto solved = std::make_unique<Solved>();
    FillEvents(p, solved->events);
    solved->schedule = CreateCashSchedule(loan.method);
    solved->schedule->LastPaymentMode = lastPaymentMode;
    const bool rateUnknown = unknown == Solve::Rate;
    solved->schedule->SetInputs(&solved->events, rateUnknown, loan.compounding == fqExact,
                                loan.daysInYear, loan.compounding, rateUnknown ? 0 : loan.rate);
    solved->schedule->Calculate();
    return solved;
}

long double PaymentFor(const RoundTripLoan& loan) {
    return SolveLoan(loan, Solve::Payment, 0)->schedule->Result();
}

// The largest interest charged by a row as a fraction of the balance before it.
long double LargestPeriodRate(const TCash_Schedule_Base& schedule) {
    long double largest = 0;
    const TTransactionsList& rows = schedule.Rows();
    for (std::size_t i = 1; i < rows.Count(); ++i) {
        if (rows[i - 1].Balance > 0) {
            largest = std::max(largest, rows[i].Interest / rows[i - 1].Balance);
        }
    }
    return largest * (1 + 1e-9L);
}

bool CanadianAccepts(int frequency, int compounding) {
    return frequency != fqDaily && compounding >= fqWeekly && compounding <= fqAnnually;
}

std::vector<RoundTripLoan> GeneratedLoans() {
    Generator g(20261212);
    std::vector<RoundTripLoan> loans;
    const int methods[] = {amNormal, amCanadian, amRule78, amFixedPrincipal};
    for (int frequency = fqDaily; frequency <= fqAnnually; ++frequency) {
        const int compoundings[] = {frequency, fqMonthly, fqSemiannually, fqDaily, fqContinuous};
        for (const int compounding : compoundings) {
            for (const int method : methods) {
                if (method == amCanadian && !CanadianAccepts(frequency, compounding)) {
                    continue;
                }
                // The rule of 78 weighs whole payment periods; daily ones have none.
                if (method == amRule78 && frequency == fqDaily) {
                    continue;
                }
                for (int draw = 0; draw < 6; ++draw) {
                    const bool advance = draw % 2 == 1;
                    RoundTripLoan loan;
                    loan.frequency = frequency;
                    loan.compounding = compounding;
                    loan.method = method;
                    loan.advance = advance;
                    loan.rate = g.LogUniform(0.0025, 1.0);
                    const int years = 1 + g.Below(30);
                    loan.count = years * PeriodsPerYear(frequency);
                    // One payment on the loan date leaves the rule of 78 no
                    // period to weigh.
                    if (method == amRule78 && advance && loan.count == 1) {
                        loan.count = 2;
                    }
                    loan.amount = std::round(g.LogUniform(500, 5e6) * 100) / 100;
                    loan.daysInYear = DaysInYearTable[static_cast<std::size_t>(g.Below(4))];
                    loans.push_back(loan);
                }
            }
        }
    }
    // The corners of the domain for the monthly loan.
    for (const long double rate : {0.0025L, 1.0L}) {
        for (const int count : {12, 360}) {
            for (const bool advance : {false, true}) {
                RoundTripLoan loan;
                loan.rate = rate;
                loan.count = count;
                loan.advance = advance;
                loans.push_back(loan);
            }
        }
    }
    return loans;
}

// Growth of a half cent over the whole term at the loan's rate per payment
// period, worked out from the nominal rate and the compounding.
long double HalfCentGrown(const RoundTripLoan& loan) {
    const long double f = PeriodsPerYear(loan.frequency);
    long double perPeriod = 0;
    if (loan.compounding == fqContinuous) {
        perPeriod = std::expm1(loan.rate / f);
    } else {
        const long double m =
            loan.compounding == fqDaily ? loan.daysInYear : PeriodsPerYear(loan.compounding);
        perPeriod = std::pow(1 + loan.rate / m, m / f) - 1;
    }
    return 0.005L * std::pow(1 + perPeriod, loan.count) / perPeriod;
}

void CheckRoundTrip(const RoundTripLoan& loan) {
    SCOPED_TRACE(loan.Describe());
    const auto solvedPayment = SolveLoan(loan, Solve::Payment, 0);
    const long double payment = solvedPayment->schedule->Result();
    ASSERT_TRUE(std::isfinite(payment) && payment > 0);
    const double given = static_cast<double>(payment);

    // The totals of a schedule whose last payment is adjusted: the interest is
    // what is paid beyond the amount.
    {
        const auto adjusted = SolveLoan(loan, Solve::Payment, 0, 0);
        const TCash_Schedule_Base& s = *adjusted->schedule;
        long double rowsInterest = 0;
        for (const TTransactionClass& row : s.Rows()) {
            rowsInterest += row.Interest;
        }
        EXPECT_NEAR(s.TotalInterest(), rowsInterest, 0.005L);
        EXPECT_NEAR(s.TotalInterest(), s.TotalPayments() - loan.amount, 0.005L);
    }

    // The amount back, within what a payment rounded to the cent leaves open.
    const long double amount = SolveLoan(loan, Solve::Amount, given)->schedule->Result();
    EXPECT_NEAR(amount, loan.amount, 0.0051L * loan.amount / payment + 0.01L);

    if (loan.method == amFixedPrincipal) {
        return;
    }

    // The rate back: the payment solved at the found rate is the given one.
    RoundTripLoan atFoundRate = loan;
    atFoundRate.rate = SolveLoan(loan, Solve::Rate, given)->schedule->AnnualRate();
    EXPECT_NEAR(PaymentFor(atFoundRate), payment, 0.001L)
        << "found rate " << static_cast<double>(atFoundRate.rate);

    // The number of payments back: the original count or, where a cent of
    // rounding moves it, a count for which the payment lies between the
    // payments of one payment more and one payment less.
    int count = 0;
    try {
        count = SolveLoan(loan, Solve::Term, given)->schedule->NumberOfPeriods();
    } catch (const ECalvoraError& e) {
        // Only right where the payment, rounded to the cent, is no more than the
        // interest of some period on the balance it amortizes (or so little
        // more that no count a series holds repays it).
        const std::string message = e.what();
        EXPECT_TRUE(message == FinanceErrorText(426) || message == CashScheduleErrorText(1047))
            << message;
        EXPECT_LE(payment, LargestPeriodRate(*solvedPayment->schedule) *
                                   (loan.advance ? loan.amount - payment : loan.amount) +
                               0.01L);
        return;
    }
    if (count != loan.count) {
        RoundTripLoan longer = loan;
        longer.count = count + 1;
        EXPECT_LE(PaymentFor(longer), payment + 0.01L) << "found " << count;
        if (count > 1) {
            RoundTripLoan shorter = loan;
            shorter.count = count - 1;
            EXPECT_GE(PaymentFor(shorter), payment - 0.01L) << "found " << count;
        }
    }
}

TEST(SolverRoundTrip, PaymentRateTermAndAmountGiveEachOtherBack) {
    const std::vector<RoundTripLoan> loans = GeneratedLoans();
    int refused = 0;
    for (const RoundTripLoan& loan : loans) {
        try {
            CheckRoundTrip(loan);
        } catch (const ECashScheduleException& e) {
            // Refusing a solved amount is right only where a half cent, grown
            // over the term, is worth a noticeable part of the loan.
            EXPECT_EQ(std::string(e.what()), CashScheduleErrorText(1076)) << loan.Describe();
            EXPECT_GT(HalfCentGrown(loan), 0.01L * loan.amount) << loan.Describe();
            ++refused;
        }
    }
    std::cout << "[ round trips ] " << loans.size() << " generated loans, " << refused
              << " refused as beyond cent rounding\n";
}

// Figures a user met as wrong answers, with the right answer computed apart
// from the engine: the annuity formula at the stated rate gives the payment.
struct KnownAnswer {
    const char* name;
    RoundTripLoan loan;
    Solve unknown;
    double payment;
    long double expected;
};

TEST(SolverRoundTrip, RatesAndTermsFarFromTheSearchStart) {
    const auto loan = [](int count, double amount, int method, bool advance, int frequency,
                         int compounding, long double rate = 0) {
        RoundTripLoan l;
        l.count = count;
        l.amount = amount;
        l.method = method;
        l.advance = advance;
        l.frequency = frequency;
        l.compounding = compounding;
        l.rate = rate;
        return l;
    };
    const KnownAnswer data[] = {
        // 100000 * 0.16/12 / (1 - (1 + 0.16/12)^-360) = 1344.76
        {"16 %", loan(360, 100000, amNormal, false, fqMonthly, fqMonthly), Solve::Rate, 1344.76,
         0.16L},
        // 1.651835816 % a month
        {"19.822 %", loan(348, 790000, amNormal, false, fqMonthly, fqMonthly), Solve::Rate,
         13093.25, 0.19822029792L},
        // 100000 * 0.2/12 / (1 - (1 + 0.2/12)^-360) = 1671.02
        {"20 %", loan(360, 100000, amNormal, false, fqMonthly, fqMonthly), Solve::Rate, 1671.02,
         0.20L},
        // (1 + 0.25/2)^(1/6) - 1 = 0.019824 a month: 100000 * i / (1 - (1 + i)^-360) = 1984.14
        {"Canadian 25 %", loan(360, 100000, amCanadian, false, fqMonthly, fqSemiannually),
         Solve::Rate, 1984.14, 0.25L},
        // 100000 * 0.09 / (1 - 1.09^-30) / 1.09 = 8929.94, in advance
        {"30 annual payments in advance",
         loan(0, 100000, amNormal, true, fqAnnually, fqAnnually, 0.09L), Solve::Term, 8929.94, 30},
        // Three months of 0.5 % a quarter, i = 1.005^3 - 1: 10000 * i / (1 - (1 + i)^-40) = 334.73
        {"quarterly, monthly compounding",
         loan(0, 10000, amNormal, false, fqQuarterly, fqMonthly, 0.06L), Solve::Term, 334.73, 40},
        // 0.15/12 a month, in advance: 100000 * i / (1 - (1 + i)^-360) / (1 + i) = 1248.83
        {"15 % monthly in advance", loan(0, 100000, amNormal, true, fqMonthly, fqMonthly, 0.15L),
         Solve::Term, 1248.83, 360},
    };
    for (const KnownAnswer& c : data) {
        SCOPED_TRACE(c.name);
        const auto solved = SolveLoan(c.loan, c.unknown, c.payment);
        if (c.unknown == Solve::Rate) {
            EXPECT_NEAR(solved->schedule->AnnualRate(), c.expected, 0.00001L);
        } else {
            EXPECT_EQ(solved->schedule->NumberOfPeriods(), static_cast<int>(c.expected));
        }
    }
}

// Inputs that have no answer get the catalogue's message, never a count or a
// rate.
TEST(SolverRoundTrip, InputsWithoutAnAnswer) {
    struct NoAnswer {
        const char* name;
        RoundTripLoan loan;
        Solve unknown;
        double payment;
        std::string message;
    };
    const auto monthly = [](double amount, long double rate, int count) {
        RoundTripLoan l;
        l.amount = amount;
        l.rate = rate;
        l.count = count;
        return l;
    };
    RoundTripLoan daily = monthly(100000, 0.06L, 0);
    daily.frequency = fqDaily;
    daily.compounding = fqDaily;
    daily.daysInYear = 360;
    const NoAnswer data[] = {
        // 100000 * 0.6 / 12 = 5000.00 of interest a month
        {"payment equal to the interest", monthly(100000, 0.6L, 0), Solve::Term, 5000.00,
         FinanceErrorText(426)},
        {"payment below the interest", monthly(100000, 0.6L, 0), Solve::Term, 4999.99,
         FinanceErrorText(426)},
        // 10000 * 0.06 / 12 = 50.00
        {"payment of exactly 50 on 10000 at 6 %", monthly(10000, 0.06L, 0), Solve::Term, 50.00,
         FinanceErrorText(426)},
        // 16.67 of interest a day; a cent more needs about 44,500 payments
        {"more payments than a count holds", daily, Solve::Term, 16.68,
         CashScheduleErrorText(1047)},
        // One payment of 100000 for a loan of 100: about 12,000 % a year
        {"rate beyond 10,000 %", monthly(100, 0, 1), Solve::Rate, 100000,
         CashScheduleErrorText(1020)},
    };
    for (const NoAnswer& c : data) {
        SCOPED_TRACE(c.name);
        try {
            SolveLoan(c.loan, c.unknown, c.payment);
            ADD_FAILURE() << "no error";
        } catch (const ECalvoraError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Dates beyond 31 December 9999 cannot be computed.
TEST(SolverRoundTrip, SchedulesPastTheLastDateAreRefused) {
    TCashInputsList events;
    LoanProblem p;
    p.amount = 10000;
    p.count = 36;
    p.loanDate = EncodeDate(9999, 12, 31);
    p.firstPaymentDate = TcalcDateMathEx().NextDate(fqMonthly, p.loanDate);
    FillEvents(p, events);
    auto schedule = CreateCashSchedule(amNormal);
    EXPECT_THROW_MSG(
        {
            schedule->SetInputs(&events, false, false, 365, fqMonthly, 0.06L);
            schedule->Calculate();
        },
        ECashScheduleException, CashScheduleErrorText(1046));
}

} // namespace
} // namespace calvora
