/*
 * Describes the remaining balance calculator window and builds it on the remaining-balance buffer,
 * using its field rows, the full loan options page and the latest remaining-balance calculation
 * from the context. The constructor calls RemBalWindowSpec twice, once for the window and once for
 * the binding, which takes its section name from it.
 */
#include "app/calculators/calculator_windows.h"
#include "app/calculators/loan_window_parts.h"
#include "calculators/buf_remaining_balance.h"

using calvora::TbufRemainingBalance;

CalcWindowSpec RemBalWindowSpec() {
    CalcWindowSpec desc;
    desc.title = QT_TRANSLATE_NOOP("CalcWindowTexts", "Remaining Balance Calculator");
    desc.section = QStringLiteral("RemainBalCalc");
    desc.resetSize = QSize(406, 467);
    desc.minimumHeight = 450;
    desc.helpTopic = 91;
    // Its rows have no loan-date caption: this window's status bar stays empty.
    ApplyFieldRows<TbufRemainingBalance>(desc);
    SetFullLoanOptions(desc);
    desc.markers = false;
    return desc;
}

TcalcRemBal::TcalcRemBal(QWidget* owner, const ToolWindowContext& context)
    : TCalcWindow(owner, context, RemBalWindowSpec(),
                  MakeCalcBinding(context, RemBalWindowSpec(),
                                  LoanRecordMapOf<TbufRemainingBalance>(
                                      context.latest.LastRemBalCalculation))) {}
