#pragma once

#include "calculators/calc_buffer.h"
#include "calculators/loan_equation.h"
#include "cli/cli_command.h"
#include "cli/cli_options.h"
#include "cli/loan_values.h"

#include <ostream>
#include <string_view>
#include <vector>

namespace calvora::cli {

/// --report (the printed report as plain text) and --clipboard (the text the
/// window copies), both in US forms whatever the machine's locale.
std::vector<OptionSpec> CalcTextOptions();

/// Selects the rows of a record's loan choices that show the settings' values.
template <class Rec>
void SetLoanChoices(Rec& rec, const LoanSettings& settings) {
    SelectChoice(rec.PaymentPeriod, RowOf(settings.PaymentFrequency));
    SelectChoice(rec.Compounding, RowOf(settings.Compounding));
    SelectChoice(rec.PaymentMethod, RowOf(settings.Timing));
    if constexpr (requires { rec.AmortMethod; })
        SelectChoice(rec.AmortMethod, RowOf(settings.Method));
}

/// The loan date and year length the settings give the buffers.
inline TLoanDating DatingOf(const LoanSettings& settings) {
    return {settings.LoanDate, settings.DaysPerYear};
}

/// A values record with a plain loan's four values as typed (the rate in
/// percent, as a window takes it) and its choices; the caller adds the rest.
template <class Rec>
Rec LoanRecord(const LoanValues& values, const LoanSettings& settings) {
    Rec rec;
    rec.Amount = values.Amount;
    rec.Periods = static_cast<decltype(rec.Periods)>(values.Periods);
    rec.AnnualRate = static_cast<float>(values.RatePercent);
    rec.Payment = values.Payment;
    SetLoanChoices(rec, settings);
    return rec;
}

/// Writes the report or clipboard text of the buffer kind `Buf` for a filled
/// values record when --report or --clipboard was given (--report wins); false
/// when neither was, so the caller prints its labelled lines or JSON.
template <class Buf>
bool WriteCalcText(std::ostream& out, const OptionSet& options,
                   const typename Buf::TransferRec& rec, std::string_view title) {
    const TCalcOutputStyle style; // US regional forms
    if (options.Flag("report")) {
        out << CalculatorReportText<Buf>(rec, title, style);
        return true;
    }
    if (options.Flag("clipboard")) {
        out << CalculatorClipboardText<Buf>(rec, title, style);
        return true;
    }
    return false;
}

} // namespace calvora::cli
