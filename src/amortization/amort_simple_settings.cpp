/*
 * Reads and writes the simple amortization calculator's entries in the application settings: the
 * Options page defaults, the last entered loan, and four recent file slots. Reads go through
 * helpers that keep the current value when a key is missing, fails to convert, or names a list
 * position outside its list. LoadOptions and SaveOptions use the same keys. The recent files are
 * kept both in m_recentFiles and in the settings, and RememberRecentFile pushes each new path in
 * at slot 1.
 */
#include "amortization/amort_simple_buffer.h"
#include "persistence/date_pattern.h"
#include "persistence/number_text.h"

#include <string>

namespace calvora {

namespace {

// A key that is missing keeps the value; one that does not convert keeps it too,
// so that a damaged settings file cannot stop the tool from opening.
template <class Read>
void KeepOnBadText(Read read) {
    // Only EConvertError is caught; any other exception from the read still reaches the caller.
    try {
        read();
    } catch (const EConvertError&) {
    }
}

void ReadFloat(const TAppInfoXML& settings, std::string_view section, std::string_view key,
               float& value) {
    // The current value is the default, so a missing key leaves it unchanged; a text that fails to
    // convert throws before the assignment happens.
    KeepOnBadText([&] { value = static_cast<float>(settings.ReadFloat(section, key, value)); });
}

void ReadSwitch(const TAppInfoXML& settings, std::string_view section, std::string_view key,
                bool& value) {
    KeepOnBadText([&] { value = settings.ReadBool(section, key, value); });
}

// A stored row outside the list keeps the current row.
void ReadPosition(const TAppInfoXML& settings, std::string_view section, std::string_view key,
                  ChoiceField& choice) {
    KeepOnBadText([&] {
        // The current index is the default, so a missing key reads back the same position.
        const std::int32_t index = settings.ReadInteger(section, key, choice.Index);
        // A stored -1, or a position past the last row, is ignored; Text is always taken from the
        // list itself.
        if (index >= 0 && static_cast<std::size_t>(index) < choice.Items.size()) {
            choice.Index = index;
            choice.Text = choice.Items[static_cast<std::size_t>(index)];
        }
    });
}

// Slot 3 gives the key RecentFileName3.
std::string RecentFileKey(int slot) {
    return "RecentFileName" + std::to_string(slot);
}

} // namespace

// Each choice is read against the list its field already holds, so the lists must be filled first;
// with an empty list every stored position is rejected.
void TbufSimpleAmort::LoadOptions(const TAppInfoXML& settings, std::string_view section) {
    TcalcAmortSimpleOptionsTransferRec& o = m_options;
    ReadFloat(settings, section, "lDefaultRateText", o.DefaultRate);
    ReadPosition(settings, section, "lDefaultPYRText", o.DefaultPaymentPeriod);
    ReadPosition(settings, section, "lDefaultCmpPYRText", o.DefaultCompounding);
    ReadSwitch(settings, section, "Lastenteredcalculation", o.LastEntered);
    ReadSwitch(settings, section, "Defaults", o.Defaults);
    ReadSwitch(settings, section, "Local", o.Local);
    ReadSwitch(settings, section, "Global", o.Global);
    ReadSwitch(settings, section, "Publishers", o.Publishers);
    ReadPosition(settings, section, "lDefaultDaysInYearText", o.DefaultYearLength);
    ReadPosition(settings, section, "DefaultPointsPaidMthdText", o.DefaultPointsPaid);
    ReadPosition(settings, section, "lDefaultAmortMthdText", o.DefaultAmortMethod);
    ReadFloat(settings, section, "lDefaultPointsText", o.DefaultPoints);
}

void TbufSimpleAmort::SaveOptions(TAppInfoXML& settings, std::string_view section) const {
    const TcalcAmortSimpleOptionsTransferRec& o = m_options;
    settings.WriteFloat(section, "lDefaultRateText", o.DefaultRate);
    // Choices are written as list positions, which ReadPosition checks against the lists when they
    // are read back.
    settings.WriteInteger(section, "lDefaultPYRText", o.DefaultPaymentPeriod.Index);
    settings.WriteInteger(section, "lDefaultCmpPYRText", o.DefaultCompounding.Index);
    settings.WriteBool(section, "Lastenteredcalculation", o.LastEntered);
    settings.WriteBool(section, "Defaults", o.Defaults);
    settings.WriteBool(section, "Local", o.Local);
    settings.WriteBool(section, "Global", o.Global);
    settings.WriteBool(section, "Publishers", o.Publishers);
    settings.WriteInteger(section, "lDefaultDaysInYearText", o.DefaultYearLength.Index);
    settings.WriteInteger(section, "DefaultPointsPaidMthdText", o.DefaultPointsPaid.Index);
    settings.WriteInteger(section, "lDefaultAmortMthdText", o.DefaultAmortMethod.Index);
    settings.WriteFloat(section, "lDefaultPointsText", o.DefaultPoints);
}

void TbufSimpleAmort::SaveLastEntered(TAppInfoXML& settings, std::string_view section) const {
    // Dates are written in the settings' own short date pattern, not in m_dateMask.
    const std::string& datePattern = settings.Regional().ShortDateFormat;
    settings.WriteFloat(section, "lPVText", m_transfer.Amount);
    settings.WriteInteger(section, "lNumPmtsText", m_transfer.Periods);
    settings.WriteFloat(section, "lRateText", m_transfer.AnnualRate);
    settings.WriteString(section, "OrigDateText",
                         FormatDateText(m_transfer.OriginationDate, datePattern));
    settings.WriteString(section, "FirstPmtDateText",
                         FormatDateText(m_transfer.FirstPaymentDate, datePattern));
    // Payment and compounding are stored as list positions; the method, year length and points
    // paid are stored as the buffer holds them.
    settings.WriteInteger(section, "lPYRText", m_transfer.PaymentPeriod.Index);
    settings.WriteInteger(section, "lCmpPYRText", m_transfer.Compounding.Index);
    settings.WriteFloat(section, "lPointsText", m_transfer.Points);
    settings.WriteInteger(section, "lAmortMthdText", m_amortMethod);
    settings.WriteInteger(section, "DaysPerYear", m_yearLength);
    settings.WriteInteger(section, "PointsPaidMthdText", m_pointsPaid);
    settings.WriteInteger(section, "AdjustLastMthd", m_carried.RoundingMethod);
    settings.WriteBool(section, "ApplyUS", m_carried.ApplyUSRule);
    settings.WriteInteger(section, "TwiceMonthlyDaysText", m_carried.TwiceMonthlyDays);
    settings.WriteInteger(section, "WeekendAdjustment", m_carried.WeekendAdjustment);
    settings.WriteInteger(section, "LastDayMonthMthd", m_carried.MonthEndAdjustment);
}

void TbufSimpleAmort::LoadRecentFiles(const TAppInfoXML& settings, std::string_view section) {
    // Slots 1 to 4 map to m_recentFiles[0] to [3], and a missing key keeps the entry.
    for (int slot = 1; slot <= 4; ++slot) {
        std::string& entry = m_recentFiles[static_cast<std::size_t>(slot - 1)];
        entry = settings.ReadString(section, RecentFileKey(slot), entry);
    }
}

void TbufSimpleAmort::SetRecentFile(TAppInfoXML& settings, std::string_view section, int slot,
                                    const std::string& path) {
    // A slot outside 1..4 is ignored, and a path equal to the slot's current entry is not written
    // again.
    if (slot < 1 || slot > 4)
        return;
    std::string& entry = m_recentFiles[static_cast<std::size_t>(slot - 1)];
    if (entry == path)
        return;
    entry = path;
    settings.WriteString(section, RecentFileKey(slot), path);
}

void TbufSimpleAmort::RememberRecentFile(TAppInfoXML& settings, std::string_view section,
                                         const std::string& path) {
    if (path.empty())
        return;
    // A path already in the list leaves the list as it is, without moving that path to the front.
    for (const std::string& entry : m_recentFiles)
        if (entry == path)
            return;
    // Going from slot 4 downwards lets each slot copy its neighbour before that neighbour is
    // overwritten: A, B, C, D with a new E becomes E, A, B, C, and D is dropped.
    for (int slot = 4; slot > 1; --slot)
        SetRecentFile(settings, section, slot, m_recentFiles[static_cast<std::size_t>(slot - 2)]);
    SetRecentFile(settings, section, 1, path);
}

} // namespace calvora
