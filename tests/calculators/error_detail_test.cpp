#include "amortization/amort_simple_buffer.h"
#include "calculators/accelerated_pmt_equation.h"
#include "calculators/balloon_pmt_equation.h"
#include "calculators/loan_equation.h"
#include "calculators/remaining_balance_equation.h"
#include "finance/finance_errors.h"
#include "finance/financial_types.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace calvora {
namespace {

// Every check that raises 1046 "Invalid inputs." says which check it was and the value it
// found, so that two of them can be told apart although the user reads the same message.
TEST(ErrorDetailTest, EachInvalidInputsCheckNamesItselfAndItsValue) {
    const TLoanInputs loan{10000, 60, 0.08, 0, {}};
    const struct {
        const char* what;
        std::function<void()> raise;
        std::string detail;
    } cases[] = {
        {"loan with more payments than a 16-bit count holds",
         [&] {
             TLoanInputs inputs = loan;
             inputs.Periods = 40000;
             TequLoan().Calculate(inputs);
         },
         "loan: periods 40000 outside 0..32767"},
        {"balloon due at the first period",
         [] {
             TequBalloonPmt().Calculate({10000, 0.08, 200, 1, 5000, {}});
         },
         "balloon: period 1 is not a balloon period"},
        {"accelerated payment over more than 32767 periods",
         [] {
             TequAcceleratedPmt().Calculate({10000, 40000, 0.08, 1, 100, {}});
         },
         "accelerated payment: periods 40000 above 32767"},
        {"remaining balance over more than 32767 periods",
         [] {
             TequRemainingBalance().Calculate({10000, 40000, 0.08, 12, {}});
         },
         "remaining balance: periods 40000 above 32767"},
        {"all of an unknown price paid down",
         [&] {
             TequLoanLessPctDown().Calculate({0, 1, loan});
         },
         "down payment: price unknown with down fraction 1 of 1 or more"},
        {"an event that is neither a loan nor a payment", [] { CashFlowSign(7); },
         "event sign: event kind 7 neither loan nor payment"},
        {"amortization schedule with a negative number of payments",
         [] {
             TAccountInfo account;
             TbufSimpleAmort buffer(account);
             TcalcAmortSimpleTransferRec values = buffer.Transfer();
             values.Amount = 1000;
             values.AnnualRate = 12;
             values.Periods = -1;
             buffer.SetTransfer(values);
             buffer.Calculate();
         },
         "amortization: periods -1 outside 0..32767"},
        {"amortization schedule paid at a non-periodic frequency",
         [] {
             TAccountInfo account;
             TbufSimpleAmort buffer(account);
             TcalcAmortSimpleTransferRec values = buffer.Transfer();
             values.Amount = 1000;
             values.AnnualRate = 12;
             values.Periods = 3;
             values.PaymentPeriod.Index = 40;
             buffer.SetTransfer(values);
             buffer.Calculate();
         },
         "amortization: payment period row 40 is not a periodic frequency"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.raise();
            ADD_FAILURE() << "no error raised";
        } catch (const ECashScheduleException& error) {
            EXPECT_EQ(error.Code(), 1046u);
            EXPECT_STREQ(error.what(), "Invalid inputs.");
            EXPECT_EQ(error.Detail(), c.detail);
        }
    }
}

// An error raised through the catalogue keeps its code; the message stays the catalogue's.
TEST(ErrorDetailTest, CatalogueErrorsKeepTheirCode) {
    try {
        RaiseFinanceError(401, "balance after 60 of 60 payments");
        ADD_FAILURE() << "no error raised";
    } catch (const EFinanceException& error) {
        EXPECT_EQ(error.Code(), 401u);
        EXPECT_EQ(std::string(error.what()), FinanceErrorText(401));
        EXPECT_EQ(error.Detail(), "balance after 60 of 60 payments");
    }
}

} // namespace
} // namespace calvora
