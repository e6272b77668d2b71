/*
 * Bridges the assumed-start-date dialog and the settings store. The constructor fills the transfer
 * record from the stored rule, date and switch. ApplyChoice turns the record into a date and
 * writes the matching key. Accept stores the switch first and then applies it.
 */
#include "persistence/start_date_settings.h"

#include <cmath>

namespace calvora {

TbufStartDateSettings::TbufStartDateSettings(TAppInfoXML& settings, TClock today)
    : m_settings(settings)
    , m_today(today ? std::move(today) : TClock(&SystemToday)) {
    m_transfer.Rules = {CV_TR_NOOP("StartDateSettings", "Today"),
                        CV_TR_NOOP("StartDateSettings", "Tomorrow"),
                        CV_TR_NOOP("StartDateSettings", "First of Current Month"),
                        CV_TR_NOOP("StartDateSettings", "First of Next Month")};
    const std::int32_t rule = m_settings.Fields().AssumedStartDateMthdText;
    const auto count = static_cast<std::int32_t>(m_transfer.Rules.size());
    // A stored value outside 0–3, such as 4 or -1, becomes kDefaultRule (3).
    m_transfer.Rule = rule >= 0 && rule < count ? rule : kDefaultRule;
    m_transfer.Date = m_settings.AssumedStartDate();
    m_transfer.FixedDate = m_settings.Fields().AssumedStartDateOptedText;
}

TDateTime TbufStartDateSettings::ApplyChoice() {
    TDateTime date = 0;
    if (m_transfer.FixedDate) {
        // The floor drops the fraction of the day, so 45000.75 is stored and applied as 45000.
        date = std::floor(m_transfer.Date);
        m_settings.Set(appkeys::AssumedStartDateDefaultText, date);
    } else {
        // The clock is read at apply time, so the same rule gives a different date on another day.
        date = TAppInfoXML::AssumedStartDateByRule(m_transfer.Rule, m_today());
        m_settings.Set(appkeys::AssumedStartDateMthdText, m_transfer.Rule);
    }
    m_settings.SetAssumedStartDate(date);
    return date;
}

TDateTime TbufStartDateSettings::Accept() {
    // The switch is written before applying, so the stored switch and the stored date or rule
    // agree.
    m_settings.Set(appkeys::AssumedStartDateOptedText, m_transfer.FixedDate);
    return ApplyChoice();
}

} // namespace calvora
