/*
 * Lays out the printed amortization schedule on letter-size portrait pages in a fixed-pitch font,
 * reading every caption and value back from a filled report by name.
 * BuildAmortizationSchedulePages drives it. A TSchedulePages cursor writes the first-page header
 * (title, preparer lines, loan block, details and extras), then the column heads, then the rows
 * grouped by fiscal year with annual and running totals. Pages break so that a year's last row
 * stays with its totals. The cursor is a line index: every print lands on that line's baseline,
 * and Skip moves it, even backwards, which lets two columns share the same lines.
 * AmortizationScheduleConfig hands the renderer the same page geometry the layout uses.
 */
#include "amortization/amort_schedule_report.h"

#include "amortization/amort_simple_buffer.h"
#include "amortization/amort_texts.h"
#include "calculators/report_text_renderer.h"
#include "finance/financial_lists.h"
#include "persistence/date_pattern.h"
#include "persistence/format_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace calvora {

namespace {

constexpr double kPaperWidth = 8.5;
constexpr double kPaperHeight = 11;
constexpr double kMarginTop = 0.5;
constexpr double kMarginBottom = 0.5;
constexpr double kMarginSide = 0.75;
constexpr double kLinesPerInch = 6;
constexpr double kLineHeight = 1 / kLinesPerInch;
constexpr const char* kFontName = "Courier New";
constexpr int kFontSize = 10;

constexpr double kLeft = kMarginSide;
constexpr double kRight = kPaperWidth - kMarginSide;
constexpr double kCentre = kPaperWidth / 2;
// The footer sits on the last line above the bottom margin, one blank line
// below the last line of the body.
constexpr int kLinesPerPage =
    static_cast<int>((kPaperHeight - kMarginTop - kMarginBottom) * kLinesPerInch);
constexpr int kFooterLine = kLinesPerPage - 1;
constexpr int kBodyLines = kFooterLine - 1;

// Columns of the schedule: the label and the date start at their anchor, the
// amounts end at theirs (12 characters to the inch at 10 points).
constexpr double kLabelX = kLeft;
constexpr double kDateX = kLeft + 9 / 12.0;
constexpr double kPaymentX = kLeft + 34 / 12.0;
constexpr double kPrincipalX = kLeft + 50 / 12.0;
constexpr double kInterestX = kLeft + 66 / 12.0;
constexpr double kBalanceX = kRight;

// The loan block: two columns of a caption and a right-aligned value, two
// characters apart; the right one is wide enough for its longest caption
// ("Number of Initial Interest Only Periods:") and a five-digit count.
constexpr double kLoanLeftValueX = kLeft + 36 / 12.0;
// Left-column values end 36 characters in, and the right captions start two characters later at
// 38. That leaves the right column 46 characters up to the margin.
constexpr double kLoanRightCaptionX = kLeft + 38 / 12.0;
// The details: captions at the margin, values two inches in.
constexpr double kDetailValueX = kLeft + 2.0;

constexpr double kShadeGrey = 0.88;

// Writes the schedule line by line; every page ends with its footer.
class TSchedulePages {
public:
    // The font is set once here; each later Put only toggles bold.
    TSchedulePages(TReportWriter& writer, const TReportAmortization& report)
        : m_writer(writer)
        , m_report(report) {
        m_writer.SetFont(kFontName, kFontSize);
    }

    // A name that was never set reads as an empty string, which the blocks take as "leave this
    // out".
    std::string Value(std::string_view name) const { return m_report.Value(name).value_or(""); }

    int LinesLeft() const { return kBodyLines - m_line; }
    // A negative count moves the cursor back up. LoanColumn relies on this to return to the first
    // line of its block.
    void Skip(int lines = 1) { m_line += lines; }

    void Left(const std::string& text, double x, bool bold = false) {
        Put(text, x, TReportAlign::Left, bold);
    }
    void Right(const std::string& text, double x, bool bold = false) {
        Put(text, x, TReportAlign::Right, bold);
    }
    void Center(const std::string& text, double x, bool bold = false) {
        Put(text, x, TReportAlign::Center, bold);
    }

    // A grey band behind the current line.
    void Shade() {
        // The band starts three quarters of a line above the baseline and is one line tall. It
        // covers the text and a quarter line below it, across the full width between the margins.
        const double baseline = Baseline(m_line);
        m_writer.AddBox(
            {kLeft, baseline - 0.75 * kLineHeight, kRight - kLeft, kLineHeight, kShadeGrey});
    }

    // Writes the heads on the current line and a rule under them, leaving the cursor on the line
    // after the rule.
    void Heads() {
        const bool bold = true;
        Left(Value("PeriodCap"), kLabelX, bold);
        Left(Value("DateCap"), kDateX, bold);
        Right(Value("PaymentCap"), kPaymentX, bold);
        Right(Value("PrincipalCap"), kPrincipalX, bold);
        Right(Value("IntCap"), kInterestX, bold);
        Right(Value("BalanceCap"), kBalanceX, bold);
        Skip();
        // Seven inches between the margins at 12 characters to the inch gives a rule of 84 dashes.
        Left(std::string(static_cast<std::size_t>((kRight - kLeft) * 12), '-'), kLeft);
        Skip();
    }

    // Closes the page with its footer and starts the next with the title and heads.
    void NextPage() {
        // The footer must be written before NewPage so it lands on the page being closed. For the
        // same reason m_page is raised only afterwards.
        Footer();
        m_writer.NewPage();
        ++m_page;
        m_line = 0;
        Center(Value("Amortization Schedule Page"), kCentre, true);
        Skip(2);
        Heads();
    }

    void Footer() {
        const int line = m_line;
        m_line = kFooterLine;
        Center(Value("Page Caption") + " " + std::to_string(m_page), kCentre);
        m_line = line;
    }

private:
    static double Baseline(int line) { return kMarginTop + (line + 1) * kLineHeight; }

    // Bold is switched off after every print, so a bold call never carries over to the next one.
    void Put(const std::string& text, double x, TReportAlign align, bool bold) {
        m_writer.SetYPos(Baseline(m_line));
        m_writer.SetBold(bold);
        switch (align) {
        case TReportAlign::Left:
            m_writer.PrintLeft(text, x);
            break;
        case TReportAlign::Right:
            m_writer.PrintRight(text, x);
            break;
        case TReportAlign::Center:
            m_writer.PrintCenter(text, x);
            break;
        }
        m_writer.SetBold(false);
    }

    TReportWriter& m_writer;
    const TReportAmortization& m_report;
    int m_line = 0;
    int m_page = 1;
};

struct TCaptionValue {
    std::string_view Caption;
    std::string_view Value;
};

// Caption and value pairs of one column of the loan block; a pair whose caption
// is empty is left out. Returns the number of lines written.
int LoanColumn(TSchedulePages& pages, std::initializer_list<TCaptionValue> pairs, double captionX,
               double valueX) {
    // The count includes only pairs whose caption was set, so a left-out pair leaves no gap in the
    // column.
    int written = 0;
    for (const TCaptionValue& pair : pairs) {
        const std::string caption = pages.Value(pair.Caption);
        if (caption.empty())
            continue;
        pages.Left(caption, captionX);
        // Values are trimmed because the formatted amounts carry fixed-width padding that would
        // shift the right alignment.
        pages.Right(Trim(pages.Value(pair.Value)), valueX);
        pages.Skip();
        ++written;
    }
    // Moving back by the count written returns the cursor to the column's first line, so the next
    // column can be written beside this one.
    pages.Skip(-written);
    return written;
}

// Both columns start on the same line, and the taller one decides how far the block advances.
void LoanBlock(TSchedulePages& pages, const TAmortReportAdditions& additions) {
    int left = LoanColumn(pages,
                          {{"Amount of Loan", "Amount of Loan Value"},
                           {"Initial Periods", "Initial Periods Value"},
                           {"Annual Rate", "Annual Rate Value"},
                           {"Periodic Payment", "Periodic Payment Value"},
                           {"Origination Date", "Origination Date Value"},
                           {"1st Payment Date", "1st Payment Date Value"},
                           {"Payment Period", "Payment Period Value"},
                           {"Compounding Period", "Compounding Period Value"},
                           {"Points", "Points Value"}},
                          kLeft, kLoanLeftValueX);
    const int right =
        LoanColumn(pages,
                   {{"Amortizing Method", "Amortizing Method Value"},
                    {"Rate Basis", "Rate Basis Value"},
                    {"Loan Acceleration Method", "Loan Acceleration Method Value"},
                    {"Weekend Adjustment Method", "Weekend Adjustment Method Val"},
                    {"Last Period Adjusting Method", "Last Period Adjusting Method Val"},
                    {"Apply US Rule", "Apply US Rule Value"},
                    {"Last Day of Month Adjustment", "Last Day of Month Adjustment Value"},
                    {"BalloonPeriodText", "BalloonPeriodValue"},
                    {"OneTimeFeeText", "OneTimeFeeValue"},
                    {"IntOnlyPeriodsText", "IntOnlyPeriodsValue"}},
                   kLoanRightCaptionX, kRight);
    // The rate line goes just below the left column's last line: the cursor skips down by that
    // column's length, writes, and comes back. The line then counts toward the left column's
    // height.
    if (!additions.AprCaption.empty()) {
        pages.Skip(left);
        pages.Left(additions.AprCaption, kLeft);
        pages.Right(additions.AprValue, kLoanLeftValueX);
        pages.Skip(-left);
        ++left;
    }
    // Adds one blank line after the taller column. With 9 left pairs plus the rate line and 7
    // right pairs, the cursor moves 11 lines.
    pages.Skip(std::max(left, right) + 1);
}

// Lines of a details block: a caption and the value lines under it; the block
// is written only when one of its values is given.
void DetailBlock(TSchedulePages& pages,
                 std::initializer_list<std::pair<std::string, std::vector<std::string>>> lines) {
    // A caption shares a line with its first given value, and each further given value goes on its
    // own line at the value column. Blank values are skipped, so they leave no empty line.
    bool any = false;
    for (const auto& [caption, values] : lines) {
        const auto given = std::count_if(values.begin(), values.end(),
                                         [](const std::string& value) { return !Blank(value); });
        if (given == 0)
            continue;
        pages.Left(caption, kLeft);
        for (const std::string& value : values) {
            if (Blank(value))
                continue;
            pages.Left(value, kDetailValueX);
            pages.Skip();
        }
        any = true;
    }
    // One blank line closes a block that printed anything. A block with nothing given leaves the
    // cursor where it was.
    if (any)
        pages.Skip();
}

void DetailsBlocks(TSchedulePages& pages) {
    std::string place = pages.Value("Address Value3");
    const std::string zip = pages.Value("Address Value4");
    // The city-and-state line and the zip are joined with one blank, or the zip stands alone when
    // there is no city or state. For example, "City, ST" and "12345" become "City, ST 12345".
    if (!Blank(zip))
        place += (Blank(place) ? "" : " ") + zip;
    // Borrower lines form the first block and collateral lines the second, each closed by its own
    // blank line.
    DetailBlock(pages, {
                           {pages.Value("Business"), {pages.Value("Business value")}},
                           {pages.Value("Address"),
                            {pages.Value("Address Value"), pages.Value("Address Value2"), place}},
                           {pages.Value("country"), {pages.Value("Address Value5")}},
                           {pages.Value("Phone One"), {pages.Value("Phone One Value")}},
                           {pages.Value("Phone Two"), {pages.Value("Phone Two Value")}},
                           {pages.Value("Ext"), {pages.Value("Ext Value")}},
                       });
    DetailBlock(pages, {
                           {pages.Value("Collateral"), {pages.Value("Collateral Value")}},
                           {pages.Value("Add Collateral"), {pages.Value("Add Collateral Value")}},
                           {pages.Value("BlockNo"), {pages.Value("BlockNo Value")}},
                           {pages.Value("LotNo"), {pages.Value("LotNo Value")}},
                           {pages.Value("Property Address"),
                            {pages.Value("Property Address Value"), pages.Value("Add2 Value")}},
                       });
}

// The extra payments, one to a line, and the loan with them against the loan
// without them.
void ExtrasBlock(TSchedulePages& pages, const TAmortReportAdditions& additions) {
    // With no extra payments nothing is printed here, and the savings table is not printed either.
    if (additions.Extras.empty())
        return;
    pages.Left(TranslateText("TbufSimpleAmort", "Extra Payments:"), kLeft, true);
    pages.Skip();
    for (const auto& [amount, description] : additions.Extras) {
        // Each amount is right-aligned to 14 characters in, and its description starts two
        // characters later.
        pages.Right(amount, kLeft + 14 / 12.0);
        pages.Left(description, kLeft + 16 / 12.0);
        pages.Skip();
    }
    // One blank line always separates the payment list from the savings table.
    pages.Skip();
    constexpr double kWithoutX = kLeft + 40 / 12.0;
    constexpr double kWithX = kLeft + 56 / 12.0;
    for (const auto& [caption, without, with] : additions.Savings) {
        pages.Left(caption, kLeft);
        // Bold is on only for the row with an empty caption, which is the table's heads row.
        pages.Right(without, kWithoutX, caption.empty());
        pages.Right(with, kWithX, caption.empty());
        pages.Skip();
    }
    if (!additions.Savings.empty())
        pages.Skip();
}

// Writes the title, the prepared-on and prepared-by lines, the optional prepared-for line and a
// blank line, then the loan, details and extras blocks. The cursor is left after the last of them.
void FirstPageHeader(TSchedulePages& pages, const TAmortReportAdditions& additions) {
    pages.Center(pages.Value("Amortization Schedule"), kCentre, true);
    pages.Skip(2);
    pages.Left(pages.Value("Prepared on"), kLeft);
    pages.Skip();
    pages.Left(pages.Value("Prepared By1"), kLeft);
    pages.Skip();
    if (!Blank(pages.Value("Prepared For Value"))) {
        pages.Left(pages.Value("Prepared For1"), kLeft);
        pages.Skip();
    }
    pages.Skip();
    LoanBlock(pages, additions);
    DetailsBlocks(pages);
    ExtrasBlock(pages, additions);
}

struct TYearSums {
    Extended Payments = 0;
    Extended Principal = 0;
    Extended Interest = 0;
};

// Prints a bold line with a caption and three amounts under the payment, principal and interest
// columns, formatted with the report's regional settings. The balance column stays empty.
void TotalLine(TSchedulePages& pages, const TRegionalSettings& regional, const std::string& caption,
               Extended payments, Extended principal, Extended interest) {
    pages.Left(caption, kLabelX, true);
    pages.Right(FormatMoney(payments, 2, regional), kPaymentX, true);
    pages.Right(FormatMoney(principal, 2, regional), kPrincipalX, true);
    pages.Right(FormatMoney(interest, 2, regional), kInterestX, true);
    pages.Skip();
}

void ScheduleRows(TSchedulePages& pages, const TReportAmortization& report,
                  bool showAlternateColor) {
    const std::vector<TReportAmortRow>& rows = report.Rows();
    TYearSums year;
    std::size_t rowInYear = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row closes its year when it is the last row or the next row's year differs. Rows of
        // one year are therefore treated as a group only while they are consecutive.
        const bool closesYear = i + 1 == rows.size() || rows[i + 1].Year != rows[i].Year;
        // A year's last row stays on the page with its two total lines.
        const int needed = closesYear ? 3 : 1;
        // A closing row needs 3 lines: itself plus the two totals. With only 2 lines left it moves
        // to the next page, so totals are never split from their row.
        if (pages.LinesLeft() < needed)
            pages.NextPage();

        // rowInYear restarts at 0 for each year, so shading falls on a year's 2nd, 4th and later
        // even rows, and every year begins unshaded.
        if (showAlternateColor && rowInYear % 2 == 1)
            pages.Shade();
        // Cells are read from the report as already-formatted text, by column name.
        pages.Left(*report.RowValue(i, "period"), kLabelX);
        pages.Left(*report.RowValue(i, "TransDate"), kDateX);
        pages.Right(*report.RowValue(i, "payment"), kPaymentX);
        pages.Right(*report.RowValue(i, "principal"), kPrincipalX);
        pages.Right(*report.RowValue(i, "Interest"), kInterestX);
        pages.Right(*report.RowValue(i, "Balance"), kBalanceX);
        pages.Skip();

        const TTransactionClass& row = rows[i].Row;
        // Annual sums are built from the raw row amounts rather than the formatted text.
        year.Payments += row.Payment;
        year.Principal += row.Principal;
        year.Interest += row.Interest;
        ++rowInYear;
        if (!closesYear)
            continue;
        TotalLine(pages, report.Regional(), pages.Value("Annual Total:"), year.Payments,
                  year.Principal, year.Interest);
        // Running totals come from the cumulative figures on the year's last row, not from a sum
        // kept here.
        TotalLine(pages, report.Regional(), pages.Value("Running Total:"), row.CumulativePayments,
                  row.CumulativePrincipal, row.CumulativeInterest);
        // The sums and the shading count are cleared so the next year starts from zero.
        year = {};
        rowInYear = 0;
        // A blank line between years, unless the next year starts a page.
        if (pages.LinesLeft() > 0)
            pages.Skip();
    }
}

} // namespace

// Hands the renderer the same paper, margin and line-spacing constants that the layout uses to
// place text, so both agree on where each line falls.
TReportPrinterConfig AmortizationScheduleConfig() {
    TReportPrinterConfig config;
    config.LinesPerInch = kLinesPerInch;
    config.MarginTop = kMarginTop;
    config.MarginBottom = kMarginBottom;
    config.MarginLeft = kMarginSide;
    config.MarginRight = kMarginSide;
    config.Portrait = true;
    config.PaperWidth = kPaperWidth;
    config.PaperHeight = kPaperHeight;
    return config;
}

std::vector<TReportPage> BuildAmortizationSchedulePages(const TReportAmortization& report,
                                                        bool showAlternateColor,
                                                        const TAmortReportAdditions& additions) {
    return BuildReport(AmortizationScheduleConfig(), [&](TReportWriter& writer) {
        TSchedulePages pages(writer, report);
        FirstPageHeader(pages, additions);
        // The heads take two lines, so fewer than three free lines would leave no room for a row
        // under them. In that case NextPage starts a new page and writes the heads there.
        if (pages.LinesLeft() < 3)
            pages.NextPage();
        else
            pages.Heads();
        ScheduleRows(pages, report, showAlternateColor);
        // The last page is never closed by NextPage, so its footer is written here.
        pages.Footer();
    });
}

// The text form uses the same line spacing and the character pitch of the 10-point font, so inch
// positions map onto character columns.
std::string AmortizationScheduleText(const std::vector<TReportPage>& pages) {
    return RenderReportText(pages, kLinesPerInch, CharsPerInchForFont(kFontSize));
}

} // namespace calvora
