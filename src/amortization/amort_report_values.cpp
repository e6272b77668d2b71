#include "amortization/amort_report_values.h"

#include "amortization/amort_extra_payments.h"
#include "amortization/amort_simple_buffer.h"
#include "finance/financial_lists.h"
#include "persistence/date_pattern.h"
#include "persistence/format_text.h"

#include <string_view>
#include <utility>

namespace calvora {

namespace {

// A caption as printed: its first "&" and its first "?" removed.
std::string Caption(std::string_view text) {
    std::string caption(text);
    for (char mark : {'&', '?'}) {
        const std::size_t at = caption.find(mark);
        if (at != std::string::npos)
            caption.erase(at, 1);
    }
    return caption;
}

// "City, ST" from a city and a state, each part only when given.
std::string CityAndState(std::string_view city, std::string_view state) {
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
    for (int dashes = 0; dashes < 2; ++dashes) {
        const std::size_t at = number.find('-');
        if (at == std::string::npos)
            break;
        number.erase(at, 1);
    }
    return !Blank(number);
}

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

// Either a choice's shown text or, when the window left it empty, its list's row.
std::string ChoiceText(const ChoiceField& choice, const std::vector<std::string>& list) {
    return choice.Text.empty() ? ListText(list, choice.Index) : choice.Text;
}

void FillLoanValues(const TbufSimpleAmort& buffer, TReportAmortization& report) {
    const TRegionalSettings& regional = buffer.Regional();
    const TcalcAmortSimpleTransferRec& values = buffer.Transfer();
    const TAmortCarriedSettings& carried = buffer.CarriedSettings();

    report.Set("Amount of Loan", Caption("&Amount of Loan?:"));
    report.Set("Initial Periods", Caption("Initial &Periods? (#):"));
    report.Set("Annual Rate", Caption("Annual &Rate?:"));
    report.Set("Periodic Payment", Caption("Per&iodic Payment?:"));
    report.Set("Origination Date", Caption("Ori&gination Date?:"));
    report.Set("1st Payment Date", Caption("1&st Payment Date?:"));
    report.Set("Payment Period", Caption("Payme&nt Period?:"));
    report.Set("Compounding Period", Caption("Compounding Perio&d?:"));
    report.Set("Points", Caption("Poin&ts?:"));
    report.Set("Amortizing Method", Caption("Amorti&zing Method?:"));
    report.Set("Rate Basis", Caption("Days In Year?:"));
    report.Set("Loan Acceleration Method", Caption("Loan Acceleration Method?:"));
    report.Set("Weekend Adjustment Method", Caption("Weekend Adjustment Method?:"));
    report.Set("Last Period Adjusting Method", Caption("Last Period Adjusting Method?:"));
    report.Set("Apply US Rule", Caption("Apply US Rule?:"));
    report.Set("Last Day of Month Adjustment", Caption("Last Day of Month Adjustment?:"));

    report.Set("Amount of Loan Value", FormatText("%14.2m", {values.Amount}, regional));
    report.Set("Initial Periods Value", FormatText("%d", {values.Periods}, regional));
    report.Set("Annual Rate Value", FormatText("%14.4f", {values.AnnualRate}, regional));
    report.Set("Periodic Payment Value",
               FormatText("%14.2m", {buffer.PeriodicPayment()}, regional));
    report.Set("Origination Date Value", FormatDateText(values.OriginationDate, buffer.DateMask()));
    report.Set("1st Payment Date Value",
               FormatDateText(values.FirstPaymentDate, buffer.DateMask()));
    report.Set("Payment Period Value", ChoiceText(values.PaymentPeriod, PaymentFrequencyList()));
    report.Set("Compounding Period Value",
               ChoiceText(values.Compounding, CompoundingFrequencyList()));
    report.Set("Points Value", FormatText("%.2n", {values.Points}, regional));
    report.Set("Amortizing Method Value", ListText(AmortizationMethodList(), buffer.AmortMethod()));
    report.Set("Rate Basis Value", ListText(YearLengthList(), buffer.YearLength()));
    report.Set("Loan Acceleration Method Value",
               ListText(AccelerationMethodList(), carried.Acceleration));
    report.Set("Weekend Adjustment Method Val",
               ListText(WeekendAdjustmentList(), carried.WeekendAdjustment));
    report.Set("Last Period Adjusting Method Val",
               ListText(RoundingMethodList(), carried.RoundingMethod));
    report.Set("Apply US Rule Value", ListText(FalseTrueList(), carried.ApplyUSRule ? 1 : 0));
    report.Set("Last Day of Month Adjustment Value",
               ListText(LastDayOfMonthAdjustmentList(), carried.MonthEndAdjustment));
}

void FillCarriedFigures(const TbufSimpleAmort& buffer, TReportAmortization& report) {
    const TRegionalSettings& regional = buffer.Regional();
    const TAmortCarriedFigures& figures = buffer.CarriedFigures();
    // The caption promises an amount, so the amount is what is printed beside it.
    if (figures.BalloonPeriod != 0 || figures.BalloonPayment != 0) {
        report.Set("BalloonPeriodText", "Balloon Payment Amount:");
        if (figures.BalloonPayment > 0)
            report.Set("BalloonPeriodValue",
                       FormatText("%14.2m", {figures.BalloonPayment}, regional));
    }
    if (figures.OneTimeFees != 0) {
        report.Set("OneTimeFeeText", "Total One Time Fees:");
        if (figures.OneTimeFees > 0)
            report.Set("OneTimeFeeValue", FormatText("%14.2m", {figures.OneTimeFees}, regional));
    }
    if (figures.InitialInterestOnlyPeriods != 0) {
        report.Set("IntOnlyPeriodsText", "Number of Initial Interest Only Periods:");
        if (figures.InitialInterestOnlyPeriods >= 1)
            report.Set("IntOnlyPeriodsValue",
                       FormatText("%d", {figures.InitialInterestOnlyPeriods}, regional));
    }
}

// Sets a caption and its value when the value is not blank.
void SetWhenGiven(TReportAmortization& report, std::string_view captionName,
                  std::string_view caption, std::string_view valueName, std::string_view value) {
    if (Blank(value))
        return;
    report.Set(captionName, std::string(caption));
    report.Set(valueName, Trim(value));
}

void FillLoanDetails(const TLoanRec& loan, TReportAmortization& report) {
    SetWhenGiven(report, "Collateral", "Collateral:", "Collateral Value", loan.Collateral);
    SetWhenGiven(report, "Add Collateral", "Additional Collateral:", "Add Collateral Value",
                 loan.OtherCollateral);
    SetWhenGiven(report, "BlockNo", "Block No:", "BlockNo Value", loan.BlockNo);
    SetWhenGiven(report, "LotNo", "Lot No:", "LotNo Value", loan.LotNo);
    SetWhenGiven(report, "Property Address", "Property Address:", "Property Address Value",
                 loan.PropertyAddress);
    std::string place = CityAndState(loan.City, loan.State);
    if (!Blank(loan.Zip))
        place += " " + loan.Zip;
    report.Set("Add2 Value", place);
}

void FillBorrower(const TAccountInfo& account, const TLoanRec& loan, TReportAmortization& report) {
    const std::string name = BorrowerName(account);
    report.Set("Prepared For", "Prepared For:");
    report.Set("Prepared For Value", name);
    report.Set("Prepared For1", "Prepared For:  " + name);
    SetWhenGiven(report, "Business", "Business:", "Business value", account.Business);
    report.Set("Address Value", Trim(account.Address1));
    report.Set("Address Value2", Trim(account.Address2));
    report.Set("Address Value3", CityAndState(account.City, account.State));
    report.Set("Address Value4", Trim(account.Zip));
    // The caption stands over whatever part of the address is given.
    for (std::string_view part :
         {"Address Value", "Address Value2", "Address Value3", "Address Value4"})
        if (!Blank(report.Value(part).value_or("")))
            report.Set("Address", "Address:");
    const std::string& country = Blank(account.Country) ? loan.Country : account.Country;
    if (!Blank(country)) {
        report.Set("country", "Country:");
        report.Set("country Value", Trim(country));
        report.Set("Address Value5", Trim(country));
    }
    if (PhoneGiven(account.Phone1)) {
        report.Set("Phone One", "Phone 1:");
        report.Set("Phone One Value", Trim(account.Phone1));
    }
    if (PhoneGiven(account.Phone2)) {
        report.Set("Phone Two", "Phone 2:");
        report.Set("Phone Two Value", Trim(account.Phone2));
    }
    SetWhenGiven(report, "Ext", Caption("E&xt:"), "Ext Value", account.Extension);
}

} // namespace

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

TAmortReportAdditions AmortizationReportAdditions(const TbufSimpleAmort& buffer) {
    TAmortReportAdditions additions;
    const TRegionalSettings& regional = buffer.Regional();
    const auto money = [&](Extended value) { return FormatText("%.2m", {value}, regional); };
    if (const auto apr = buffer.AnnualPercentageRate()) {
        additions.AprCaption = "Annual Percentage Rate:";
        additions.AprValue = FormatText("%.4f", {*apr}, regional);
    }
    for (const TAmortExtraPayment& extra : buffer.ExtraPayments())
        additions.Extras.push_back(
            {money(extra.Amount), DescribeExtraPayment(extra, buffer.DateMask())});
    if (!buffer.Savings())
        return additions;
    const TAmortExtraSavings& s = *buffer.Savings();
    const auto date = [&](TDateTime day) { return FormatDateText(day, buffer.DateMask()); };
    additions.Savings = {
        {"", "Without Extras", "With Extras"},
        {"Payoff Date:", date(s.Without.PayoffDate), date(s.With.PayoffDate)},
        {"Number of Payments:", std::to_string(s.Without.Payments),
         std::to_string(s.With.Payments)},
        {"Total Interest:", money(s.Without.TotalInterest), money(s.With.TotalInterest)},
        {"Interest Saved:", "", money(s.InterestSaved)},
        {"Time Saved:", "", MonthsText(s.MonthsSaved)},
    };
    return additions;
}

void FillAmortizationReport(TbufSimpleAmort& buffer, const TAmortReportContext& context,
                            TReportAmortization& report) {
    report.Clear();
    report.SetFormats(buffer.Regional(), buffer.DateMask());

    report.Set("PeriodCap", "#/Yr");
    report.Set("DateCap", "Date");
    report.Set("PaymentCap", "Payment");
    report.Set("PrincipalCap", "Principal");
    report.Set("IntCap", "Interest");
    report.Set("BalanceCap", "Balance");
    report.Set("Amortization Schedule", buffer.Title());
    report.Set("Amortization Schedule Page", buffer.Title());
    report.Set("Page Caption", "Page:");
    report.Set("Annual Total:", "Annual Total:");
    report.Set("Running Total:", "Running Total:");

    FillLoanValues(buffer, report);
    report.Set("Prepared on", "Prepared On: " + FormatDateText(context.Today, buffer.DateMask()));
    report.Set("Prepared By", "Prepared By:");
    report.Set("Prepared By Value", context.Preparer);
    report.Set("Prepared By1", "Prepared By:  " + context.Preparer);
    FillCarriedFigures(buffer, report);
    if (context.DetailsWanted) {
        FillLoanDetails(buffer.LoanRec(), report);
        FillBorrower(buffer.Account(), buffer.LoanRec(), report);
    }

    buffer.AssignFiscalYears();
    std::vector<TReportAmortRow> rows;
    rows.reserve(static_cast<std::size_t>(buffer.RowCount()));
    for (int i = 0; i < buffer.RowCount(); ++i)
        rows.push_back({buffer.Row(i), buffer.RowFiscalYear(i)});
    report.SetRows(std::move(rows));
}

} // namespace calvora
