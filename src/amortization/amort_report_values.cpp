/*
 * Turns a simple-amortization buffer into the named caption and value strings of a report object,
 * plus a separate set of lines for the printed schedule. FillAmortizationReport is the entry
 * point. It clears the report and sets the column and page captions. It then calls helpers in a
 * fixed order for the loan terms, the preparer lines, the carried figures and, on request, the
 * collateral and borrower details. Last, it copies every row with its fiscal year. The keys passed
 * to report.Set are the names the page builder later reads back, so each key must be spelled the
 * same on both sides. Trim and Blank, which treat only the space character as blank, are shared by
 * every helper here.
 */
#include "amortization/amort_report_values.h"

#include "amortization/amort_extra_payments.h"
#include "amortization/amort_simple_buffer.h"
#include "amortization/amort_texts.h"
#include "finance/financial_lists.h"
#include "persistence/date_pattern.h"
#include "persistence/format_text.h"

#include <string_view>
#include <utility>

namespace calvora {

namespace {

// "City, ST" from a city and a state, each part only when given.
std::string CityAndState(std::string_view city, std::string_view state) {
    // With only a city the result is the trimmed city. With both, it is the city, a comma, a blank
    // and the state. With only a state the result starts with the blank, because that blank is
    // added whenever a state is given.
    std::string line;
    if (!Blank(city)) {
        line = Trim(city);
        if (!Blank(state))
            line += ",";
    }
    if (!Blank(state))
        line += " " + Trim(state);
    return line;
}

// A phone entry is empty when only the pattern's two dashes (and blanks) are left.
bool PhoneGiven(std::string number) {
    // The number is taken by value, so erasing here leaves the caller's text alone. At most the
    // first two dashes are removed, one per pass; any later dash stays and counts as content. For
    // "  -  -  " both dashes go and only blanks remain, so the phone counts as not given.
    for (int dashes = 0; dashes < 2; ++dashes) {
        const std::size_t at = number.find('-');
        if (at == std::string::npos)
            break;
        number.erase(at, 1);
    }
    return !Blank(number);
}

// Joins the trimmed parts in first, initial, last order, and the initial gets a period. First "A",
// initial "B", last "C" gives "A B. C". With no last name, "A B. " loses its trailing blank in the
// final Trim.
std::string BorrowerName(const TAccountInfo& account) {
    std::string name;
    if (!Blank(account.FirstName))
        name += Trim(account.FirstName) + " ";
    if (!Blank(account.Initial))
        name += Trim(account.Initial) + ". ";
    if (!Blank(account.LastName))
        name += Trim(account.LastName);
    return Trim(name);
}

// A choice's row as the interface language shows it, or its text when the row is not one
// of the list's.
std::string ChoiceText(const ChoiceField& choice, const std::vector<std::string>& list) {
    // The stored row is checked against the list's bounds first. A row of -1, or one past the end,
    // therefore falls back to the choice's own text instead of reading outside the list.
    const bool inList = choice.Index >= 0 && choice.Index < static_cast<int>(list.size());
    return inList ? ShownListText(list, choice.Index) : choice.Text;
}

// A caption of the printed schedule in the interface language, without its marks.
std::string Caption(const char* english) {
    return PrintedCaption(AmortText(english));
}

// Each caption and its value go under separate keys, which the page builder pairs up, for example
// "Amount of Loan" with "Amount of Loan Value". Two value keys end in "Val" rather than "Value",
// and the builder reads them under exactly those names.
void FillLoanValues(const TbufSimpleAmort& buffer, TReportAmortization& report) {
    const TRegionalSettings& regional = buffer.Regional();
    const TcalcAmortSimpleTransferRec& values = buffer.Transfer();
    const TAmortCarriedSettings& carried = buffer.CarriedSettings();

    report.Set("Amount of Loan", Caption(CV_TR_NOOP("TbufSimpleAmort", "&Amount of Loan?:")));
    report.Set("Initial Periods", Caption(CV_TR_NOOP("TbufSimpleAmort", "Initial &Periods? (#):")));
    report.Set("Annual Rate", Caption(CV_TR_NOOP("TbufSimpleAmort", "Annual &Rate?:")));
    report.Set("Periodic Payment", Caption(CV_TR_NOOP("TbufSimpleAmort", "Per&iodic Payment?:")));
    report.Set("Origination Date", Caption(CV_TR_NOOP("TbufSimpleAmort", "Ori&gination Date?:")));
    report.Set("1st Payment Date", Caption(CV_TR_NOOP("TbufSimpleAmort", "1&st Payment Date?:")));
    report.Set("Payment Period", Caption(CV_TR_NOOP("TbufSimpleAmort", "Payme&nt Period?:")));
    report.Set("Compounding Period",
               Caption(CV_TR_NOOP("TbufSimpleAmort", "Compounding Perio&d?:")));
    report.Set("Points", Caption(CV_TR_NOOP("TbufSimpleAmort", "Poin&ts?:")));
    report.Set("Amortizing Method", Caption(CV_TR_NOOP("TbufSimpleAmort", "Amorti&zing Method?:")));
    report.Set("Rate Basis", Caption(CV_TR_NOOP("TbufSimpleAmort", "Days In Year?:")));
    report.Set("Loan Acceleration Method",
               Caption(CV_TR_NOOP("TbufSimpleAmort", "Loan Acceleration Method?:")));
    report.Set("Weekend Adjustment Method",
               Caption(CV_TR_NOOP("TbufSimpleAmort", "Weekend Adjustment Method?:")));
    report.Set("Last Period Adjusting Method",
               Caption(CV_TR_NOOP("TbufSimpleAmort", "Last Period Adjusting Method?:")));
    report.Set("Apply US Rule", Caption(CV_TR_NOOP("TbufSimpleAmort", "Apply US Rule?:")));
    report.Set("Last Day of Month Adjustment",
               Caption(CV_TR_NOOP("TbufSimpleAmort", "Last Day of Month Adjustment?:")));

    // Amounts and the rate are formatted with the buffer's regional settings and a width of 14.
    // The page builder trims them before right-aligning, so this padding does not shift the
    // column.
    report.Set("Amount of Loan Value", FormatText("%14.2m", {values.Amount}, regional));
    report.Set("Initial Periods Value", FormatText("%d", {values.Periods}, regional));
    report.Set("Annual Rate Value", FormatText("%14.4f", {values.AnnualRate}, regional));
    report.Set("Periodic Payment Value",
               FormatText("%14.2m", {buffer.PeriodicPayment()}, regional));
    report.Set("Origination Date Value", FormatDateText(values.OriginationDate, buffer.DateMask()));
    report.Set("1st Payment Date Value",
               FormatDateText(values.FirstPaymentDate, buffer.DateMask()));
    // Payment and compounding periods are stored choices that may carry free text, so they go
    // through ChoiceText. The other settings are plain list indices.
    report.Set("Payment Period Value", ChoiceText(values.PaymentPeriod, PaymentFrequencyList()));
    report.Set("Compounding Period Value",
               ChoiceText(values.Compounding, CompoundingFrequencyList()));
    report.Set("Points Value", FormatText("%.2n", {values.Points}, regional));
    report.Set("Amortizing Method Value",
               ShownListText(AmortizationMethodList(), buffer.AmortMethod()));
    report.Set("Rate Basis Value", ShownListText(YearLengthList(), buffer.YearLength()));
    report.Set("Loan Acceleration Method Value",
               ShownListText(AccelerationMethodList(), carried.Acceleration));
    report.Set("Weekend Adjustment Method Val",
               ShownListText(WeekendAdjustmentList(), carried.WeekendAdjustment));
    report.Set("Last Period Adjusting Method Val",
               ShownListText(RoundingMethodList(), carried.RoundingMethod));
    // The flag becomes index 0 for false or 1 for true in the false/true list.
    report.Set("Apply US Rule Value", ShownListText(FalseTrueList(), carried.ApplyUSRule ? 1 : 0));
    report.Set("Last Day of Month Adjustment Value",
               ShownListText(LastDayOfMonthAdjustmentList(), carried.MonthEndAdjustment));
}

// Adds the balloon, one-time-fee and interest-only lines only when their figure is non-zero. The
// loan block's right column skips any pair whose caption key was never set, so an unset figure
// leaves no line.
void FillCarriedFigures(const TbufSimpleAmort& buffer, TReportAmortization& report) {
    const TRegionalSettings& regional = buffer.Regional();
    const TAmortCarriedFigures& figures = buffer.CarriedFigures();
    // The caption promises an amount, so the amount is what is printed beside it.
    if (figures.BalloonPeriod != 0 || figures.BalloonPayment != 0) {
        report.Set("BalloonPeriodText",
                   TranslateText("TbufSimpleAmort", "Balloon Payment Amount:"));
        // A balloon period with a zero or negative payment still gets the caption, but the value
        // key is set only for a positive amount.
        if (figures.BalloonPayment > 0)
            report.Set("BalloonPeriodValue",
                       FormatText("%14.2m", {figures.BalloonPayment}, regional));
    }
    if (figures.OneTimeFees != 0) {
        report.Set("OneTimeFeeText", TranslateText("TbufSimpleAmort", "Total One Time Fees:"));
        if (figures.OneTimeFees > 0)
            report.Set("OneTimeFeeValue", FormatText("%14.2m", {figures.OneTimeFees}, regional));
    }
    if (figures.InitialInterestOnlyPeriods != 0) {
        report.Set("IntOnlyPeriodsText",
                   TranslateText("TbufSimpleAmort", "Number of Initial Interest Only Periods:"));
        // Likewise, the count is printed only when it is at least one.
        if (figures.InitialInterestOnlyPeriods >= 1)
            report.Set("IntOnlyPeriodsValue",
                       FormatText("%d", {figures.InitialInterestOnlyPeriods}, regional));
    }
}

// Sets a caption and its value when the value is not blank.
void SetWhenGiven(TReportAmortization& report, std::string_view captionName,
                  std::string_view caption, std::string_view valueName, std::string_view value) {
    // For a blank value the caption key stays unset too, so the details block drops the whole
    // line.
    if (Blank(value))
        return;
    report.Set(captionName, std::string(caption));
    report.Set(valueName, Trim(value));
}

void FillLoanDetails(const TLoanRec& loan, TReportAmortization& report) {
    SetWhenGiven(report, "Collateral", TranslateText("TbufSimpleAmort", "Collateral:"),
                 "Collateral Value", loan.Collateral);
    SetWhenGiven(report, "Add Collateral",
                 TranslateText("TbufSimpleAmort", "Additional Collateral:"), "Add Collateral Value",
                 loan.OtherCollateral);
    SetWhenGiven(report, "BlockNo", TranslateText("TbufSimpleAmort", "Block No:"), "BlockNo Value",
                 loan.BlockNo);
    SetWhenGiven(report, "LotNo", TranslateText("TbufSimpleAmort", "Lot No:"), "LotNo Value",
                 loan.LotNo);
    SetWhenGiven(report, "Property Address", TranslateText("TbufSimpleAmort", "Property Address:"),
                 "Property Address Value", loan.PropertyAddress);
    // Builds the property's place line from "City, ST" and the untrimmed zip. "Add2 Value" is set
    // even when all three parts are blank.
    std::string place = CityAndState(loan.City, loan.State);
    if (!Blank(loan.Zip))
        place += " " + loan.Zip;
    report.Set("Add2 Value", place);
}

void FillBorrower(const TAccountInfo& account, const TLoanRec& loan, TReportAmortization& report) {
    const std::string name = BorrowerName(account);
    // The name caption and the combined "Prepared For:  name" line are set even for an empty name.
    // The first page prints the combined line only when "Prepared For Value" is not blank.
    report.Set("Prepared For", TranslateText("TbufSimpleAmort", "Prepared For:"));
    report.Set("Prepared For Value", name);
    report.Set("Prepared For1",
               FillPlaceholders(TranslateText("TbufSimpleAmort", "Prepared For:  %1"), {name}));
    SetWhenGiven(report, "Business", TranslateText("TbufSimpleAmort", "Business:"),
                 "Business value", account.Business);
    // All four address parts are set, possibly empty, so the loop below can read each one back
    // from the report to decide on the caption.
    report.Set("Address Value", Trim(account.Address1));
    report.Set("Address Value2", Trim(account.Address2));
    report.Set("Address Value3", CityAndState(account.City, account.State));
    report.Set("Address Value4", Trim(account.Zip));
    // The caption stands over whatever part of the address is given.
    for (std::string_view part :
         {"Address Value", "Address Value2", "Address Value3", "Address Value4"})
        if (!Blank(report.Value(part).value_or("")))
            report.Set("Address", TranslateText("TbufSimpleAmort", "Address:"));
    // The account's country is used when it has one; otherwise the loan's is used. It is also
    // stored as "Address Value5", which the details block prints under the country caption.
    const std::string& country = Blank(account.Country) ? loan.Country : account.Country;
    if (!Blank(country)) {
        report.Set("country", TranslateText("TbufSimpleAmort", "Country:"));
        report.Set("country Value", Trim(country));
        report.Set("Address Value5", Trim(country));
    }
    // A phone is judged after its pattern dashes are stripped, but the stored value keeps them.
    if (PhoneGiven(account.Phone1)) {
        report.Set("Phone One", TranslateText("TbufSimpleAmort", "Phone 1:"));
        report.Set("Phone One Value", Trim(account.Phone1));
    }
    if (PhoneGiven(account.Phone2)) {
        report.Set("Phone Two", TranslateText("TbufSimpleAmort", "Phone 2:"));
        report.Set("Phone Two Value", Trim(account.Phone2));
    }
    SetWhenGiven(report, "Ext", Caption(CV_TR_NOOP("TbufSimpleAmort", "E&xt:")), "Ext Value",
                 account.Extension);
}

} // namespace

// Only the space character is stripped, so tabs count as content. For "  ab ", first is 2 and last
// is 3, giving a substring of length 2. A string of only spaces yields npos and an empty result.
std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool Blank(std::string_view text) {
    return Trim(text).empty();
}

// Builds the printed lines that the report values do not hold. Money here uses the regional
// settings with two decimals and no field width.
TAmortReportAdditions AmortizationReportAdditions(const TbufSimpleAmort& buffer) {
    TAmortReportAdditions additions;
    const TRegionalSettings& regional = buffer.Regional();
    const auto money = [&](Extended value) { return FormatText("%.2m", {value}, regional); };
    // The rate lines are filled only when the buffer yields a rate. Otherwise both stay empty, and
    // the loan block checks the caption to leave the line out.
    if (const auto apr = buffer.AnnualPercentageRate()) {
        additions.AprCaption = TranslateText("TbufSimpleAmort", "Annual Percentage Rate:");
        additions.AprValue = FormatText("%.4f", {*apr}, regional);
    }
    for (const TAmortExtraPayment& extra : buffer.ExtraPayments())
        additions.Extras.push_back(
            {money(extra.Amount), DescribeExtraPayment(extra, buffer.DateMask())});
    // Without savings figures the table stays empty, and the extras block prints only the list of
    // payments.
    if (!buffer.Savings())
        return additions;
    const TAmortExtraSavings& s = *buffer.Savings();
    const auto date = [&](TDateTime day) { return FormatDateText(day, buffer.DateMask()); };
    // Each row is caption, without, with. The first row has an empty caption and holds the column
    // titles, which the page builder prints in bold because the caption is empty. The
    // interest-saved and time-saved rows have no "without" cell.
    additions.Savings = {
        {"", TranslateText("TbufSimpleAmort", "Without Extras"),
         TranslateText("TbufSimpleAmort", "With Extras")},
        {TranslateText("TbufSimpleAmort", "Payoff Date:"), date(s.Without.PayoffDate),
         date(s.With.PayoffDate)},
        {TranslateText("TbufSimpleAmort", "Number of Payments:"),
         std::to_string(s.Without.Payments), std::to_string(s.With.Payments)},
        {TranslateText("TbufSimpleAmort", "Total Interest:"), money(s.Without.TotalInterest),
         money(s.With.TotalInterest)},
        {TranslateText("TbufSimpleAmort", "Interest Saved:"), "", money(s.InterestSaved)},
        {TranslateText("TbufSimpleAmort", "Time Saved:"), "", MonthsText(s.MonthsSaved)},
    };
    return additions;
}

void FillAmortizationReport(TbufSimpleAmort& buffer, const TAmortReportContext& context,
                            TReportAmortization& report) {
    // Clearing first means keys from an earlier fill cannot linger, for instance detail lines that
    // are no longer wanted.
    report.Clear();
    // The regional settings set here are the ones the page builder reads back through
    // report.Regional() for its total lines.
    report.SetFormats(buffer.Regional(), buffer.DateMask());

    // These are the heads of the six schedule columns, printed on the heads line of every page.
    report.Set("PeriodCap", TranslateText("TbufSimpleAmort", "#/Yr"));
    report.Set("DateCap", TranslateText("TbufSimpleAmort", "Date"));
    report.Set("PaymentCap", TranslateText("TbufSimpleAmort", "Payment"));
    report.Set("PrincipalCap", TranslateText("TbufSimpleAmort", "Principal"));
    report.Set("IntCap", TranslateText("TbufSimpleAmort", "Interest"));
    report.Set("BalanceCap", TranslateText("TbufSimpleAmort", "Balance"));
    // The same title goes under two keys: one for the first page's header and one for the title
    // that opens each later page.
    report.Set("Amortization Schedule", buffer.Title());
    report.Set("Amortization Schedule Page", buffer.Title());
    report.Set("Page Caption", TranslateText("TbufSimpleAmort", "Page:"));
    report.Set("Annual Total:", TranslateText("TbufSimpleAmort", "Annual Total:"));
    report.Set("Running Total:", TranslateText("TbufSimpleAmort", "Running Total:"));

    FillLoanValues(buffer, report);
    report.Set("Prepared on", FillPlaceholders(TranslateText("TbufSimpleAmort", "Prepared On: %1"),
                                               {FormatDateText(context.Today, buffer.DateMask())}));
    report.Set("Prepared By", TranslateText("TbufSimpleAmort", "Prepared By:"));
    report.Set("Prepared By Value", context.Preparer);
    report.Set(
        "Prepared By1",
        FillPlaceholders(TranslateText("TbufSimpleAmort", "Prepared By:  %1"), {context.Preparer}));
    FillCarriedFigures(buffer, report);
    // Collateral and borrower lines are added only on request. Without them the details blocks
    // find only empty values and print nothing.
    if (context.DetailsWanted) {
        FillLoanDetails(buffer.LoanRec(), report);
        FillBorrower(buffer.Account(), buffer.LoanRec(), report);
    }

    // This call comes before the copy loop, so each copied row carries the year it assigns. It is
    // also why the buffer is taken non-const.
    buffer.AssignFiscalYears();
    std::vector<TReportAmortRow> rows;
    rows.reserve(static_cast<std::size_t>(buffer.RowCount()));
    // Each row is copied with its year. The page builder closes a year wherever two consecutive
    // rows carry different years.
    for (int i = 0; i < buffer.RowCount(); ++i)
        rows.push_back({buffer.Row(i), buffer.RowFiscalYear(i)});
    report.SetRows(std::move(rows));
}

} // namespace calvora
