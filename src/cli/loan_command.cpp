#include "calculators/buf_loan.h"
#include "cli/calc_text.h"
#include "cli/cli_command.h"
#include "cli/commands.h"
#include "cli/loan_values.h"

namespace calvora::cli {

int RunLoanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const CommandContext& context) {
    const std::vector<OptionSpec> decls =
        Joined(Joined(LoanValueOptions(), LoanSettingOptions()), CalcTextOptions());
    OptionSet options("loan",
                      "Solves a plain loan for the one value given as 0 or left out: amount,\n"
                      "number of payments, annual rate or periodic payment.",
                      decls);
    return RunCommand(options, args, out, err, [&](std::ostream& result) {
        const LoanValues values = ReadLoanValues(options);
        const LoanSettings settings = ReadLoanSettings(options, context);

        auto rec = LoanRecord<TcalcLoanTransferRec>(values, settings);
        TequLoan loan;
        TbufLoan::Solve(rec, loan, DatingOf(settings));
        if (WriteCalcText<TbufLoan>(result, options, rec, "Loan Calculator"))
            return;

        ResultReport report("loan");
        ReportLoanInputs(report, values);
        ReportLoanSettings(report, settings);
        ReportLoanOutputs(report, loan.Result());
        report.Write(result, options.Flag("json"));
    });
}

} // namespace calvora::cli
