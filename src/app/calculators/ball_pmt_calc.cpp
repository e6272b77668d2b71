/*
 * Describes the Balloon Payment calculator window. The spec passes the options record's own label
 * indices, because that record has no amortizing-method entry. Solved-field markers are on, and
 * the print hint is added. The window is bound to the context's latest balloon-payment record.
 */
#include "app/calculators/calc_window_texts.h"
#include "app/calculators/calculator_windows.h"
#include "app/calculators/loan_window_parts.h"
#include "calculators/buf_balloon_pmt.h"

namespace {

using calvora::TbufBalloonPmt;

// Labels of its options record, which has no amortizing method.
enum BallPmtOptionLabel { oPmtMthd, oCmpPYR, oPYR, oRate };

} // namespace

CalcWindowSpec BallPmtWindowSpec() {
    CalcWindowSpec desc;
    desc.title = QT_TRANSLATE_NOOP("CalcWindowTexts", "Balloon Payment Calculator");
    desc.section = QStringLiteral("BalloonPayment");
    desc.resetSize = QSize(406, 467);
    desc.minimumHeight = 450;
    desc.helpTopic = 92;
    ApplyFieldRows<TbufBalloonPmt>(desc);
    // The enum values go in as the option labels' positions in the options record.
    SetLoanOptions(desc, oRate, oPYR, oCmpPYR, oPmtMthd, -1, 271);
    // With markers on, the field whose marker equals the buffer's last solved value gets the
    // marker beside it.
    desc.markers = true;
    desc.printHint = calctext::kPrintHint;
    return desc;
}

TcalcBallPmt::TcalcBallPmt(QWidget* owner, const ToolWindowContext& context)
    : TCalcWindow(
          owner, context, BallPmtWindowSpec(),
          MakeCalcBinding(context, BallPmtWindowSpec(),
                          LoanRecordMapOf<TbufBalloonPmt>(context.latest.LastBallPmtCalculation))) {
}
