/*
 * Builds the field specs that calculator pages are laid out from, and formats their number edits.
 * Money is the base spec, and rate and count specs override its format and digits. The file also
 * converts typed counts into what a record holds, and converts between record day numbers and
 * picker dates.
 */
#include "app/calculators/calc_field.h"

#include "app/widgets/num_edit.h"
#include "finance/date_math.h"
#include "persistence/masks_unit.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The country code of the formats the windows are designed with.
constexpr std::uint16_t kUnitedStates = 1;

// Copies a regional mask's digits, decimals, side texts, spaces and thousands switch onto the
// edit.
void ApplyMask(TqvNumEdit& edit, const calvora::TNumberMask& mask) {
    edit.setFormats(mask.Digits, mask.Decimals, QString::fromStdString(mask.LeftInfo),
                    QString::fromStdString(mask.RightInfo), mask.Spaces,
                    mask.UseThousandSeparator != 0);
}

} // namespace

CalcFieldSpec MoneyField(const QString& name, int label, CalcRole role, int helpTopic,
                         calvora::SolvedFor marker) {
    CalcFieldSpec field;
    field.name = name;
    field.label = label;
    field.format = CalcFormat::Money;
    field.role = role;
    field.helpTopic = helpTopic;
    field.marker = marker;
    // Nine integer digits is the money default, which RateField and CountField then overwrite.
    field.digits = 9;
    return field;
}

CalcFieldSpec RateField(const QString& name, int label, CalcRole role, int helpTopic,
                        calvora::SolvedFor marker) {
    // Builds on the money spec, so name, label, role, help and marker are set in one place.
    CalcFieldSpec field = MoneyField(name, label, role, helpTopic, marker);
    field.format = CalcFormat::Rate;
    field.digits = 2;
    return field;
}

CalcFieldSpec CountField(const QString& name, int label, CalcRole role, int helpTopic,
                         calvora::SolvedFor marker, int digits, bool count16) {
    CalcFieldSpec field = MoneyField(name, label, role, helpTopic, marker);
    field.format = CalcFormat::Count;
    field.digits = digits;
    field.count16 = count16;
    return field;
}

void ApplyFieldFormat(TqvNumEdit& edit, CalcFormat format, int digits,
                      const calvora::TMasks* masks) {
    // A null masks pointer also selects the designed formats, so callers can pass nullptr to force
    // them.
    const bool regional = masks != nullptr && masks->CountryCode() != kUnitedStates;
    switch (format) {
    case CalcFormat::Money:
        if (regional)
            ApplyMask(edit, masks->MoneyMask());
        else
            edit.setFormats(digits, 2, QStringLiteral("\\c"), QString());
        break;
    case CalcFormat::Rate:
        if (regional)
            ApplyMask(edit, masks->RateMask());
        else
            edit.setFormats(digits, 4, QString(), QStringLiteral("%"));
        break;
    case CalcFormat::Count:
        if (regional)
            ApplyMask(edit, masks->CountMask());
        else
            edit.setFormats(digits, 0, QString(), QString());
        break;
    }
}

long double WholeCount(long double value, bool round) {
    // nearbyint follows the current rounding mode, which by default rounds half to even. For
    // example, 2.5 gives 2 and 3.5 gives 4 when rounding, while truncating turns 2.9 into 2 and
    // -2.9 into -2.
    return round ? std::nearbyint(value) : std::trunc(value);
}

bool FitsCount16(long double value) {
    // The bounds are inclusive: 32767 passes and 32768 fails.
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

QDate ToQDate(calvora::TDateTime date) {
    int year = 0;
    int month = 0;
    int day = 0;
    // DecodeDate fills the three parts through its reference parameters, which start at 0.
    calvora::DecodeDate(date, year, month, day);
    return {year, month, day};
}

calvora::TDateTime FromQDate(const QDate& date) {
    // An invalid or null QDate becomes day 0 instead of being encoded.
    return date.isValid() ? calvora::EncodeDate(date.year(), date.month(), date.day()) : 0;
}
