#pragma once

// Parts of the calculator windows built round a loan: the four loan lists of the Calculator
// page, the local defaults of the Options page and where both sit in the buffers' records.
#include "app/calculators/calc_window.h"
#include "app/calculators/calc_window_binding.h"
#include "app/calculators/calc_window_rows.h"
#include "app/shell/app_context.h"
#include "app/shell/latest_calculations.h"

#include <memory>
#include <vector>

// The Options page's local defaults: the rate, then payment period, compounding, payment
// method and, with an amortizing label, amortizing method, captioned by the options record's
// labels given.
void SetLoanOptions(CalcWindowSpec& desc, int rateLabel, int periodLabel, int compoundingLabel,
                    int methodLabel, int amortLabel = -1, int rateHelpTopic = 81);

// The options page of the loan, accelerated payment, remaining balance, automobile and
// mortgage windows (the loan options record and its captions).
void SetFullLoanOptions(CalcWindowSpec& desc);

// The records' local default lists in the order of SetLoanOptions; the amortizing method
// where the record has one.
template <class Buf>
void MapLoanOptionChoices(TCalcRecordMap<Buf>& map) {
    using Opt = typename Buf::OptionsRec;
    map.optionChoices = {&Opt::DefaultPaymentPeriod, &Opt::DefaultCompounding,
                         &Opt::DefaultPaymentMethod};
    if constexpr (requires { &Opt::DefaultAmortMethod; })
        map.optionChoices.push_back(&Opt::DefaultAmortMethod);
}

// Where the Calculator page's controls sit in the values record (from the buffer kind's
// rows), the loan lists' local defaults and the kind's latest-calculation reference.
template <class Buf>
TCalcRecordMap<Buf>
LoanRecordMapOf(calvora::TLatestCalculation<typename Buf::TransferRec>& latest) {
    CalcWindowSpec page;
    TCalcRecordMap<Buf> map = ApplyFieldRows<Buf>(page);
    MapLoanOptionChoices(map);
    map.latest = &latest;
    return map;
}

// The binding of a window of buffer kind Buf on the settings store of its context.
template <class Buf>
std::unique_ptr<TCalcBufferBinding<Buf>> MakeCalcBinding(const ToolWindowContext& context,
                                                         const CalcWindowSpec& desc,
                                                         TCalcRecordMap<Buf> map) {
    return std::make_unique<TCalcBufferBinding<Buf>>(context.app.settingsStore(),
                                                     desc.section.toStdString(), std::move(map),
                                                     context.app.todayClock());
}
