/*
 * Describes the loan calculator window and builds it on the loan buffer. The constructor calls
 * LoanWindowSpec twice, once for the window and once for the binding, which takes the section name
 * from it. The record map points at the latest loan calculation in the context.
 */
#include "app/calculators/loan_calc.h"

#include "app/calculators/loan_window_parts.h"
#include "calculators/buf_loan.h"

using calvora::TbufLoan;

CalcWindowSpec LoanWindowSpec() {
    CalcWindowSpec desc;
    desc.title = QT_TRANSLATE_NOOP("CalcWindowTexts", "Loan Calculator");
    desc.section = QStringLiteral("LoanCalc");
    desc.resetSize = QSize(406, 467);
    desc.minimumHeight = 450;
    desc.helpTopic = 8;
    ApplyFieldRows<TbufLoan>(desc);
    SetFullLoanOptions(desc);
    desc.markers = true;
    return desc;
}

TcalcLoan::TcalcLoan(QWidget* owner, const ToolWindowContext& context)
    : TCalcWindow(owner, context, LoanWindowSpec(),
                  MakeCalcBinding(context, LoanWindowSpec(),
                                  LoanRecordMapOf<TbufLoan>(context.latest.LastLoanCalculation))) {}
