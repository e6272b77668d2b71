/*
 * Keeps a refinance window's values, options page and analysis, and passes them to and from the
 * window. Values come in through SetTransfer or CopyValuesFrom, which only mark the narrative
 * stale. Calculate feeds the values to the analysis and replaces the narrative. Copying and
 * printing first recalculate a stale narrative, and PrintedValues leaves a stale one out. The
 * buffer's records keep their own rows and captions, while GetTexts and GetOptions hand the window
 * the shown forms.
 */
#include "refinance/buf_refinance.h"

#include "refinance/buf_refinance_fields.h"

namespace calvora {

namespace {

// The drop-down lists of the options page.
constexpr ChoiceField TAdvRefinOptionsTransferClass::*kOptionChoices[] = {
    &TAdvRefinOptionsTransferClass::DefaultPeriod,
    &TAdvRefinOptionsTransferClass::DefaultDeductible,
    &TAdvRefinOptionsTransferClass::DefaultPointsAre,
    &TAdvRefinOptionsTransferClass::DefaultInvestDifference};

} // namespace

TbufRefinance::TbufRefinance(TAppInfoXML& settings)
    : m_settings(settings)
    , m_analysis(settings.Regional()) {
    // InitTransfer also clears the stale flag, so a new buffer treats whatever narrative the
    // initial values carry as current.
    InitTransfer();
    InitOptions();
    // Read before any window fills its menu from them, so that the first
    // file added is never written over the stored names.
    ReadRecentFiles();
}

void TbufRefinance::GetTexts(TAdvRefinTransferClass& transfer,
                             TAdvRefinOptionsTransferClass& options) const {
    // Captions and rows in the interface language; the buffer's own records keep English.
    transfer.GeneralLabels = ShownRefinanceLabels(RefinanceGeneralLabels());
    transfer.CurrentLabels = ShownRefinanceLabels(RefinanceCurrentLabels());
    transfer.PossibleLabels = ShownRefinanceLabels(RefinancePossibleLabels());
    transfer.Deductible = ShownRefinanceChoice(m_transfer.Deductible);
    transfer.PointsAre = ShownRefinanceChoice(m_transfer.PointsAre);
    transfer.InvestDifference = ShownRefinanceChoice(m_transfer.InvestDifference);
    transfer.CurrentPeriod = ShownRefinanceChoice(m_transfer.CurrentPeriod);
    transfer.PossiblePeriod = ShownRefinanceChoice(m_transfer.PossiblePeriod);
    options.Labels = ShownRefinanceLabels(RefinanceOptionLabels());
    options.DefaultPeriod = ShownRefinanceChoice(m_options.DefaultPeriod);
    options.DefaultDeductible = ShownRefinanceChoice(m_options.DefaultDeductible);
    options.DefaultPointsAre = ShownRefinanceChoice(m_options.DefaultPointsAre);
    options.DefaultInvestDifference = ShownRefinanceChoice(m_options.DefaultInvestDifference);
}

void TbufRefinance::GetOptions(TAdvRefinOptionsTransferClass& rec) const {
    // The window's captions are saved because the whole-record assignment below overwrites them
    // with the buffer's own.
    const std::vector<std::string> labels = rec.Labels;
    rec = m_options;
    rec.Labels = labels;
    for (ChoiceField TAdvRefinOptionsTransferClass::*choice : kOptionChoices)
        rec.*choice = ShownRefinanceChoice(m_options.*choice);
}

void TbufRefinance::SetOptions(const TAdvRefinOptionsTransferClass& rec) {
    // The rows stay the buffer's English ones; the window's record brings the selections.
    const TAdvRefinOptionsTransferClass kept = m_options;
    m_options = rec;
    m_options.Labels = kept.Labels;
    for (ChoiceField TAdvRefinOptionsTransferClass::*choice : kOptionChoices) {
        (m_options.*choice).Items = (kept.*choice).Items;
        SelectChoice(m_options.*choice, (rec.*choice).Index);
    }
}

void TbufRefinance::SetTransfer(const TAdvRefinTransferClass& rec) {
    CopyFields(RefinanceFields(), rec, m_transfer, TCopyKind::Set, true);
    // The narrative is marked stale rather than cleared, so the window can keep showing it while
    // output leaves it out.
    ValuesChanged();
}

void TbufRefinance::GetTransfer(TAdvRefinTransferClass& rec) const {
    CopyFields(RefinanceFields(), m_transfer, rec, TCopyKind::Get, true);
    // The narrative is handed over even when stale; HasCalculation and NarrativeStale tell the
    // window whether it still fits the values.
    rec.NarrativeLines = m_transfer.NarrativeLines;
}

void TbufRefinance::CopyValues(const TAdvRefinTransferClass& source,
                               TAdvRefinTransferClass& target) {
    CopyFields(RefinanceFields(), source, target, TCopyKind::Values, true);
}

void TbufRefinance::CopyValuesFrom(const TAdvRefinTransferClass& source) {
    CopyValues(source, m_transfer);
    ValuesChanged();
}

void TbufRefinance::ValuesChanged() {
    m_narrativeStale = true;
}

void TbufRefinance::Calculate() {
    // The flag is set first so that, if SetInputs or Narrative throws, the buffer is left stale
    // and the old narrative is neither copied nor printed. It is cleared only once the new lines
    // are in place.
    m_narrativeStale = true;
    m_analysis.SetInputs(RefinanceInputsOf(m_transfer));
    m_transfer.NarrativeLines = m_analysis.Narrative();
    m_narrativeStale = false;
}

TRefinanceBenefit TbufRefinance::Benefit() const {
    // There is no benefit without a current, non-empty narrative, so a calculation that left no
    // lines also counts as none.
    if (!HasCalculation())
        return {};
    return RefinanceBenefit(m_analysis.Inputs(), m_analysis.Results());
}

std::vector<TRefinanceFigure> TbufRefinance::Figures() const {
    if (!HasCalculation())
        return {};
    return RefinanceFigures(m_analysis.Inputs(), m_analysis.Results(), Benefit(),
                            m_analysis.Regional());
}

void TbufRefinance::RewriteNarrative() {
    if (!HasCalculation())
        return;
    // Uses the inputs and results stored in the analysis rather than the values; the stale check
    // above means the values have not changed since they were calculated.
    m_analysis.RewriteNarrative();
    m_transfer.NarrativeLines = m_analysis.Narrative();
}

void TbufRefinance::RefreshNarrative() {
    if (m_narrativeStale)
        Calculate();
}

TAdvRefinTransferClass TbufRefinance::PrintedValues() const {
    // A narrative of other values must never be printed or copied with these.
    TAdvRefinTransferClass values = m_transfer;
    // After SetTransfer the flag is set, so this copy goes out with no narrative lines while
    // m_transfer keeps them.
    if (m_narrativeStale)
        values.NarrativeLines.clear();
    return values;
}

std::string TbufRefinance::ClipboardText() const {
    return RefinanceClipboardText(PrintedValues(), m_title, OutputStyleOf(m_settings));
}

void TbufRefinance::CopyToClipboard(ICalcClipboard& clipboard) {
    // If the recalculation throws, nothing reaches the clipboard.
    RefreshNarrative();
    clipboard.SetText(ClipboardText());
}

std::vector<TReportPage> TbufRefinance::ReportPages() const {
    return RefinanceReportPages(PrintedValues(), m_title, OutputStyleOf(m_settings));
}

std::string TbufRefinance::ReportText() const {
    return ReportPlainText(ReportPages(), OutputStyleOf(m_settings));
}

void TbufRefinance::Print(ICalcReportOutput& output) {
    RefreshNarrative();
    output.PrintReport(ReportPages(), PrinterConfig(), m_settings.Fields().DefaultPrinter, m_title);
}

void TbufRefinance::InitTransfer() {
    m_transfer = InitialRefinanceTransfer();
    // Fresh values count as current; HasCalculation still needs the initial values to carry
    // narrative lines.
    m_narrativeStale = false;
}

void TbufRefinance::InitOptions() {
    m_options = InitialRefinanceOptions();
}

} // namespace calvora
