#pragma once

#include "finance/clock.h"
#include "finance/financial_types.h"
#include "finance/translation.h"
#include "persistence/app_info_xml.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calvora {

/// The context the start date dialog's texts below are translated in.
inline constexpr const char* kStartDateContext = "StartDateSettings";

/// What the assumed start date dialog shows and edits. The texts are English; the dialog
/// shows TranslateText(kStartDateContext, text) and ShownList(Rules, kStartDateContext).
struct TStartDateSettingsTransferRec {
    std::string DateLabel = CV_TR_NOOP("StartDateSettings", "Assumed Start Date:");
    std::string RuleLabel = CV_TR_NOOP("StartDateSettings", "Start Date Options:");
    /// "Today", "Tomorrow", "First of Current Month", "First of Next Month".
    std::vector<std::string> Rules;
    /// Index into Rules.
    std::int32_t Rule = 3;
    /// The fixed date (whole days; a time of day is dropped when applied).
    TDateTime Date = 0;
    /// On: the fixed date; off: the rule.
    bool FixedDate = false;
};

/// The assumed start date's settings: either a fixed date or a rule applied to today
/// (TAppInfoXML::AssumedStartDateByRule). The clock is injected so the rule can be
/// tried on any day.
class TbufStartDateSettings {
public:
    /// The clock every core part reads today from.
    using TClock = calvora::TClock;
    static constexpr std::int32_t kDefaultRule = 3;

    /// Fills the record from the settings: stored rule (a rule outside the list gives
    /// "First of Next Month"), the current assumed start date and the fixed/rule
    /// switch. No clock: the system date.
    explicit TbufStartDateSettings(TAppInfoXML& settings, TClock today = {});

    TAppInfoXML& Settings() { return m_settings; }
    TStartDateSettingsTransferRec& Transfer() { return m_transfer; }
    const TStartDateSettingsTransferRec& Transfer() const { return m_transfer; }

    /// Applies the record's choice: with the fixed date the assumed start date becomes
    /// that date and AssumedStartDateDefaultText stores it; with a rule it becomes the
    /// rule applied to today and AssumedStartDateMthdText stores the rule. Keys are
    /// written only when they change. Returns the new assumed start date.
    TDateTime ApplyChoice();
    /// OK: stores the fixed/rule switch (AssumedStartDateOptedText), then applies.
    TDateTime Accept();

private:
    TAppInfoXML& m_settings;
    TClock m_today;
    TStartDateSettingsTransferRec m_transfer;
};

} // namespace calvora
