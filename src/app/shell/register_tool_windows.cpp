#include "app/amortization/amort_window.h"
#include "app/calculators/calculator_windows.h"
#include "app/calculators/interest_calc.h"
#include "app/calculators/loan_calc.h"
#include "app/refinance/refinance_window.h"
#include "app/shell/tool_window.h"

namespace {

template <class Window>
void Register(ToolKind kind) {
    ToolWindowRegistry::add(kind, [](QWidget* owner) { return new Window(owner); });
}

} // namespace

// One line per tool window the program has. A kind left out keeps its launch button and
// menu item visible but disabled.
void RegisterToolWindows() {
    Register<TcalcInterest>(ToolKind::Interest);
    Register<TcalcAccPmt>(ToolKind::AccelPayment);
    Register<TcalcBallPmt>(ToolKind::BalloonPayment);
    Register<TcalcLoan>(ToolKind::Loan);
    Register<TcalcRemBal>(ToolKind::RemainingBalance);
    Register<TcalcAutomobileLoan>(ToolKind::AutomobileLoan);
    Register<TcalcMortgageLoan>(ToolKind::MortgageLoan);
    Register<TcalcAmortSimple>(ToolKind::Amortization);
    Register<TadvRefinance>(ToolKind::Refinance);
}
