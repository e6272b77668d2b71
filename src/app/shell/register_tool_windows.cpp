#include "app/amortization/amort_window.h"
#include "app/calculators/calculator_windows.h"
#include "app/calculators/interest_calc.h"
#include "app/calculators/loan_calc.h"
#include "app/refinance/refinance_window.h"
#include "app/shell/tool_window.h"

namespace {

template <class Window>
void Register(ToolWindowRegistry& windows, ToolKind kind) {
    windows.add(kind, [](QWidget* owner, const ToolWindowContext& context) {
        return new Window(owner, context);
    });
}

} // namespace

// One line per tool window the program has. A kind left out keeps its launch button and
// menu item visible but disabled.
void RegisterToolWindows(ToolWindowRegistry& windows) {
    Register<TcalcInterest>(windows, ToolKind::Interest);
    Register<TcalcAccPmt>(windows, ToolKind::AccelPayment);
    Register<TcalcBallPmt>(windows, ToolKind::BalloonPayment);
    Register<TcalcLoan>(windows, ToolKind::Loan);
    Register<TcalcRemBal>(windows, ToolKind::RemainingBalance);
    Register<TcalcAutomobileLoan>(windows, ToolKind::AutomobileLoan);
    Register<TcalcMortgageLoan>(windows, ToolKind::MortgageLoan);
    Register<TcalcAmortSimple>(windows, ToolKind::Amortization);
    Register<TadvRefinance>(windows, ToolKind::Refinance);
}
