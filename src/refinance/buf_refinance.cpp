#include "refinance/buf_refinance.h"

#include "refinance/buf_refinance_fields.h"

namespace calvora {

TbufRefinance::TbufRefinance(TAppInfoXML& settings)
    : m_settings(settings)
    , m_analysis(settings.Regional()) {
    InitTransfer();
    InitOptions();
    // Read before any window fills its menu from them, so that the first
    // file added is never written over the stored names.
    ReadRecentFiles();
}

void TbufRefinance::GetTexts(TAdvRefinTransferClass& transfer,
                             TAdvRefinOptionsTransferClass& options) const {
    transfer.GeneralLabels = RefinanceGeneralLabels();
    transfer.CurrentLabels = RefinanceCurrentLabels();
    transfer.PossibleLabels = RefinancePossibleLabels();
    transfer.Deductible = m_transfer.Deductible;
    transfer.PointsAre = m_transfer.PointsAre;
    transfer.InvestDifference = m_transfer.InvestDifference;
    transfer.CurrentPeriod = m_transfer.CurrentPeriod;
    transfer.PossiblePeriod = m_transfer.PossiblePeriod;
    options.Labels = RefinanceOptionLabels();
    options.DefaultPeriod = m_options.DefaultPeriod;
    options.DefaultDeductible = m_options.DefaultDeductible;
    options.DefaultPointsAre = m_options.DefaultPointsAre;
    options.DefaultInvestDifference = m_options.DefaultInvestDifference;
}

void TbufRefinance::GetOptions(TAdvRefinOptionsTransferClass& rec) const {
    const std::vector<std::string> labels = rec.Labels;
    rec = m_options;
    rec.Labels = labels;
}

void TbufRefinance::SetOptions(const TAdvRefinOptionsTransferClass& rec) {
    const std::vector<std::string> labels = m_options.Labels;
    m_options = rec;
    m_options.Labels = labels;
}

void TbufRefinance::SetTransfer(const TAdvRefinTransferClass& rec) {
    CopyFields(RefinanceFields(), rec, m_transfer, TCopyKind::Set, true);
    ValuesChanged();
}

void TbufRefinance::GetTransfer(TAdvRefinTransferClass& rec) const {
    CopyFields(RefinanceFields(), m_transfer, rec, TCopyKind::Get, true);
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
    m_narrativeStale = true;
    m_analysis.SetInputs(RefinanceInputsOf(m_transfer));
    m_transfer.NarrativeLines = m_analysis.Narrative();
    m_narrativeStale = false;
}

TRefinanceBenefit TbufRefinance::Benefit() const {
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

void TbufRefinance::RefreshNarrative() {
    if (m_narrativeStale)
        Calculate();
}

TAdvRefinTransferClass TbufRefinance::PrintedValues() const {
    // A narrative of other values must never be printed or copied with these.
    TAdvRefinTransferClass values = m_transfer;
    if (m_narrativeStale)
        values.NarrativeLines.clear();
    return values;
}

std::string TbufRefinance::ClipboardText() const {
    return RefinanceClipboardText(PrintedValues(), m_title, OutputStyleOf(m_settings));
}

void TbufRefinance::CopyToClipboard(ICalcClipboard& clipboard) {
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
    m_narrativeStale = false;
}

void TbufRefinance::InitOptions() {
    m_options = InitialRefinanceOptions();
}

} // namespace calvora
