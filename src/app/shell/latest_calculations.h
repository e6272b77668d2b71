#pragma once

#include "calculators/calc_buffer_services.h"

namespace calvora {
struct TcalcLoanTransferRec;
struct TcalcInterestTransferClass;
struct TcalcAccPmtTransferRec;
struct TcalcBallPmtTransferRec;
struct TcalcRemBalTransferRec;
struct TPurchaseLoanTransfer;
struct TcalcAmortSimpleTransferRec;
struct TAdvRefinTransferClass;
} // namespace calvora

// The values of the window of each kind that calculated last; a newly opened window of that
// kind starts from them. Each window sets its kind's entry after a calculation and releases
// it when its buffer goes. The main window's table of open windows owns one set.
struct LatestCalculations {
    calvora::TLatestCalculation<calvora::TcalcLoanTransferRec> LastLoanCalculation;
    calvora::TLatestCalculation<calvora::TcalcInterestTransferClass> LastInterestCalculation;
    calvora::TLatestCalculation<calvora::TcalcAccPmtTransferRec> LastAccPmtCalculation;
    calvora::TLatestCalculation<calvora::TcalcBallPmtTransferRec> LastBallPmtCalculation;
    calvora::TLatestCalculation<calvora::TcalcRemBalTransferRec> LastRemBalCalculation;
    calvora::TLatestCalculation<calvora::TPurchaseLoanTransfer> LastAutomobileCalculation;
    calvora::TLatestCalculation<calvora::TPurchaseLoanTransfer> LastMortgageCalculation;
    calvora::TLatestCalculation<calvora::TcalcAmortSimpleTransferRec> LastAmortCalculation;
    calvora::TLatestCalculation<calvora::TAdvRefinTransferClass> LastRefinanceCalculation;
};
