/*
 * Stores the refinance window's values and options in the kRefinanceSection settings section,
 * using tables that pair each record member with a settings key. It also applies local or global
 * defaults to the current values, counts runs, and keeps the numbered list of recent files. Loads
 * read into a copy of the member and assign it back in one step. Every path that changes the shown
 * values ends with ValuesChanged().
 */
#include "calculators/calc_buffer.h"
#include "refinance/buf_refinance.h"
#include "refinance/buf_refinance_fields.h"

#include <algorithm>

namespace calvora {

namespace {

using Rec = TAdvRefinTransferClass;
using Opt = TAdvRefinOptionsTransferClass;

// Keys of the options page besides the five switches the calculators share.
namespace refkeys {
// These key strings are the stored names of the settings; renaming one means a value saved under
// the old name is no longer read.
constexpr std::string_view Deductible = "DefaultlDefaultDeductText";
constexpr std::string_view DiscountRate = "DefaultlDefaultDiscRateText";
constexpr std::string_view Rate = "DefaultlDefaultAnnualRateText";
constexpr std::string_view Period = "DefaultlDefaultCurrentPYRText";
constexpr std::string_view Points = "DefaultlDefaultPointsText";
constexpr std::string_view PointsAre = "DefaultlDefaultPntsAreText";
constexpr std::string_view InvestDifference = "DefaultlDefaultInvestDifferenceText";
} // namespace refkeys

// The options page: the five switches, then the advisor's own defaults.
const std::vector<TRecField<Opt>>& RefinanceOptionFields() {
    // Built once by the lambda: the shared switch fields first, then these seven defaults appended
    // in order.
    static const std::vector<TRecField<Opt>> fields = [] {
        std::vector<TRecField<Opt>> all = SwitchFields<Opt>();
        all.insert(all.end(),
                   {
                       InputField(&Opt::DefaultDeductible, refkeys::Deductible),
                       InputField(&Opt::DefaultDiscountRate, refkeys::DiscountRate),
                       InputField(&Opt::DefaultRate, refkeys::Rate),
                       InputField(&Opt::DefaultPeriod, refkeys::Period),
                       InputField(&Opt::DefaultPoints, refkeys::Points),
                       InputField(&Opt::DefaultPointsAre, refkeys::PointsAre),
                       InputField(&Opt::DefaultInvestDifference, refkeys::InvestDifference),
                   });
        return all;
    }();
    return fields;
}

// Numbers are 1-based, so slot 0 of m_recent is stored under "RecentFileName1".
std::string RecentFileKey(std::size_t number) {
    return "RecentFileName" + std::to_string(number);
}

} // namespace

// Only the input members appear here. Caption vectors and NarrativeLines are never written or
// read, so they keep whatever the record already held.
const std::vector<TRecField<Rec>>& RefinanceFields() {
    static const std::vector<TRecField<Rec>> fields{
        InputField(&Rec::AssetName, "lAssetText"),
        InputField(&Rec::Deductible, "lDeductText"),
        InputField(&Rec::PointsAre, "lPntsAreText"),
        InputField(&Rec::YearsUntilSale, "lSldAfterText"),
        InputField(&Rec::TaxBracket, "lProTaxBracketText"),
        InputField(&Rec::DiscountRate, "lDiscRateText"),
        InputField(&Rec::InvestDifference, "lInvestDifferenceText"),
        InputField(&Rec::CurrentLender, "lCurrentLenderText"),
        InputField(&Rec::CurrentBalance, "lCurrentLoanBalanceText"),
        InputField(&Rec::PeriodsRemaining, "lPmtsRemText"),
        InputField(&Rec::CurrentRate, "lCurrentRateText"),
        InputField(&Rec::CurrentPeriod, "lCurrentPYRText"),
        InputField(&Rec::PossibleLender, "lPossibleLenderText"),
        InputField(&Rec::NewLoanAmount, "lNewPVText"),
        InputField(&Rec::NewPayments, "lNumPmtsText"),
        InputField(&Rec::NewRate, "lPossibleRateText"),
        InputField(&Rec::PossiblePeriod, "lPossiblePYRText"),
        InputField(&Rec::Points, "lPointsText"),
        InputField(&Rec::ClosingCosts, "lMiscText"),
        InputField(&Rec::PrepaymentPenalty, "lPenaltyText"),
    };
    return fields;
}

// Reads into a copy of the current options, then replaces m_options in one assignment.
void TbufRefinance::LoadOptions() {
    TAdvRefinOptionsTransferClass options = m_options;
    ReadFields(RefinanceOptionFields(), TBufferSettingsIO(m_settings, kRefinanceSection), options);
    m_options = options;
}

void TbufRefinance::SaveOptions() {
    TBufferSettingsIO io(m_settings, kRefinanceSection);
    WriteFields(RefinanceOptionFields(), io, m_options);
}

// Values and recent-file names are both read before either member is replaced. ValuesChanged then
// runs once, after both are in place.
void TbufRefinance::LoadLastEntered() {
    Rec values = m_transfer;
    const TBufferSettingsIO io(m_settings, kRefinanceSection);
    ReadFields(RefinanceFields(), io, values);
    std::array<std::string, kRefinanceRecentFiles> recent = m_recent;
    for (std::size_t i = 0; i < recent.size(); ++i)
        io.Read(RecentFileKey(i + 1), recent[i]);
    m_transfer = std::move(values);
    m_recent = std::move(recent);
    ValuesChanged();
}

// Recent files are not written here; SetRecentFile writes each slot as soon as it changes.
void TbufRefinance::SaveLastEntered() {
    TBufferSettingsIO io(m_settings, kRefinanceSection);
    WriteFields(RefinanceFields(), io, m_transfer);
}

// The options page's selected rows are copied by index into the matching value choices.
// DefaultRate reaches only the current loan's rate; NewRate keeps its value.
void TbufRefinance::ApplyLocalDefaults() {
    m_transfer.Points = m_options.DefaultPoints;
    SelectChoice(m_transfer.PointsAre, m_options.DefaultPointsAre.Index);
    // A period other than monthly must reach both loans, or the two would
    // never be comparable.
    SelectChoice(m_transfer.CurrentPeriod, m_options.DefaultPeriod.Index);
    SelectChoice(m_transfer.PossiblePeriod, m_options.DefaultPeriod.Index);
    m_transfer.DiscountRate = m_options.DefaultDiscountRate;
    m_transfer.CurrentRate = m_options.DefaultRate;
    SelectChoice(m_transfer.Deductible, m_options.DefaultDeductible.Index);
    SelectChoice(m_transfer.InvestDifference, m_options.DefaultInvestDifference.Index);
    ValuesChanged();
}

// Global defaults come from the program-wide fields. PYRText and DeductText are used directly as
// rows. InvestDifference and NewRate are left unchanged here, unlike in ApplyLocalDefaults.
void TbufRefinance::ApplyGlobalDefaults() {
    const TAppInfoFields& fields = m_settings.Fields();
    m_transfer.Points = static_cast<float>(fields.PointsText);
    // The common setting is a row of the amortization's three-row points-paid
    // list ("With Origination", "With First", "Amortized"); the advisor has
    // only the last two.
    const auto lastRow = static_cast<std::int32_t>(m_transfer.PointsAre.Items.size()) - 1;
    // With lastRow = 1: common row 2 (Amortized) becomes 1, row 1 (With First) becomes 0, and row
    // 0 (With Origination) becomes -1, which is clamped to 0 ("With First").
    SelectChoice(m_transfer.PointsAre, std::clamp(fields.AmortPointsAreText - 1, 0, lastRow));
    SelectChoice(m_transfer.CurrentPeriod, fields.PYRText);
    SelectChoice(m_transfer.PossiblePeriod, fields.PYRText);
    m_transfer.DiscountRate = static_cast<float>(fields.DiscRateText);
    m_transfer.CurrentRate = static_cast<float>(fields.RateText);
    SelectChoice(m_transfer.Deductible, fields.DeductText);
    ValuesChanged();
}

void TbufRefinance::ChooseLocalDefaults() {
    ChooseLocalSwitches(m_options);
}

// The counter starts at 0 before the read and is written back one higher.
void TbufRefinance::CountRun() {
    std::int32_t runs = 0;
    TBufferSettingsIO io(m_settings, kRefinanceSection);
    io.Read("RunTimes", runs);
    io.Write("RunTimes", runs + 1);
}

void TbufRefinance::ReadRecentFiles() {
    const TBufferSettingsIO io(m_settings, kRefinanceSection);
    for (std::size_t i = 0; i < m_recent.size(); ++i)
        io.Read(RecentFileKey(i + 1), m_recent[i]);
}

void TbufRefinance::SetRecentFile(std::size_t number, const std::string& name) {
    // number is 1-based. 0 wraps to a huge index, and a number above the slot count is also out of
    // range; at() throws std::out_of_range in both cases.
    std::string& stored = m_recent.at(number - 1);
    // Leaving unchanged slots alone avoids a settings write for them.
    if (stored == name)
        return;
    stored = name;
    TBufferSettingsIO(m_settings, kRefinanceSection).Write(RecentFileKey(number), name);
}

void TbufRefinance::AddRecentFile(const std::string& path) {
    // An empty path, or one already listed, leaves the list as it is; an existing entry is not
    // moved to the front.
    if (path.empty() || std::find(m_recent.begin(), m_recent.end(), path) != m_recent.end())
        return;
    // Walking from the last slot down reads each slot before it is overwritten. With four slots,
    // [a,b,c,d] plus e gives [e,a,b,c], and d is dropped.
    for (std::size_t number = kRefinanceRecentFiles; number > 1; --number)
        SetRecentFile(number, m_recent[number - 2]);
    SetRecentFile(1, path);
}

} // namespace calvora
