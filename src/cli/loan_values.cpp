#include "cli/loan_values.h"

#include "cli/cli_command.h"

namespace calvora::cli {

std::vector<OptionSpec> LoanValueOptions(const char* amountHelp) {
    return {
        {"amount", "MONEY", amountHelp},
        {"periods", "COUNT", "total number of payments"},
        {"rate", "PERCENT", "annual rate in percent (6 means 6 %)"},
        {"payment", "MONEY", "periodic payment"},
    };
}

LoanValues ReadLoanValues(const OptionSet& options) {
    LoanValues values;
    values.Amount = options.Number("amount");
    values.Periods = CountOption(options, "periods");
    values.RatePercent = options.Number("rate");
    values.Payment = options.Number("payment");
    return values;
}

void ReportLoanInputs(ResultReport& report, const LoanValues& values) {
    report.AddInput("amount", MoneyValue(values.Amount));
    report.AddInput("periods", CountValue(values.Periods));
    report.AddInput("rate", RateValue(values.RatePercent));
    report.AddInput("payment", MoneyValue(values.Payment));
}

void ReportLoanOutputs(ResultReport& report, const TLoanResult& loan) {
    const auto is = [&loan](SolvedFor value) { return loan.Solved == value; };
    const Extended percent = PercentOfFraction(loan.AnnualRate);
    report.AddOutput("amount", "Amount of Loan", MoneyValue(loan.Amount), is(SolvedFor::Amount));
    report.AddOutput("periods", "Total Periods (#)", CountValue(loan.Periods),
                     is(SolvedFor::Periods));
    report.AddOutput("rate", "Annual Rate", RateValue(percent), is(SolvedFor::Rate));
    report.AddOutput("payment", "Periodic Payment", MoneyValue(loan.Payment),
                     is(SolvedFor::Payment));
    report.AddOutput("total_interest", "Interest For Term", MoneyValue(loan.TotalInterest));
    report.SetSolvedFor(SolvedForKey(loan.Solved));
}

} // namespace calvora::cli
