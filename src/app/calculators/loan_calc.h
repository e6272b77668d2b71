#pragma once

#include "app/calculators/calc_window.h"

class QWidget;

// The loan calculator window: amount of loan, total periods, annual rate and periodic
// payment, one of them left 0 and solved by the loan buffer, with the four loan lists and
// the interest for the term.
class TcalcLoan : public TCalcWindow {
    Q_OBJECT

public:
    // Uses the settings store and masks of its context.
    TcalcLoan(QWidget* owner, const ToolWindowContext& context);
};

// The loan window's fields, lists, sizes and help topics.
CalcWindowSpec LoanWindowSpec();
