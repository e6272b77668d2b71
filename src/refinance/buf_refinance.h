#pragma once

#include "calculators/calc_buffer_lines.h"
#include "calculators/calc_buffer_services.h"
#include "persistence/app_info_xml.h"
#include "persistence/ostrand_xml_classes.h"
#include "refinance/advisor_equations.h"
#include "refinance/buf_refinance_output.h"
#include "refinance/buf_refinance_records.h"
#include "refinance/refinance_benefit.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace calvora {

/// Settings section of the refinance advisor, shared by its windows.
inline constexpr std::string_view kRefinanceSection = "Refinance";
/// Caption of the refinance advisor's window.
inline constexpr std::string_view kRefinanceTitle = "Refinance Adviser";
/// Number of recent data files kept.
inline constexpr std::size_t kRefinanceRecentFiles = 4;

/// Reads a refinance data file of either kind into rec: the XML document, else
/// the older binary layout. On failure rec is unchanged and the error names
/// the reason (ERefinanceFileError, or EAdvisorException "Version Mismatch"
/// for a file of neither kind, whose Reason() is the XML reader's).
void ReadRefinanceDataFile(const std::filesystem::path& path, TAdvRefinTransferClass& rec,
                           const TRegionalSettings& regional);

/// The refinance advisor's buffer: it keeps the window's values (transfer
/// record), its options page (options record), the recent data files and the
/// analysis, and stores, resets, copies, prints, saves and loads them for the
/// window, which never calculates itself. Settings live in the section
/// "Refinance" of the settings object, which must outlive the buffer.
class TbufRefinance {
public:
    /// Initial values and options; the recent file names are read at once.
    explicit TbufRefinance(TAppInfoXML& settings);
    TbufRefinance(const TbufRefinance&) = delete;
    TbufRefinance& operator=(const TbufRefinance&) = delete;

    /// The window caption, printed and copied as the first line.
    void SetTitle(std::string title) { m_title = std::move(title); }
    const std::string& Title() const { return m_title; }

    /// Captions, choice rows and selections of both records into the window's.
    void GetTexts(TAdvRefinTransferClass& transfer, TAdvRefinOptionsTransferClass& options) const;

    /// Reads the options page from the settings; on an unreadable value nothing
    /// changes and the error passes on.
    void LoadOptions();
    void SaveOptions();
    void GetOptions(TAdvRefinOptionsTransferClass& rec) const;
    void SetOptions(const TAdvRefinOptionsTransferClass& rec);

    /// Reads the last entered values and the recent file names; on an
    /// unreadable value (a count above 32767 included) nothing changes and the
    /// error passes on.
    void LoadLastEntered();
    /// Writes the values, every choice index included (also row 0).
    void SaveLastEntered();

    /// The options page's defaults into the values: points, points-are, the
    /// period (both loans), the discount rate, the current loan's rate,
    /// deductible and invest-difference.
    void ApplyLocalDefaults();
    /// The defaults of the section "CommonProperties": points, points-are
    /// (the points-paid row 1 "With First" and 2 "Amortized", clamped), the
    /// period (both loans), the discount rate, the current loan's rate and
    /// deductible.
    void ApplyGlobalDefaults();
    /// Chooses "Defaults" and "Local", as after unreadable last entered values.
    void ChooseLocalDefaults();

    /// Takes the window's values with the choices' shown texts; the narrative
    /// no longer belongs to them.
    void SetTransfer(const TAdvRefinTransferClass& rec);
    /// Hands the values, indices and narrative to the window (not captions or texts).
    void GetTransfer(TAdvRefinTransferClass& rec) const;
    /// Copies what SetTransfer takes from source into target.
    static void CopyValues(const TAdvRefinTransferClass& source, TAdvRefinTransferClass& target);
    /// CopyValues from another window's values (LastRefinanceCalculation).
    void CopyValuesFrom(const TAdvRefinTransferClass& source);

    /// Runs the analysis on the values and replaces the narrative lines. An
    /// EAdvisorException passes on; the narrative is then stale (not copied or
    /// printed) until a calculation succeeds.
    void Calculate();
    /// Writes the narrative of the last calculation again, in the interface language now
    /// installed; without a calculation nothing changes.
    void RewriteNarrative();
    bool NarrativeStale() const { return m_narrativeStale; }
    const TadvRefinance& Analysis() const { return m_analysis; }
    /// Whether the narrative shown belongs to the values: a calculation
    /// succeeded and nothing changed since.
    bool HasCalculation() const { return !m_narrativeStale && !m_transfer.NarrativeLines.empty(); }
    /// The cumulative net benefit of the last calculation; empty without one.
    TRefinanceBenefit Benefit() const;
    /// The figures the narrative is made of; empty without a calculation.
    std::vector<TRefinanceFigure> Figures() const;

    /// The clipboard text of the values and, unless stale, the narrative.
    std::string ClipboardText() const;
    /// Recalculates a stale narrative (errors pass on), then puts the text on
    /// the clipboard.
    void CopyToClipboard(ICalcClipboard& clipboard);
    /// The printed report as device-independent pages (narrative as ClipboardText).
    std::vector<TReportPage> ReportPages() const;
    std::string ReportText() const;
    /// Recalculates a stale narrative (errors pass on), then sends the report
    /// to the printer named by the settings.
    void Print(ICalcReportOutput& output);

    /// Writes the values as a refinance data file. False with the reason in
    /// LastProblem when it cannot be written; the old file and the buffer are
    /// then as they were.
    bool SaveToFile(const std::filesystem::path& path);
    /// Reads a refinance data file of either kind; see ReadRefinanceDataFile.
    /// Returns true; on failure the error passes on and nothing changes.
    bool LoadFromFile(const std::filesystem::path& path);
    const std::string& LastProblem() const { return m_problem; }

    /// Adds a path as the newest recent file: an empty path or one already
    /// listed changes nothing; otherwise the others move down one and the
    /// fourth is dropped. Changed names are written at once.
    void AddRecentFile(const std::string& path);
    /// Stores name as recent file `number` (1 to 4) and writes it when it changed.
    void SetRecentFile(std::size_t number, const std::string& name);
    const std::array<std::string, kRefinanceRecentFiles>& RecentFiles() const { return m_recent; }

    /// Raises the stored count of refinance windows opened ("RunTimes") by one.
    void CountRun();

    /// Values and options as a new window shows them.
    void InitTransfer();
    void InitOptions();

    const TAdvRefinTransferClass& Transfer() const { return m_transfer; }
    const TAdvRefinOptionsTransferClass& Options() const { return m_options; }

    /// Printer set-up of the report.
    static TReportPrinterConfig PrinterConfig() { return RefinancePrinterConfig(); }

private:
    void ReadRecentFiles();
    TAdvRefinTransferClass PrintedValues() const;
    void RefreshNarrative();
    void ValuesChanged();

    TAppInfoXML& m_settings;
    TAdvRefinTransferClass m_transfer;
    TAdvRefinOptionsTransferClass m_options;
    TadvRefinance m_analysis;
    std::string m_title{kRefinanceTitle};
    std::array<std::string, kRefinanceRecentFiles> m_recent;
    std::string m_problem;
    bool m_narrativeStale = false;
};

/// Opening values of a refinance window, after LoadOptions: the values of the
/// refinance window that calculated last when there is one. Otherwise, with
/// "Last entered calculation" chosen, the last entered values and then, when
/// `quickFile` names an existing file, that file's values, calculated; if any
/// of this fails, "Defaults" and "Local" are chosen instead. Then the local or
/// global defaults when "Defaults" is chosen with them.
void OpenRefinanceValues(TbufRefinance& buffer, const TLastRefinanceCalculation& latest,
                         const std::filesystem::path& quickFile = {});

} // namespace calvora
