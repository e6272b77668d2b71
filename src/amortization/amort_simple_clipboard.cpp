#include "amortization/amort_extra_payments.h"
#include "amortization/amort_simple_buffer.h"
#include "finance/financial_lists.h"
#include "persistence/date_pattern.h"
#include "persistence/format_text.h"

namespace calvora {

namespace {

// A caption as printed: without its first "&" and, in the settings block, its first "?".
std::string Caption(std::string_view label, bool dropQuestionMark = false) {
    std::string text(label);
    for (const char mark : {'&', '?'}) {
        if (mark == '?' && !dropQuestionMark)
            continue;
        const std::size_t at = text.find(mark);
        if (at != std::string::npos)
            text.erase(at, 1);
    }
    return text;
}

class TClipboardWriter {
public:
    explicit TClipboardWriter(const TRegionalSettings& regional)
        : m_regional(regional) {}

    void Add(std::string_view pattern, FormatArg caption, FormatArg value) {
        m_text += FormatText(pattern, {std::move(caption), std::move(value)}, m_regional);
    }
    void Add(std::string_view pattern, FormatArg first, FormatArg second, FormatArg third) {
        m_text += FormatText(pattern, {std::move(first), std::move(second), std::move(third)},
                             m_regional);
    }
    void Add(std::string_view pattern, FormatArg value) {
        m_text += FormatText(pattern, {std::move(value)}, m_regional);
    }
    void AddText(std::string_view text) { m_text += text; }
    std::string Take() { return std::move(m_text); }

private:
    const TRegionalSettings& m_regional;
    std::string m_text;
};

} // namespace

std::string TbufSimpleAmort::ClipboardText() const {
    const TcalcAmortSimpleTransferRec& v = m_transfer;
    const auto label = [&](int row) { return Caption(v.Labels[static_cast<std::size_t>(row)]); };
    const auto setting = [](std::string_view caption) { return Caption(caption, true); };
    const auto date = [&](TDateTime day) { return FormatDateText(day, m_dateMask); };
    TClipboardWriter out(m_regional);

    out.AddText(m_title + "\r\n\r\n");
    out.Add("%-28s %16.2m\t\t", label(0), v.Amount);
    out.Add("%-28s %16d\r\n", label(1), v.Periods);
    out.Add("%-28s %16.4n\t\t", label(2), v.AnnualRate);
    out.Add("%-28s %16.2m\r\n", Caption("Per&iodic Payment?:"), m_periodicPayment);
    out.Add("%-28s %16s \t\t", label(3), date(v.OriginationDate));
    out.Add("%-28s %16s \r\n", label(4), date(v.FirstPaymentDate));
    out.Add("%-28s %16s\t\t", label(5), v.PaymentPeriod.Text);
    out.Add("%-28s %16s\r\n", label(6), v.Compounding.Text);
    out.Add("%-28s %16.2n\t\t", label(7), v.Points);
    out.Add("%-28s %16s\r\n\r\n", Caption("Amorti&zing Method?:"),
            ListText(AmortizationMethodList(), m_amortMethod));

    out.Add("%-5s\t", "#/Yr");
    out.Add("%10s\t", "Date");
    out.Add("%20s\t", "Payment");
    out.Add("%20s\t", "Principal");
    out.Add("%20s\t", "Interest");
    out.Add("%20s\r\n\r\n", "Balance");
    for (const TTransactionClass& row : m_rows) {
        out.Add("%-5s\t", std::string(row.Label.View()));
        out.Add("%10s\t", date(row.Date));
        out.Add("%20.2m\t", row.Payment);
        out.Add("%20.2m\t", row.Principal);
        out.Add("%20.2m\t", row.Interest);
        out.Add("%20.2m\r\n", row.Balance);
    }

    const TAmortCarriedSettings& c = m_carried;
    out.Add("\r\n\r\n%-31s %16s\t", setting("Days In Year?:"),
            ListText(YearLengthList(), m_yearLength));
    out.Add("%-31s %16s\r\n", setting("Loan Acceleration Method?:"),
            ListText(AccelerationMethodList(), c.Acceleration));
    out.Add("%-31s %16s\t", setting("&Points Paid How?:"),
            ListText(PointsPaidList(), PointsPaidIndex(m_pointsPaid)));
    out.Add("%-31s %16s\r\n", setting("Weekend Adjustment Method?:"),
            ListText(WeekendAdjustmentList(), c.WeekendAdjustment));
    out.Add("%-31s %16s\t", setting("Rounding Method?:"),
            ListText(RoundingMethodList(), c.RoundingMethod));
    out.Add("%-31s %16s\r\n", setting("Apply US Rule?:"),
            ListText(FalseTrueList(), c.ApplyUSRule ? 1 : 0));
    out.Add("%-31s %16s\t", setting("Last Day of Month Adjustment?:"),
            ListText(LastDayOfMonthAdjustmentList(), c.MonthEndAdjustment));
    out.Add("%-31s %16s\r\n", setting("Odd Days Interest Paid When?:"),
            ListText(OddDaysPaidList(), m_oddDaysPaid));
    out.Add("%-31s %16s\t", setting("Short Period Interest Paid How?:"),
            ListText(ShortPeriodPaidList(), m_shortPeriodPaid));
    // The points money of the loan as calculated, not of the last saved file.
    if (m_pointsAmount > 0) {
        out.AddText("\t");
        out.Add("%-31s %16.2m\r\n\r\n", "Amount Due to Points:", m_pointsAmount);
    } else {
        out.AddText("\r\n\r\n");
    }

    const TAccountInfo& a = *m_account;
    out.Add("%-12s %32s\t", "First Name:", a.FirstName);
    out.Add("%-15s %32s\r\n", "Last Name:", a.LastName);
    out.Add("%-10s %34s\r\n", "Business:", a.Business);
    out.Add("%-12s %32s\t", "Address:", a.Address1);
    out.Add("%-15s %32s\r\n", "Address:", a.Address2);
    out.Add("%-12s %32s\t", "City:", a.City);
    out.Add("%-15s %32s\r\n", "State:", a.State);
    out.Add("%-12s %32s\t", "Zip:", a.Zip);
    out.Add("%-15s %32s\r\n", "Country:", a.Country);
    out.Add("%-10s %34s\t", "Phone:", a.Phone1);
    out.Add("%-13s %34s\r\n\r\n", "Phone:", a.Phone2);

    const TLoanRec& l = m_loanRec;
    out.Add("%-14s %30s\t", "Collateral:", l.Collateral);
    out.Add("%-27s %20s\r\n", "Additional Collateral:", l.OtherCollateral);
    out.Add("%-24s %20s\t", "Block No:", l.BlockNo);
    out.Add("%-27s %20s\r\n", "Lot No:", l.LotNo);
    out.Add("%-18s %26s\r\n", "Property Address:", l.PropertyAddress);
    out.Add("%-10s %34s\t", "City:", l.City);
    out.Add("%-13s %34s\r\n", "State:", l.State);
    out.Add("%-10s %34s\t", "Zip:", l.Zip);
    out.Add("%-13s %34s\r\n", "Country:", l.Country);

    // Figures of our own follow the loan record.
    if (m_apr)
        out.Add("\r\n%-28s %16.4n\r\n", "Annual Percentage Rate:", *m_apr);
    if (!m_extras.empty()) {
        out.AddText("\r\nExtra Payments:\r\n");
        for (const TAmortExtraPayment& extra : m_extras)
            out.Add("%16.2m\t%s\r\n", extra.Amount, DescribeExtraPayment(extra, m_dateMask));
    }
    if (m_savings) {
        const TAmortExtraSavings& s = *m_savings;
        out.Add("\r\n%-28s %16s\t%16s\r\n", "", "Without Extras", "With Extras");
        out.Add("%-28s %16s\t%16s\r\n", "Payoff Date:", date(s.Without.PayoffDate),
                date(s.With.PayoffDate));
        out.Add("%-28s %16d\t", "Number of Payments:", s.Without.Payments);
        out.Add("%16d\r\n", s.With.Payments);
        out.Add("%-28s %16.2m\t", "Total Interest:", s.Without.TotalInterest);
        out.Add("%16.2m\r\n", s.With.TotalInterest);
        out.Add("%-28s %16.2m\r\n", "Interest Saved:", s.InterestSaved);
        out.Add("%-28s %16s\r\n", "Time Saved:", MonthsText(s.MonthsSaved));
    }
    return out.Take();
}

} // namespace calvora
