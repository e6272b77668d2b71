/*
 * Sets the Options page's default-rate caption and help topic and its choice lists: three always,
 * and a fourth for the amortizing method when one is asked for.
 */
#include "app/calculators/loan_window_parts.h"

void SetLoanOptions(CalcWindowSpec& desc, int rateLabel, int periodLabel, int compoundingLabel,
                    int methodLabel, int amortLabel, int rateHelpTopic) {
    desc.defaultRateLabel = rateLabel;
    desc.defaultRateHelpTopic = rateHelpTopic;
    desc.optionChoices = {
        {QStringLiteral("cbxDefaultPYR"), periodLabel, 16},
        {QStringLiteral("cbxDefaultCmpPYR"), compoundingLabel, 13},
        {QStringLiteral("cbxDefaultPmtMthd"), methodLabel, 25},
    };
    // A negative label, such as the default -1, leaves the amortizing list out; the list order
    // matches the fields that MapLoanOptionChoices maps.
    if (amortLabel >= 0)
        desc.optionChoices.push_back({QStringLiteral("cbxDefaultAmortMthd"), amortLabel, 12});
}

void SetFullLoanOptions(CalcWindowSpec& desc) {
    // Captions of the loan options record: 0 amortizing method, 1 payment method,
    // 2 compounding, 3 payment period, 4 rate.
    SetLoanOptions(desc, 4, 3, 2, 1, 0);
}
