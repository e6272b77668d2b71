/*
 * Holds a working copy of the global defaults. The constructor copies the fields from the
 * TAppInfoXML store and repairs list rows that fall outside their lists. The dialog then edits
 * Values(), SetDefaults resets them from the tables here, and Store writes them back and flushes.
 * SetDefaults and Store touch only the keys in kChoices and the three TDefault tables, so a key
 * must be listed there to be reset and stored. FirstCharacters shortens the preparer's name on
 * code-point boundaries.
 */
#include "persistence/global_settings.h"

#include "finance/financial_lists.h"
#include "finance/translation.h"

#include <algorithm>

namespace calvora {

namespace {

// GlobalChoices hands these to the dialog in this order. The last number is the row that
// SetDefaults sets and that CheckChoices puts in place of a stored row outside the list.
const TGlobalChoice kChoices[] = {
    {appkeys::AmortPointsAreText, CV_TR_NOOP("TfrmGlobalSettings", "Points Are?:"), &PointsPaidList,
     1},
    {appkeys::YearLengthText, CV_TR_NOOP("TfrmGlobalSettings", "Days In Year?:"), &YearLengthList,
     0},
    {appkeys::PYRText, CV_TR_NOOP("TfrmGlobalSettings", "Payme&nt Period?:"), &PaymentFrequencyList,
     5},
    {appkeys::CmpPYRText, CV_TR_NOOP("TfrmGlobalSettings", "Compounding Perio&d?:"),
     &CompoundingFrequencyList, 6},
    {appkeys::AmortMthdText, CV_TR_NOOP("TfrmGlobalSettings", "Amorti&zing Method?:"),
     &AmortizationMethodList, 0},
    {appkeys::ApplyUS, CV_TR_NOOP("TfrmGlobalSettings", "Apply US Rule?:"), &FalseTrueList, 0},
};

// The values without a list or text of their own, with their Defaults-button values.
template <class T>
struct TDefault {
    // The key's Field member is used with .* to reach the matching member of a TAppInfoFields.
    const TAppInfoKey<T>& Key;
    T Value;
};

const TDefault<std::int32_t> kWholeDefaults[] = {
    {appkeys::PmtMthdText, 0},
    {appkeys::AmortLongInterestPmtMthdText, 3},
    {appkeys::AmortLongInterestCalcMthdText, 2},
    {appkeys::AmortShortInterestPmtMthdText, 2},
    {appkeys::AmortShortInterestCalcMthdText, 2},
    {appkeys::AmortAccelMthdText, 0},
    {appkeys::UseforStartingDateText, 2},
    {appkeys::TwiceMonthlyText, 0},
    {appkeys::MACRSDeprecionMthdText, 1},
    {appkeys::MACRSIRSConventionText, 0},
    {appkeys::TaxEffectText, 0},
    {appkeys::DeductText, 0},
    {appkeys::AccelPctText, 0},
    {appkeys::PIPUText, 0},
    {appkeys::MACRSBusinessUsePctText, 0},
};

const TDefault<Extended> kNumberDefaults[] = {
    {appkeys::RateText, 0},
    {appkeys::PointsText, 0},
    {appkeys::PVText, 0},
    {appkeys::PPText, 0},
    {appkeys::FIRText, 0},
    {appkeys::SIRText, 0},
    {appkeys::DiscRateText, 0},
    {appkeys::MarginalTaxRateText, 0},
    {appkeys::InflationRateText, 0},
};

const TDefault<std::string> kTextDefaults[] = {
    {appkeys::DataPath, ""},
    {appkeys::Preparer, ""},
};

// Bytes of the UTF-8 sequence a lead byte starts (1 for a stray continuation byte, so
// damaged text still advances).
std::size_t SequenceLength(unsigned char lead) {
    // A lead byte of 0xF0 or above starts four bytes, 0xE0 or above three, and 0xC0 or above two.
    // ASCII and continuation bytes count as one byte.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

} // namespace

std::string FirstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t end = 0;
    // For "éa" with a count of 1, the two-byte "é" sets end to 2. A sequence cut off at the end
    // can push end past the size, which min clamps.
    for (std::size_t kept = 0; kept < count && end < utf8.size(); ++kept) {
        end += SequenceLength(static_cast<unsigned char>(utf8[end]));
    }
    return std::string(utf8.substr(0, std::min(end, utf8.size())));
}

std::span<const TGlobalChoice> GlobalChoices() {
    return kChoices;
}

TbufGlobalSettings::TbufGlobalSettings(TAppInfoXML& settings)
    : m_settings(settings)
    , m_values(settings.Fields()) {
    CheckChoices();
}

void TbufGlobalSettings::CheckChoices() {
    for (const TGlobalChoice& choice : kChoices) {
        // The pointer to member gives a reference into m_values, so the repair changes the working
        // copy directly.
        std::int32_t& row = m_values.*choice.Key.Field;
        if (row < 0 || row >= static_cast<std::int32_t>(choice.Rows().size())) {
            row = choice.Default;
        }
    }
}

void TbufGlobalSettings::SetDefaults() {
    for (const TGlobalChoice& choice : kChoices) {
        m_values.*choice.Key.Field = choice.Default;
    }
    for (const auto& entry : kWholeDefaults) {
        m_values.*entry.Key.Field = entry.Value;
    }
    for (const auto& entry : kNumberDefaults) {
        m_values.*entry.Key.Field = entry.Value;
    }
    for (const auto& entry : kTextDefaults) {
        m_values.*entry.Key.Field = entry.Value;
    }
}

void TbufGlobalSettings::Store() {
    CheckChoices();
    // The name is shortened before any key is written, so the stored name never has more than
    // kPreparerLength code points.
    m_values.Preparer = FirstCharacters(m_values.Preparer, kPreparerLength);
    // Set writes a key only when its value differs from the stored one.
    for (const TGlobalChoice& choice : kChoices) {
        m_settings.Set(choice.Key, m_values.*choice.Key.Field);
    }
    for (const auto& entry : kWholeDefaults) {
        m_settings.Set(entry.Key, m_values.*entry.Key.Field);
    }
    for (const auto& entry : kNumberDefaults) {
        m_settings.Set(entry.Key, m_values.*entry.Key.Field);
    }
    for (const auto& entry : kTextDefaults) {
        m_settings.Set(entry.Key, m_values.*entry.Key.Field);
    }
    // An emptied text is kept in memory until the next save; this is that save.
    m_settings.Flush();
}

} // namespace calvora
