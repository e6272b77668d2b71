#pragma once

#include "calculators/calc_buffer_services.h"

class TAppLanguage;
class TSkinEngine;

namespace calvora {
class TAppInfoXML;
class TMasks;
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
// it when its buffer goes.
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

// What every window of the running program shares: the settings store, the regional masks,
// the interface language, the skin engine (made by the program entry before any window and released
// after the last) and the latest calculation of each kind. Assigning a fresh context, as tests do
// between cases, also forgets the latest calculations.
struct AppContext {
    AppContext() = default;
    AppContext(calvora::TAppInfoXML* settings, const calvora::TMasks* masks, TSkinEngine* skins)
        : settings(settings)
        , masks(masks)
        , skins(skins) {}

    calvora::TAppInfoXML* settings = nullptr;
    const calvora::TMasks* masks = nullptr;
    TSkinEngine* skins = nullptr;
    // The interface language; without one the Language menu only stores the choice.
    TAppLanguage* language = nullptr;
    LatestCalculations latest;
};

// The objects in use (null members before start-up and in tests that set none).
AppContext& App();

// The settings store in use; a window made before the store exists is a programming error
// (std::logic_error).
calvora::TAppInfoXML& AppSettings();
