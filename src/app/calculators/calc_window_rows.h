#pragma once

// A calculator window's Calculator page and record binding, both made from the rows of its
// buffer kind, so that a control, its caption and the record member behind it cannot fall
// out of step.
#include "app/calculators/calc_window.h"
#include "app/calculators/calc_window_binding.h"
#include "calculators/calc_field_rows.h"

#include <cstdint>
#include <type_traits>
#include <variant>

namespace calcrows {

inline QString Name(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline CalcFormat FormatOf(calvora::TFieldKind kind) {
    switch (kind) {
    case calvora::TFieldKind::Rate:
        return CalcFormat::Rate;
    case calvora::TFieldKind::Count:
        return CalcFormat::Count;
    default:
        return CalcFormat::Money;
    }
}

inline int DefaultDigits(calvora::TFieldKind kind) {
    switch (kind) {
    case calvora::TFieldKind::Rate:
        return 2;
    case calvora::TFieldKind::Count:
        return 5;
    default:
        return 9;
    }
}

// The numeric field a row describes; `count16` when its member is a 16-bit count.
template <class Rec>
CalcFieldSpec FieldOf(const calvora::TFieldRow<Rec>& row) {
    CalcFieldSpec field;
    field.name = Name(row.Control);
    field.label = row.Label;
    field.format = FormatOf(row.Kind);
    field.role = row.Result          ? CalcRole::Result
                 : row.Entry.Unknown ? CalcRole::Unknown
                                     : CalcRole::Input;
    field.helpTopic = row.HelpTopic;
    field.marker = row.Solves;
    field.digits = row.Entry.Digits > 0 ? row.Entry.Digits : DefaultDigits(row.Kind);
    field.acceptNegatives = row.Entry.AcceptNegatives;
    field.count16 = std::holds_alternative<std::int16_t Rec::*>(row.Field());
    field.roundCount = row.Entry.RoundCount;
    field.helpTextAfter = row.Entry.HelpTextAfter;
    return field;
}

// A record member as the binding's numeric member.
template <class Rec>
TCalcNumberMember<Rec> NumberMember(const typename calvora::TFieldRow<Rec>::Member& member) {
    return std::visit(
        [](auto m) -> TCalcNumberMember<Rec> {
            using T = std::remove_cvref_t<decltype(std::declval<Rec>().*m)>;
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
                return m;
            else
                return static_cast<double Rec::*>(nullptr);
        },
        member);
}

} // namespace calcrows

// Fills the Calculator page of `desc` (numeric fields, date pickers, lists and the status
// caption) from the rows of buffer kind Buf, in row order, and returns where those controls
// sit in the values record, in the same order.
template <class Buf>
TCalcRecordMap<Buf> ApplyFieldRows(CalcWindowSpec& desc) {
    using Rec = typename Buf::TransferRec;
    TCalcRecordMap<Buf> map;
    desc.fields.clear();
    desc.dates.clear();
    desc.choices.clear();
    desc.statusLabel = -1;
    for (const calvora::TFieldRow<Rec>& row : Buf::BufferShape().Rows) {
        if (row.Kind == calvora::TFieldKind::Caption) {
            desc.statusLabel = row.Label;
            continue;
        }
        if (row.Control.empty())
            continue;
        switch (row.Kind) {
        case calvora::TFieldKind::Choice:
            desc.choices.push_back({calcrows::Name(row.Control), row.Label, row.HelpTopic});
            map.choices.push_back(std::get<calvora::ChoiceField Rec::*>(row.Field()));
            break;
        case calvora::TFieldKind::Date:
            desc.dates.push_back({calcrows::Name(row.Control), calcrows::Name(row.Entry.DayBox),
                                  row.Label, row.HelpTopic});
            map.dates.push_back(std::get<double Rec::*>(row.Field()));
            break;
        default:
            desc.fields.push_back(calcrows::FieldOf(row));
            map.numbers.push_back(calcrows::NumberMember<Rec>(row.Field()));
            break;
        }
    }
    return map;
}
