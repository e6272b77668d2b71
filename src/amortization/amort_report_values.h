#pragma once

#include "calculators/report_classes.h"
#include "finance/financial_types.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace calvora {

class TbufSimpleAmort;

/// What the printed schedule needs besides the buffer: who prepared it, the
/// print date (a day number) and whether the borrower and loan details go on it.
struct TAmortReportContext {
    std::string Preparer;
    TDateTime Today = 0;
    bool DetailsWanted = false;
};

/// Fills the report values and rows from the buffer's last calculation or loaded
/// file: gives the rows their fiscal years (AssignFiscalYears), copies them with
/// their years, and sets every caption and value; the borrower and collateral
/// values only when context.DetailsWanted. Anything filled before is cleared.
void FillAmortizationReport(TbufSimpleAmort& buffer, const TAmortReportContext& context,
                            TReportAmortization& report);

/// Lines of the printed schedule beyond the report values: the annual
/// percentage rate of a loan with points, the extra payments (amount and how
/// they recur) and the loan with them against the loan without them (caption,
/// without, with). Empty parts are left out.
struct TAmortReportAdditions {
    std::string AprCaption;
    std::string AprValue;
    std::vector<std::array<std::string, 2>> Extras;
    std::vector<std::array<std::string, 3>> Savings;
};
TAmortReportAdditions AmortizationReportAdditions(const TbufSimpleAmort& buffer);

/// Text without its leading and trailing blanks.
std::string Trim(std::string_view text);
/// Whether text holds nothing but blanks.
bool Blank(std::string_view text);

} // namespace calvora
