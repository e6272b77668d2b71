#pragma once

// String-table texts of the numeric edit: why a keystroke or a paste was refused.
namespace numedittext {

inline constexpr const char* kNotANumber = "Only a number can be pasted here.";
inline constexpr const char* kNoNegatives = "This field takes no negative numbers.";
inline constexpr const char* kTooManyDigits = "The number has more digits than this field holds.";
inline constexpr const char* kTooManyDecimals =
    "The number has more decimals than this field takes.";
inline constexpr const char* kFieldFull = "The field is full.";
inline constexpr const char* kNotAccepted =
    "Only digits, the decimal key and \"-\" are taken here.";

} // namespace numedittext
