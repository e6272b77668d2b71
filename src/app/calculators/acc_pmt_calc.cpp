/*
 * Describes the Accelerated Payment calculator window. It builds a window spec with the full set
 * of loan options and no solved-field markers, then hands the spec to the shared calculator
 * window. It binds the window to the context's latest accelerated-payment record.
 */
#include "app/calculators/calculator_windows.h"
#include "app/calculators/loan_window_parts.h"
#include "calculators/buf_accelerated_pmt.h"

using calvora::TbufAcceleratedPmt;

CalcWindowSpec AccPmtWindowSpec() {
    CalcWindowSpec desc;
    desc.title = QT_TRANSLATE_NOOP("CalcWindowTexts", "Accelerated Payment Calculator");
    desc.section = QStringLiteral("AccelPayment");
    desc.resetSize = QSize(406, 467);
    desc.minimumHeight = 450;
    desc.helpTopic = 32;
    ApplyFieldRows<TbufAcceleratedPmt>(desc);
    SetFullLoanOptions(desc);
    // With markers off, the window never shows a solved-field marker, whatever the buffer last
    // solved for.
    desc.markers = false;
    return desc;
}

// The spec is built twice, once for the window and once for the binding; both calls return equal
// specs.
TcalcAccPmt::TcalcAccPmt(QWidget* owner, const ToolWindowContext& context)
    : TCalcWindow(owner, context, AccPmtWindowSpec(),
                  MakeCalcBinding(
                      context, AccPmtWindowSpec(),
                      LoanRecordMapOf<TbufAcceleratedPmt>(context.latest.LastAccPmtCalculation))) {}
