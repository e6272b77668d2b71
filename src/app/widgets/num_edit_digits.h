#pragma once

#include <QString>

// The value of the numeric edit split into sign, integer digits and decimal digits, so that
// keystrokes can work on the digits the way a desk calculator does. The conversions do not
// depend on the process locale.
struct TEzDigits {
    bool Negative = false; // the value is below zero, even when its digits round to zero
    QString Integer;       // at least one digit when made by SplitDigits
    QString Decimals;      // exactly the format's decimals
};

namespace numedit {

/// |value| rounded half away from zero to `decimals` places ("1234.5", 2 -> "1234", "50").
/// An infinite or undefined value gives the digits of zero.
TEzDigits SplitDigits(long double value, int decimals);

/// The value of the digits; an empty integer part reads as 0.
long double JoinDigits(const TEzDigits& digits);

} // namespace numedit
