/*
 * Builds the plain text that the simple amortization window puts on the clipboard. The text holds
 * a title, the loan's inputs in two columns, the payment table, the carried settings, the account
 * and collateral records, and then the optional figures. Every piece goes through one
 * TClipboardWriter, which formats each pattern with the regional settings and appends it to a
 * growing string; ClipboardText takes that string at the end. Most lines hold two fields: the
 * first ends in tabs and the second in CRLF, and the table's columns are tab-separated.
 */
#include "amortization/amort_extra_payments.h"
#include "amortization/amort_simple_buffer.h"
#include "amortization/amort_texts.h"
#include "finance/financial_lists.h"
#include "persistence/date_pattern.h"
#include "persistence/format_text.h"

namespace calvora {

namespace {

// Collects formatted pieces into one string in call order; each Add formats one pattern with the
// regional settings and appends the result, so the order of calls is the order of the text.
class TClipboardWriter {
public:
    // Keeps only a reference to the regional settings, so the writer must not outlive the object
    // that owns them; here it is a local of ClipboardText and the settings belong to the buffer.
    explicit TClipboardWriter(const TRegionalSettings& regional)
        : m_regional(regional) {}

    // The overloads differ only in how many arguments fill the pattern, one per conversion in it;
    // each argument is moved into the list handed to FormatText.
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
    // Appends text as it is, with no formatting, for line breaks and fixed separators.
    void AddText(std::string_view text) { m_text += text; }
    // Moves the text out, leaving the writer's string valid but unspecified; call it once, after
    // the last piece has been added.
    std::string Take() { return std::move(m_text); }

private:
    const TRegionalSettings& m_regional;
    std::string m_text;
};

} // namespace

// Reads the buffer only; the text shows whatever the last calculation or load left in the transfer
// record, rows, settings and optional figures.
std::string TbufSimpleAmort::ClipboardText() const {
    const TcalcAmortSimpleTransferRec& v = m_transfer;
    // The captions follow the interface language; the figures and the rows do not change.
    const auto label = [&](int row) {
        // Label rows 0 to 7 are the window's captions, passed through AmortText before printing;
        // the periodic payment and amortizing method captions come from the catalogue instead of
        // the array.
        return PrintedCaption(AmortText(v.Labels[static_cast<std::size_t>(row)]), false);
    };
    const auto setting = [](const std::string& caption) { return PrintedCaption(caption); };
    // Every date, the table's included, uses m_dateMask rather than the regional short date
    // pattern.
    const auto date = [&](TDateTime day) { return FormatDateText(day, m_dateMask); };
    TClipboardWriter out(m_regional);

    out.AddText(m_title + "\r\n\r\n");
    // Captions are left-aligned in 28 columns and values right-aligned in 16; the first pair on a
    // line ends in two tabs and the second in CRLF, so the amount and the number of payments share
    // one line.
    out.Add("%-28s %16.2m\t\t", label(0), v.Amount);
    out.Add("%-28s %16d\r\n", label(1), v.Periods);
    out.Add("%-28s %16.4n\t\t", label(2), v.AnnualRate);
    out.Add("%-28s %16.2m\r\n",
            PrintedCaption(TranslateText("TbufSimpleAmort", "Per&iodic Payment?:"), false),
            m_periodicPayment);
    out.Add("%-28s %16s \t\t", label(3), date(v.OriginationDate));
    out.Add("%-28s %16s \r\n", label(4), date(v.FirstPaymentDate));
    // Stored list positions are turned back into list texts through ShownListText, so the copy
    // shows words rather than the stored codes.
    out.Add("%-28s %16s\t\t", label(5),
            ShownListText(PaymentFrequencyList(), v.PaymentPeriod.Index));
    out.Add("%-28s %16s\r\n", label(6),
            ShownListText(CompoundingFrequencyList(), v.Compounding.Index));
    out.Add("%-28s %16.2n\t\t", label(7), v.Points);
    out.Add("%-28s %16s\r\n\r\n",
            PrintedCaption(TranslateText("TbufSimpleAmort", "Amorti&zing Method?:"), false),
            ShownListText(AmortizationMethodList(), m_amortMethod));

    // The table heading uses the same widths as the rows below: 5 for the period label, 10 for the
    // date and 20 for each money column, all separated by tabs.
    out.Add("%-5s\t", TranslateText("TbufSimpleAmort", "#/Yr"));
    out.Add("%10s\t", TranslateText("TbufSimpleAmort", "Date"));
    out.Add("%20s\t", TranslateText("TbufSimpleAmort", "Payment"));
    out.Add("%20s\t", TranslateText("TbufSimpleAmort", "Principal"));
    out.Add("%20s\t", TranslateText("TbufSimpleAmort", "Interest"));
    out.Add("%20s\r\n\r\n", TranslateText("TbufSimpleAmort", "Balance"));
    // One line per row of m_rows, in stored order; an empty schedule leaves just the heading.
    for (const TTransactionClass& row : m_rows) {
        out.Add("%-5s\t", std::string(row.Label.View()));
        out.Add("%10s\t", date(row.Date));
        out.Add("%20.2m\t", row.Payment);
        out.Add("%20.2m\t", row.Principal);
        out.Add("%20.2m\t", row.Interest);
        out.Add("%20.2m\r\n", row.Balance);
    }

    // The settings block uses 31-column captions, wider than the loan block's 28, and pairs the
    // settings two to a line with the same tab and CRLF pattern.
    const TAmortCarriedSettings& c = m_carried;
    out.Add("\r\n\r\n%-31s %16s\t", setting(TranslateText("TbufSimpleAmort", "Days In Year?:")),
            ShownListText(YearLengthList(), m_yearLength));
    out.Add("%-31s %16s\r\n",
            setting(TranslateText("TbufSimpleAmort", "Loan Acceleration Method?:")),
            ShownListText(AccelerationMethodList(), c.Acceleration));
    out.Add("%-31s %16s\t", setting(TranslateText("TbufSimpleAmort", "&Points Paid How?:")),
            ShownListText(PointsPaidList(), PointsPaidIndex(m_pointsPaid)));
    out.Add("%-31s %16s\r\n",
            setting(TranslateText("TbufSimpleAmort", "Weekend Adjustment Method?:")),
            ShownListText(WeekendAdjustmentList(), c.WeekendAdjustment));
    out.Add("%-31s %16s\t", setting(TranslateText("TbufSimpleAmort", "Rounding Method?:")),
            ShownListText(RoundingMethodList(), c.RoundingMethod));
    out.Add("%-31s %16s\r\n", setting(TranslateText("TbufSimpleAmort", "Apply US Rule?:")),
            ShownListText(FalseTrueList(), c.ApplyUSRule ? 1 : 0));
    out.Add("%-31s %16s\t",
            setting(TranslateText("TbufSimpleAmort", "Last Day of Month Adjustment?:")),
            ShownListText(LastDayOfMonthAdjustmentList(), c.MonthEndAdjustment));
    out.Add("%-31s %16s\r\n",
            setting(TranslateText("TbufSimpleAmort", "Odd Days Interest Paid When?:")),
            ShownListText(OddDaysPaidList(), m_oddDaysPaid));
    out.Add("%-31s %16s\t",
            setting(TranslateText("TbufSimpleAmort", "Short Period Interest Paid How?:")),
            ShownListText(ShortPeriodPaidList(), m_shortPeriodPaid));
    // The points money of the loan as calculated, not of the last saved file.
    if (m_pointsAmount > 0) {
        // The points amount takes the right-hand column of the line opened by the short period
        // setting, so that line ends with the amount; when the amount is 0 or less the line is
        // closed at once instead.
        out.AddText("\t");
        out.Add("%-31s %16.2m\r\n\r\n", TranslateText("TbufSimpleAmort", "Amount Due to Points:"),
                m_pointsAmount);
    } else {
        out.AddText("\r\n\r\n");
    }

    // m_account must point to an account record here, since it is dereferenced directly.
    const TAccountInfo& a = *m_account;
    out.Add("%-12s %32s\t", TranslateText("TbufSimpleAmort", "First Name:"), a.FirstName);
    out.Add("%-15s %32s\r\n", TranslateText("TbufSimpleAmort", "Last Name:"), a.LastName);
    out.Add("%-10s %34s\r\n", TranslateText("TbufSimpleAmort", "Business:"), a.Business);
    out.Add("%-12s %32s\t", TranslateText("TbufSimpleAmort", "Address:"), a.Address1);
    out.Add("%-15s %32s\r\n", TranslateText("TbufSimpleAmort", "Address:"), a.Address2);
    out.Add("%-12s %32s\t", TranslateText("TbufSimpleAmort", "City:"), a.City);
    out.Add("%-15s %32s\r\n", TranslateText("TbufSimpleAmort", "State:"), a.State);
    out.Add("%-12s %32s\t", TranslateText("TbufSimpleAmort", "Zip:"), a.Zip);
    out.Add("%-15s %32s\r\n", TranslateText("TbufSimpleAmort", "Country:"), a.Country);
    out.Add("%-10s %34s\t", TranslateText("TbufSimpleAmort", "Phone:"), a.Phone1);
    out.Add("%-13s %34s\r\n\r\n", TranslateText("TbufSimpleAmort", "Phone:"), a.Phone2);

    // Collateral and property details come from m_loanRec, which LoadFile and SaveFile replace,
    // not from the transfer record.
    const TLoanRec& l = m_loanRec;
    out.Add("%-14s %30s\t", TranslateText("TbufSimpleAmort", "Collateral:"), l.Collateral);
    out.Add("%-27s %20s\r\n", TranslateText("TbufSimpleAmort", "Additional Collateral:"),
            l.OtherCollateral);
    out.Add("%-24s %20s\t", TranslateText("TbufSimpleAmort", "Block No:"), l.BlockNo);
    out.Add("%-27s %20s\r\n", TranslateText("TbufSimpleAmort", "Lot No:"), l.LotNo);
    out.Add("%-18s %26s\r\n", TranslateText("TbufSimpleAmort", "Property Address:"),
            l.PropertyAddress);
    out.Add("%-10s %34s\t", TranslateText("TbufSimpleAmort", "City:"), l.City);
    out.Add("%-13s %34s\r\n", TranslateText("TbufSimpleAmort", "State:"), l.State);
    out.Add("%-10s %34s\t", TranslateText("TbufSimpleAmort", "Zip:"), l.Zip);
    out.Add("%-13s %34s\r\n", TranslateText("TbufSimpleAmort", "Country:"), l.Country);

    // Figures of our own follow the loan record.
    if (m_apr)
        out.Add("\r\n%-28s %16.4n\r\n", TranslateText("TbufSimpleAmort", "Annual Percentage Rate:"),
                *m_apr);
    // The extra payments block appears only when there are extras; each line is the amount of one
    // payment followed by its description in the window's date mask.
    if (!m_extras.empty()) {
        out.AddText("\r\n" + TranslateText("TbufSimpleAmort", "Extra Payments:") + "\r\n");
        for (const TAmortExtraPayment& extra : m_extras)
            out.Add("%16.2m\t%s\r\n", extra.Amount, DescribeExtraPayment(extra, m_dateMask));
    }
    if (m_savings) {
        const TAmortExtraSavings& s = *m_savings;
        // The empty caption pads the first 28 columns so the two headings stand above the two
        // figure columns below.
        out.Add("\r\n%-28s %16s\t%16s\r\n", "", TranslateText("TbufSimpleAmort", "Without Extras"),
                TranslateText("TbufSimpleAmort", "With Extras"));
        out.Add("%-28s %16s\t%16s\r\n", TranslateText("TbufSimpleAmort", "Payoff Date:"),
                date(s.Without.PayoffDate), date(s.With.PayoffDate));
        // Each comparison line is written by two Add calls: the value without extras ends in a tab
        // and the value with extras ends the line.
        out.Add("%-28s %16d\t", TranslateText("TbufSimpleAmort", "Number of Payments:"),
                s.Without.Payments);
        out.Add("%16d\r\n", s.With.Payments);
        out.Add("%-28s %16.2m\t", TranslateText("TbufSimpleAmort", "Total Interest:"),
                s.Without.TotalInterest);
        out.Add("%16.2m\r\n", s.With.TotalInterest);
        out.Add("%-28s %16.2m\r\n", TranslateText("TbufSimpleAmort", "Interest Saved:"),
                s.InterestSaved);
        // Time saved is printed through MonthsText from whole months, not as a count of payments.
        out.Add("%-28s %16s\r\n", TranslateText("TbufSimpleAmort", "Time Saved:"),
                MonthsText(s.MonthsSaved));
    }
    return out.Take();
}

} // namespace calvora
