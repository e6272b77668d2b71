// The automobile and mortgage windows: a price less a down payment, financed as a loan.
// They differ in which form of the down payment is typed and which is found, which their
// buffers' rows say.
#include "app/calculators/calculator_windows.h"
#include "app/calculators/loan_window_parts.h"
#include "calculators/buf_automobile_loan.h"
#include "calculators/buf_mortgage_loan.h"

namespace {

template <class Buf>
CalcWindowSpec PurchaseWindowSpec(const char* title, const QString& section, int helpTopic) {
    CalcWindowSpec desc;
    desc.title = title;
    desc.section = section;
    desc.helpTopic = helpTopic;
    desc.resetSize = QSize(406, 578);
    desc.minimumHeight = 500;
    ApplyFieldRows<Buf>(desc);
    SetFullLoanOptions(desc);
    desc.markers = false;
    return desc;
}

} // namespace

CalcWindowSpec AutomobileWindowSpec() {
    return PurchaseWindowSpec<calvora::TbufAutomobileLoan>(
        QT_TRANSLATE_NOOP("CalcWindowTexts", "Automobile Loan Calculator - Cash Down"),
        QStringLiteral("AutoMobile"), 5230);
}

CalcWindowSpec MortgageWindowSpec() {
    return PurchaseWindowSpec<calvora::TbufMortgageLoan>(
        QT_TRANSLATE_NOOP("CalcWindowTexts", "Mortgage Loan Calculator - Percent Down"),
        QStringLiteral("Mortgage"), 5250);
}

TcalcAutomobileLoan::TcalcAutomobileLoan(QWidget* owner, const ToolWindowContext& context)
    : TCalcWindow(owner, context, AutomobileWindowSpec(),
                  MakeCalcBinding(context, AutomobileWindowSpec(),
                                  LoanRecordMapOf<calvora::TbufAutomobileLoan>(
                                      context.latest.LastAutomobileCalculation))) {}

TcalcMortgageLoan::TcalcMortgageLoan(QWidget* owner, const ToolWindowContext& context)
    : TCalcWindow(owner, context, MortgageWindowSpec(),
                  MakeCalcBinding(context, MortgageWindowSpec(),
                                  LoanRecordMapOf<calvora::TbufMortgageLoan>(
                                      context.latest.LastMortgageCalculation))) {}
