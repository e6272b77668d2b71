#pragma once

#include "calculators/calc_buffer_fields.h"
#include "calculators/calc_buffer_lines.h"
#include "calculators/loan_codes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace calvora {

/// What a calculator field holds, and so how it is typed, shown and printed.
enum class TFieldKind {
    /// Money, two decimals.
    Money,
    /// A rate in percent.
    Rate,
    /// A whole number.
    Count,
    /// A list row.
    Choice,
    /// A day number shown by a date picker.
    Date,
    /// A text the buffer keeps (a weekday name).
    Text,
    /// Only a caption (the status bar's loan-date caption).
    Caption,
};

/// How the window takes a typed field beyond its kind.
struct TFieldEntry {
    /// The user may leave it 0 as the one value to solve.
    bool Unknown = false;
    bool AcceptNegatives = true;
    /// Integer digits; 0 takes the kind's (money 9, rate 2, count 5).
    int Digits = 0;
    /// A count is rounded half to even instead of truncated.
    bool RoundCount = false;
    /// The "Enter a '0' (zero) for one unknown value above." line follows the field.
    bool HelpTextAfter = false;
    /// A date picker's read-only weekday box ("StartDay").
    std::string_view DayBox;
};

/// What TFieldEntry says, as flags.
enum TEntryFlag : unsigned {
    efNone = 0,
    efUnknown = 1,
    efNoNegatives = 2,
    efHelpTextAfter = 4,
    efRoundCount = 8,
};

/// How the window takes a field: the flags, the integer digits (0: the kind's) and a date
/// picker's weekday box.
inline TFieldEntry Entry(unsigned flags, int digits = 0, std::string_view dayBox = {}) {
    TFieldEntry entry;
    entry.Unknown = (flags & efUnknown) != 0;
    entry.AcceptNegatives = (flags & efNoNegatives) == 0;
    entry.HelpTextAfter = (flags & efHelpTextAfter) != 0;
    entry.RoundCount = (flags & efRoundCount) != 0;
    entry.Digits = digits;
    entry.DayBox = dayBox;
    return entry;
}

/// One field of a calculator, described once: the control that shows it, where it
/// sits in the values record, its caption and that caption's place among the
/// record's labels, the settings key that keeps it among the last entered values,
/// whether it is a result, its clipboard and report line, the value whose solving
/// marks it, its help topic and how the window takes it. The window description,
/// the window's record binding, the buffer's captions, settings keys, clipboard
/// text and report are all made from a calculator's rows.
template <class Rec>
struct TFieldRow {
    using Member = typename TRecField<Rec>::Member;

    /// Control name ("oedPV"); empty when no control shows the field.
    std::string_view Control;
    TFieldKind Kind = TFieldKind::Money;
    /// Where the value sits; empty for a caption only.
    std::variant<std::monostate, Member> Value;
    /// Position of the caption among the values record's labels.
    int Label = -1;
    std::string_view Caption;
    /// Settings key among the last entered values; empty: not kept.
    std::string_view Key;
    bool Result = false;
    /// Clipboard and report patterns; an empty clipboard pattern prints no line.
    TLineFormat Format;
    /// Values printed after the caption; none: the field's own value (a rate
    /// followed by "%").
    std::function<std::vector<FormatArg>(const Rec&, const TCalcOutputStyle&)> Values;
    SolvedFor Solves = SolvedFor::None;
    int HelpTopic = 0;
    TFieldEntry Entry;

    bool HasValue() const { return Value.index() == 1; }
    const Member& Field() const { return std::get<Member>(Value); }
};

/// The clipboard and report patterns a kind prints with unless a row says otherwise.
inline TLineFormat DefaultLineFormat(TFieldKind kind) {
    switch (kind) {
    case TFieldKind::Money:
        return linefmt::Money;
    case TFieldKind::Rate:
        return linefmt::Rate;
    case TFieldKind::Count:
        return linefmt::Count;
    case TFieldKind::Choice:
        return linefmt::Choice;
    default:
        return {};
    }
}

/// A field row with the kind's line pattern.
template <class Rec, class T>
TFieldRow<Rec> FieldRow(std::string_view control, TFieldKind kind, T Rec::*member, int label,
                        std::string_view caption, std::string_view key, int helpTopic = 0,
                        SolvedFor solves = SolvedFor::None, TFieldEntry entry = {}) {
    TFieldRow<Rec> row;
    row.Control = control;
    row.Kind = kind;
    row.Value = typename TFieldRow<Rec>::Member(member);
    row.Label = label;
    row.Caption = caption;
    row.Key = key;
    row.Format = DefaultLineFormat(kind);
    row.HelpTopic = helpTopic;
    row.Solves = solves;
    row.Entry = entry;
    return row;
}

/// A result row: read-only in the window, kept under `key` when it has one.
template <class Rec, class T>
TFieldRow<Rec> ResultRow(std::string_view control, TFieldKind kind, T Rec::*member, int label,
                         std::string_view caption, std::string_view key = {}, int helpTopic = 0) {
    TFieldRow<Rec> row = FieldRow(control, kind, member, label, caption, key, helpTopic);
    row.Result = true;
    return row;
}

/// A row with another line pattern.
template <class Rec>
TFieldRow<Rec> PrintedAs(TFieldRow<Rec> row, TLineFormat format) {
    row.Format = format;
    return row;
}

/// A row that prints no line.
template <class Rec>
TFieldRow<Rec> NotPrinted(TFieldRow<Rec> row) {
    row.Format = {};
    return row;
}

/// A caption without a value (the status bar's loan-date caption).
template <class Rec>
TFieldRow<Rec> CaptionRow(int label, std::string_view caption) {
    TFieldRow<Rec> row;
    row.Kind = TFieldKind::Caption;
    row.Label = label;
    row.Caption = caption;
    return row;
}

/// The values record's captions, each at its row's label position.
template <class Rec>
std::vector<std::string> LabelsOf(const std::vector<TFieldRow<Rec>>& rows) {
    std::vector<std::string> labels;
    for (const TFieldRow<Rec>& row : rows) {
        if (row.Label < 0)
            continue;
        const auto at = static_cast<std::size_t>(row.Label);
        if (labels.size() <= at)
            labels.resize(at + 1);
        labels[at] = std::string(row.Caption);
    }
    return labels;
}

/// The values the buffer keeps, copies and stores, in row order.
template <class Rec>
std::vector<TRecField<Rec>> FieldsOf(const std::vector<TFieldRow<Rec>>& rows) {
    std::vector<TRecField<Rec>> fields;
    for (const TFieldRow<Rec>& row : rows) {
        if (row.HasValue())
            fields.push_back({row.Field(), row.Key, row.Result, row.Kind == TFieldKind::Date});
    }
    return fields;
}

/// The clipboard and report lines, in row order.
template <class Rec>
std::vector<TReportLine<Rec>> LinesOf(const std::vector<TFieldRow<Rec>>& rows) {
    std::vector<TReportLine<Rec>> lines;
    for (const TFieldRow<Rec>& row : rows) {
        if (row.Format.Clip.empty() || !row.HasValue())
            continue;
        TReportLine<Rec> line{row.Label, row.Format, row.Values};
        if (!line.Values) {
            const bool percent = row.Kind == TFieldKind::Rate;
            line.Values = [member = row.Field(), percent](const Rec& rec, const TCalcOutputStyle&) {
                std::vector<FormatArg> args;
                std::visit([&](auto m) { args.push_back(LineArg(rec.*m)); }, member);
                if (percent)
                    args.push_back(FormatArg("%"));
                return args;
            };
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

/// Where a calculator's rows disagree with one another: each label position
/// from 0 up is taken by exactly one row, no member, settings key, control or
/// solved value appears twice, a value's kind matches its member's type, a
/// printed row has a value, and a solved value marks a field the user may
/// leave 0. Empty when they agree.
template <class Rec>
std::vector<std::string> RowDisagreements(const std::vector<TFieldRow<Rec>>& rows) {
    std::vector<std::string> faults;
    std::vector<int> labels;
    std::set<std::string_view> keys;
    std::set<std::string_view> controls;
    std::set<SolvedFor> solved;
    std::vector<typename TFieldRow<Rec>::Member> members;
    for (const TFieldRow<Rec>& row : rows) {
        const std::string name =
            row.Control.empty() ? std::string(row.Caption) : std::string(row.Control);
        if (row.Label >= 0)
            labels.push_back(row.Label);
        else if (!row.Control.empty())
            faults.push_back(name + ": no caption");
        if (!row.Key.empty() && !keys.insert(row.Key).second)
            faults.push_back(name + ": settings key " + std::string(row.Key) + " twice");
        if (!row.Control.empty() && !controls.insert(row.Control).second)
            faults.push_back(name + ": control twice");
        if (row.Solves != SolvedFor::None) {
            if (!solved.insert(row.Solves).second)
                faults.push_back(name + ": solved value twice");
            if (!row.Entry.Unknown || row.Result)
                faults.push_back(name + ": marks a solved value but may not be left 0");
        }
        if (!row.HasValue()) {
            if (row.Kind != TFieldKind::Caption)
                faults.push_back(name + ": no member");
            continue;
        }
        if (std::find(members.begin(), members.end(), row.Field()) != members.end())
            faults.push_back(name + ": member twice");
        members.push_back(row.Field());
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(std::declval<Rec>().*member)>;
                bool fits = false;
                switch (row.Kind) {
                case TFieldKind::Money:
                case TFieldKind::Rate:
                    fits = std::is_floating_point_v<T>;
                    break;
                case TFieldKind::Count:
                    fits = std::is_integral_v<T>;
                    break;
                case TFieldKind::Choice:
                    fits = std::is_same_v<T, ChoiceField>;
                    break;
                case TFieldKind::Date:
                    fits = std::is_same_v<T, double>;
                    break;
                case TFieldKind::Text:
                    fits = std::is_same_v<T, std::string>;
                    break;
                case TFieldKind::Caption:
                    break;
                }
                if (!fits)
                    faults.push_back(name + ": member type does not fit its kind");
            },
            row.Field());
    }
    std::sort(labels.begin(), labels.end());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] != static_cast<int>(i)) {
            faults.push_back("label positions are not 0.." + std::to_string(labels.size() - 1) +
                             " once each");
            break;
        }
    }
    return faults;
}

/// Fills a shape's captions, kept values and lines from its rows.
template <class Shape, class Rec>
void TakeRows(Shape& shape, std::vector<TFieldRow<Rec>> rows) {
    shape.Labels = LabelsOf(rows);
    shape.Fields = FieldsOf(rows);
    shape.Lines = LinesOf(rows);
    shape.Rows = std::move(rows);
}

} // namespace calvora
