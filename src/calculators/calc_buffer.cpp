/*
 * Shared helpers for calculator buffers: display text for weekdays and choices, range-checked
 * choice selection and 16-bit counts, and typed reads and writes of buffer values in one settings
 * section. They also build the output style and set up report lines and pages. Each settings read
 * passes the field's current value as the default. Dates are kept in settings as text in the
 * regional short date pattern, written and read with that same pattern.
 */
#include "calculators/calc_buffer_fields.h"
#include "calculators/calc_buffer_lines.h"
#include "calculators/loan_equation_base.h"
#include "calculators/report_text_renderer.h"
#include "calculators/value_limits.h"
#include "finance/date_math.h"
#include "finance/financial_lists.h"
#include "persistence/date_pattern.h"
#include "persistence/masks_unit.h"
#include "persistence/number_text.h"

#include <limits>

namespace calvora {

namespace {

// The weekday names for the catalogue, in the order TcalcDateMathEx::WeekdayName gives them.
[[maybe_unused]] constexpr const char* kWeekdayNames[] = {
    CV_TR_NOOP("Weekdays", "Monday"),    CV_TR_NOOP("Weekdays", "Tuesday"),
    CV_TR_NOOP("Weekdays", "Wednesday"), CV_TR_NOOP("Weekdays", "Thursday"),
    CV_TR_NOOP("Weekdays", "Friday"),    CV_TR_NOOP("Weekdays", "Saturday"),
    CV_TR_NOOP("Weekdays", "Sunday")};

} // namespace

std::string ShownWeekdayName(TDateTime date) {
    // WeekdayName gives the untranslated name, which is looked up under the Weekdays context that
    // the array above lists for the catalogue.
    return TranslateText("Weekdays", TcalcDateMathEx::WeekdayName(date));
}

std::string ChoiceText(const ChoiceField& choice) {
    // The row at the index is what the window showed; a text that was not
    // brought up to date with the index must not be printed for it.
    if (choice.Index >= 0 && static_cast<std::size_t>(choice.Index) < choice.Items.size())
        return choice.Items[static_cast<std::size_t>(choice.Index)];
    // An index of -1 or past the list, as with empty Items, falls back to the stored text.
    return choice.Text;
}

bool SelectChoice(ChoiceField& choice, std::int32_t index) {
    // A bad index returns false and leaves Index and Text untouched; a good one sets both together
    // so they stay in step.
    if (index < 0 || static_cast<std::size_t>(index) >= choice.Items.size())
        return false;
    choice.Index = index;
    choice.Text = choice.Items[static_cast<std::size_t>(index)];
    return true;
}

std::int16_t CheckedCount16(std::int32_t value) {
    // Values from -32768 to 32767 pass; 40000 throws EConvertError with the out-of-range message
    // instead of wrapping.
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw EConvertError(OutOfRangeMessage());
    return static_cast<std::int16_t>(value);
}

void TBufferSettingsIO::Read(std::string_view key, Extended& value) const {
    value = m_settings.ReadFloat(m_section, key, value);
}

void TBufferSettingsIO::Read(std::string_view key, double& value) const {
    value = static_cast<double>(m_settings.ReadFloat(m_section, key, value));
}

void TBufferSettingsIO::Read(std::string_view key, float& value) const {
    value = static_cast<float>(m_settings.ReadFloat(m_section, key, value));
}

void TBufferSettingsIO::Read(std::string_view key, std::int16_t& value) const {
    // A stored integer too large for 16 bits throws here rather than being cut.
    value = CheckedCount16(m_settings.ReadInteger(m_section, key, value));
}

void TBufferSettingsIO::Read(std::string_view key, std::int32_t& value) const {
    value = m_settings.ReadInteger(m_section, key, value);
}

void TBufferSettingsIO::Read(std::string_view key, std::string& value) const {
    value = m_settings.ReadString(m_section, key, value);
}

void TBufferSettingsIO::Read(std::string_view key, bool& value) const {
    value = m_settings.ReadBool(m_section, key, value);
}

// The false result of SelectChoice is ignored, so a bad stored index leaves the field's index and
// text as they were.
void TBufferSettingsIO::Read(std::string_view key, ChoiceField& value) const {
    // A damaged index must not select a row the list does not have.
    SelectChoice(value, m_settings.ReadInteger(m_section, key, value.Index));
}

void TBufferSettingsIO::ReadDate(std::string_view key, double& value) const {
    const std::string& pattern = m_settings.Regional().ShortDateFormat;
    // The default is the current date formatted with the same pattern, so the store's fallback
    // parses back to the value already held.
    const std::string text = m_settings.ReadString(m_section, key, FormatDateText(value, pattern));
    value = ParseDateText(text, pattern, m_settings.Today());
}

void TBufferSettingsIO::Write(std::string_view key, Extended value) {
    m_settings.WriteFloat(m_section, key, value);
}

void TBufferSettingsIO::Write(std::string_view key, std::int32_t value) {
    m_settings.WriteInteger(m_section, key, value);
}

void TBufferSettingsIO::Write(std::string_view key, const std::string& value) {
    m_settings.WriteString(m_section, key, value);
}

void TBufferSettingsIO::Write(std::string_view key, bool value) {
    m_settings.WriteBool(m_section, key, value);
}

void TBufferSettingsIO::WriteDate(std::string_view key, double value) {
    m_settings.WriteString(m_section, key,
                           FormatDateText(value, m_settings.Regional().ShortDateFormat));
}

TCalcOutputStyle OutputStyleOf(const TAppInfoXML& settings) {
    const TAppInfoFields& fields = settings.Fields();
    TCalcOutputStyle style;
    style.Regional = settings.Regional();
    style.FontName = fields.PrinterFontName;
    style.FontSize = fields.PrinterFontSize;
    style.PaperWidth = static_cast<double>(fields.DefaultPaperWidth);
    // The date mask is derived from the regional short date pattern and is what date rows print
    // with.
    style.DateMask = TMasks::BuildDateMask(style.Regional.ShortDateFormat);
    return style;
}

std::string FormatLine(std::string_view pattern, const std::vector<FormatArg>& args,
                       const TRegionalSettings& regional) {
    // FormatText takes a fixed argument list, so the vector is spread by size; any other count
    // uses the four-argument form, where at() throws std::out_of_range when fewer than four are
    // present and arguments past the fourth are dropped.
    switch (args.size()) {
    case 1:
        return FormatText(pattern, {args[0]}, regional);
    case 2:
        return FormatText(pattern, {args[0], args[1]}, regional);
    case 3:
        return FormatText(pattern, {args[0], args[1], args[2]}, regional);
    default:
        return FormatText(pattern, {args.at(0), args.at(1), args.at(2), args.at(3)}, regional);
    }
}

std::string PrintedLabel(std::string_view label) {
    std::string text(label);
    // Only the first ampersand goes: "&Amount?:" prints as "Amount?:" and "Total Principal &&
    // Interest:" as "Total Principal & Interest:".
    const std::size_t amp = text.find('&');
    if (amp != std::string::npos)
        text.erase(amp, 1);
    return text;
}

void BeginCalculatorPage(TReportWriter& writer, const TCalcOutputStyle& style, double centre,
                         std::string_view title) {
    // The font is set before the columns, which are laid out from the font size; the title prints
    // bold and centred at centre, followed by two empty lines.
    writer.SetFont(style.FontName, style.FontSize);
    SetReportColumns(writer, centre, style.FontSize);
    writer.SetYPos(1.5);
    writer.SetBold(true);
    writer.PrintCenter(std::string(title), centre);
    writer.SetBold(false);
    writer.NewLine();
    writer.NewLine();
}

std::string ReportPlainText(const std::vector<TReportPage>& pages, const TCalcOutputStyle& style) {
    // Lines per inch come from a default printer config, characters per inch from the style's font
    // size.
    return RenderReportText(pages, TReportPrinterConfig{}.LinesPerInch,
                            CharsPerInchForFont(style.FontSize));
}

} // namespace calvora
