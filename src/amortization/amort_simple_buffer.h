#pragma once

#include "amortization/amort_fiscal_years.h"
#include "amortization/amort_simple_records.h"
#include "amortization/cash_buffer.h"
#include "calculators/account_info.h"
#include "calculators/calc_buffer_services.h"
#include "calculators/loan_rec.h"
#include "finance/clock.h"
#include "persistence/app_info_xml.h"
#include "persistence/regional_settings.h"
#include "schedule/cash_schedule.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvora {

/// The non-visual half of the amortization schedule tool: holds the loan's
/// values and settings, solves the periodic payment, keeps every row of the
/// schedule with its "#/Yr" label, and works out fiscal-year and running
/// totals. The loan amount, the number of payments and the rate (unless the
/// method is "No Interest") must be given; the payment is always solved.
class TbufSimpleAmort : public TCash_Buffer {
public:
    /// The borrower is a record of the buffer's own. `today` gives the date the
    /// initial values start on.
    explicit TbufSimpleAmort(TClock today = SystemToday);
    /// The borrower is `account`, shared with the other schedules of the run; it
    /// must outlive the buffer.
    explicit TbufSimpleAmort(TAccountInfo& account, TClock today = SystemToday);

    /// Default values: captions, zero amounts, origination today, first payment
    /// on the 1st of next month (or of the month after when today is not the
    /// 1st), monthly payments and compounding, fiscal year end 12.
    void InitTransfer();
    /// Takes the window's values (dates without time of day).
    void SetTransfer(const TcalcAmortSimpleTransferRec& values);
    /// Gives the buffer's values back to the window.
    void GetTransfer(TcalcAmortSimpleTransferRec& values) const;
    const TcalcAmortSimpleTransferRec& Transfer() const { return m_transfer; }
    /// Takes another window's values: captions, amount, count, rate, dates
    /// (without time of day), both choices with their lists, and points.
    void CopyValues(const TcalcAmortSimpleTransferRec& source);

    /// Options page defaults: start from the last entered loan, publisher's
    /// defaults, monthly payments and compounding, no rate or points.
    void InitOptions();
    /// Starts a loan from the Options page's local defaults: both periods,
    /// amortization method, rate, points, year length and points paid.
    void ApplyOptions();
    /// Starts a loan from the first payment period and compounding rows and no rate.
    void ResetChoices();
    /// Starts a loan from the program-wide defaults, as the calculators do: payment
    /// period, compounding, rate, amortization method, year length and points
    /// (a stored row outside its list keeps the current one).
    void ApplyGlobalDefaults(const TAppInfoFields& fields);
    /// Captions and lists of the values and the Options page, for the window.
    void GetTexts(TcalcAmortSimpleTransferRec& values,
                  TcalcAmortSimpleOptionsTransferRec& options) const;
    void GetOptions(TcalcAmortSimpleOptionsTransferRec& options) const { options = m_options; }
    /// Takes the switches and default values (not the captions or lists); a
    /// position outside its list keeps the current one.
    void SetOptions(const TcalcAmortSimpleOptionsTransferRec& options);
    const TcalcAmortSimpleOptionsTransferRec& Options() const { return m_options; }

    /// Options page values of the tool's settings section; a missing or
    /// unreadable key keeps the current value.
    void LoadOptions(const TAppInfoXML& settings, std::string_view section);
    void SaveOptions(TAppInfoXML& settings, std::string_view section) const;
    /// The values and carried settings as last entered (rates and amounts in
    /// the regional number form, dates in the regional short date form).
    void SaveLastEntered(TAppInfoXML& settings, std::string_view section) const;
    /// The four recent files, most recent first.
    void LoadRecentFiles(const TAppInfoXML& settings, std::string_view section);
    const std::array<std::string, 4>& RecentFiles() const { return m_recentFiles; }
    /// Sets recent file `slot` (1..4), writing it only when the path changed.
    void SetRecentFile(TAppInfoXML& settings, std::string_view section, int slot,
                       const std::string& path);
    /// Puts a path not yet among the recent files first, moving the others down
    /// and dropping the fourth; a path already listed or empty changes nothing.
    void RememberRecentFile(TAppInfoXML& settings, std::string_view section,
                            const std::string& path);

    /// The loan, its schedule, its settings, the borrower and the collateral as
    /// tab-separated text with CR LF line ends.
    std::string ClipboardText() const;
    /// Replaces the clipboard's contents with ClipboardText().
    void CopyToClipboard(ICalcClipboard& clipboard) const { clipboard.SetText(ClipboardText()); }

    void SetTitle(const std::string& title) { m_title = title; }
    const std::string& Title() const { return m_title; }
    /// `AmortizationMethod` code; an unknown code is rejected by Calculate (1034).
    void SetAmortMethod(std::uint8_t method) { m_amortMethod = method; }
    std::uint8_t AmortMethod() const { return m_amortMethod; }
    /// `PointsPaid` code 1..3.
    void SetPointsPaid(std::uint8_t code) { m_pointsPaid = code; }
    std::uint8_t PointsPaid() const { return m_pointsPaid; }
    /// Position in the year-length list; carried, not used by the calculation.
    void SetYearLength(int position) { m_yearLength = position; }
    int YearLength() const { return m_yearLength; }
    /// `OddDaysPaid` code of a long first period.
    void SetOddDaysPaid(std::uint8_t code) { m_oddDaysPaid = code; }
    std::uint8_t OddDaysPaid() const { return m_oddDaysPaid; }
    /// `ShortPeriodPaid` code of a short first period.
    void SetShortPeriodPaid(std::uint8_t code) { m_shortPeriodPaid = code; }
    std::uint8_t ShortPeriodPaid() const { return m_shortPeriodPaid; }
    /// Month 1..12 that ends the fiscal year.
    void SetFiscalYearEnd(int month) { m_fiscalYearEnd = month; }
    int FiscalYearEnd() const { return m_fiscalYearEnd; }

    TAmortCarriedSettings& CarriedSettings() { return m_carried; }
    const TAmortCarriedSettings& CarriedSettings() const { return m_carried; }
    TAmortCarriedFigures& CarriedFigures() { return m_figures; }
    const TAmortCarriedFigures& CarriedFigures() const { return m_figures; }

    /// The borrower and the loan record (terms as last saved or loaded, and
    /// the collateral and property details).
    TAccountInfo& Account() { return *m_account; }
    const TAccountInfo& Account() const { return *m_account; }
    TLoanRec& LoanRec() { return m_loanRec; }
    const TLoanRec& LoanRec() const { return m_loanRec; }
    /// Whether the printed schedule shows the borrower and loan details.
    void SetDetailsWanted(bool wanted) { m_detailsWanted = wanted; }
    bool DetailsWanted() const { return m_detailsWanted; }

    /// Number and date conventions of copied text and of data files of the
    /// user's region; the date mask is the program's (e.g. "MM/dd/yyyy").
    void SetFormats(const TRegionalSettings& regional, const std::string& dateMask);
    const TRegionalSettings& Regional() const { return m_regional; }
    const std::string& DateMask() const { return m_dateMask; }

    /// Reads a data file of the tool into the rows, the values, the loan record
    /// and the borrower. False, with nothing changed, when the file cannot be
    /// read or is not one of the tool's.
    bool LoadFile(const std::filesystem::path& path);
    /// Copies the values into the loan record and writes the data file in
    /// place of any old one. False, with the old file whole and nothing
    /// changed, when it cannot be written.
    bool SaveFile(const std::filesystem::path& path);
    /// Why the last LoadFile or SaveFile failed (a failed load names the file);
    /// empty after a success.
    const std::string& FileProblem() const { return m_fileProblem; }

    /// Solves the periodic payment and replaces the rows. Raises 1034 (unknown
    /// method), 1045 (amount, rate or number of payments missing), 1046 (more
    /// than 32767 or negative payments) and the schedule's errors; on any error
    /// the rows and results of the previous calculation stay.
    void Calculate();

    /// Extra principal payments made beside the scheduled ones. They do not
    /// change the periodic payment (solved without them); they end the loan
    /// sooner. Each is checked by Calculate.
    void SetExtraPayments(std::vector<TAmortExtraPayment> extras) { m_extras = std::move(extras); }
    const std::vector<TAmortExtraPayment>& ExtraPayments() const { return m_extras; }
    bool HasExtraPayments() const { return !m_extras.empty(); }
    /// The extra part of the payment of row i (0-based); 0 outside the rows.
    Extended RowExtra(int i) const;
    /// The loan with and without its extra payments, after a calculation or a
    /// load with extras; none otherwise.
    const std::optional<TAmortExtraSavings>& Savings() const { return m_savings; }
    /// Rows of the same loan without its extra payments; empty without extras.
    const TTransactionsList& RowsWithoutExtras() const { return m_rowsWithoutExtras; }
    /// Annual percentage rate in percent of a loan with points: the amount
    /// received (the loan less what is paid at origination or, for points paid
    /// with the first payment, less the points) against the scheduled payments
    /// without extras. None without points.
    std::optional<Extended> AnnualPercentageRate() const { return m_apr; }

    /// Results of the last calculation.
    Extended PeriodicPayment() const { return m_periodicPayment; }
    std::int32_t LastPeriodNumber() const { return m_lastPeriodNumber; }
    /// Points as a fraction of the loan amount, and the money they come to.
    Extended Points() const { return m_points; }
    Extended PointsAmount() const { return m_pointsAmount; }
    Extended TotalPayments() const { return m_totalPayments; }
    Extended TotalPrincipal() const { return m_totalPrincipal; }
    Extended TotalInterest() const { return m_totalInterest; }
    /// The schedule of the last calculation, or none.
    const TCash_Schedule_Base* Schedule() const { return m_schedule.get(); }

    int RowCount() const { return static_cast<int>(m_rows.Count()); }
    /// Row n counted from 1; none outside 1..RowCount.
    const TTransactionClass* RowAt(int n) const;
    /// Row at index i counted from 0; outside 0..RowCount - 1 raises 1032.
    const TTransactionClass& Row(int i) const;
    bool HasRows() const { return !m_rows.Empty(); }
    void ClearRows();
    /// Fills each row's "#/Yr" label.
    void LabelRows() { LabelScheduleRows(m_rows); }

    /// Makes the whole schedule the selection.
    void SelectAll();
    /// The current selection: first and last period, with the totals of the
    /// last AnnualTotals (SelectAll leaves the totals as they are).
    const TAmortTotals& Selection() const { return m_selection; }
    /// Selects the fiscal year starting in month `month` of `year`: sums the
    /// payments, interest and principal of the rows dated from the 1st of that
    /// month up to, not including, the same month a year later; running totals
    /// at the last of them. False (and zero totals) when no row falls there.
    bool AnnualTotals(int month, int year);

    /// Two-digit names of the fiscal years from the origination date to the
    /// last row's date; empty without rows. A tab n (1-based) names the fiscal
    /// year that FiscalYearStartOfTab(n) starts.
    std::vector<std::string> FiscalYearLabels() const;
    /// Calendar year in which the fiscal year of tab n (1-based) starts.
    int FiscalYearStartOfTab(int tab) const;
    /// Number of tabs of a loan originated before 1980 that name years before 1980.
    int EarlyYearsCount() const;
    /// Gives every row the calendar year in which its fiscal year starts.
    void AssignFiscalYears();
    /// The year AssignFiscalYears gave row i (0-based); 0 before it ran.
    int RowFiscalYear(int i) const;

private:
    std::unique_ptr<TAccountInfo> m_ownAccount;
    TAccountInfo* m_account;
    TClock m_today;
    TLoanRec m_loanRec;
    bool m_detailsWanted = false;
    std::string m_fileProblem;
    TRegionalSettings m_regional;
    std::string m_dateMask = "MM/dd/yyyy";
    TcalcAmortSimpleTransferRec m_transfer;
    TcalcAmortSimpleOptionsTransferRec m_options;
    std::array<std::string, 4> m_recentFiles;
    TAmortCarriedSettings m_carried;
    TAmortCarriedFigures m_figures;
    std::string m_title;
    std::unique_ptr<TCash_Schedule_Base> m_schedule;

    std::uint8_t m_amortMethod = amNormal;
    std::uint8_t m_paymentFrequency = fqMonthly;
    std::uint8_t m_compounding = fqMonthly;
    Extended m_annualRate = 0;
    bool m_rateUnknown = false;
    int m_yearLength = 0;
    std::uint8_t m_pointsPaid = ppWithOrigination;
    std::uint8_t m_oddDaysPaid = odWithOrigination;
    std::uint8_t m_shortPeriodPaid = spReduceFirst;
    int m_fiscalYearEnd = 12;

    Extended m_periodicPayment = 0;
    std::int32_t m_lastPeriodNumber = 0;
    Extended m_points = 0;
    Extended m_pointsAmount = 0;
    Extended m_totalPayments = 0;
    Extended m_totalPrincipal = 0;
    Extended m_totalInterest = 0;
    TAmortTotals m_selection;
    std::vector<int> m_rowFiscalYears;

    std::vector<TAmortExtraPayment> m_extras;
    std::vector<Extended> m_rowExtras;
    TTransactionsList m_rowsWithoutExtras;
    std::optional<TAmortExtraSavings> m_savings;
    std::optional<Extended> m_apr;

    /// One run of the engine over the buffer's loan.
    struct TScheduleRun {
        std::unique_ptr<TCash_Schedule_Base> Schedule;
        std::unique_ptr<TCashInputsList> Events;
        TTransactionsList Rows;
    };
    /// Solves the periodic payment from the loan and its scheduled payments
    /// (Calculate's checks included).
    TScheduleRun RunWithoutExtras() const;
    /// The loan with `payment` known on the dates of the scheduled rows, and
    /// the extra payments up to the last of them.
    TScheduleRun RunWithExtras(Extended payment, const TTransactionsList& scheduled) const;
    TScheduleRun RunEvents(std::unique_ptr<TCashInputsList> events) const;
    TCashInputClass LoanEvent() const;
    /// APR of the scheduled rows, in percent, when the loan has points.
    std::optional<Extended> AprOf(const TTransactionsList& scheduled, Extended pointsAmount) const;
    /// Without-extras figures and row extras of rows already in the buffer
    /// (a loaded file); leaves them empty when the loan cannot be calculated.
    void CompareLoadedRows();
};

} // namespace calvora
