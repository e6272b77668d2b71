#pragma once

#include "finance/financial_types.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace calvora {

/// One loan as a data file stores it: its terms, copied from the amortization
/// tool before a save, and what secures it (collateral and property), edited by
/// the details dialog. Names follow the data file's elements.
struct TLoanRec {
    std::string LoanNo;
    Extended fltPV = 0;
    std::int16_t iNumPmts = 0;
    float sRate = 0; // percent
    Extended fltPmt = 0;
    TDateTime dOrgDate = 0;
    TDateTime dFirstPmtDate = 0;
    std::uint8_t PYR = 0;    // payment Frequency code
    std::uint8_t CmpPYR = 0; // compounding Frequency code
    float sPoints = 0;       // percent
    std::uint8_t AmortMthd = 0;
    std::uint8_t PmtMthd = 0;
    std::uint8_t AccelMthd = 0;
    std::uint8_t PointsPaidMthd = 0;
    std::uint8_t TwiceMonthlyMthd = 0;
    std::uint8_t AdjustWeekendMthd = 0;
    std::uint8_t AdjustLastMthd = 0;
    bool USRule = false;
    std::uint8_t LastDayMonth = 0;
    std::uint8_t LongInterestPmtMthd = 0;
    std::uint8_t OddDaysCalc = 0; // not stored in data files
    std::uint8_t ShortInterestPmtMthd = 0;
    std::uint8_t ShortPeriodCalc = 0; // not stored in data files
    Extended fltTotalPmts = 0;
    Extended fltLongOddPeriodInt = 0;
    std::int32_t iOddDays = 0;
    std::int32_t iIntOnlyPeriods = 0;
    std::int32_t iBalloonPeriod = 0;
    Extended fltOneTimeFees = 0;
    Extended fltPointsInMoney = 0;
    std::int32_t iTotalDaysToFirstPmt = 0;
    std::int32_t iUnitPeriodsToFirstPmt = 0;
    double fltFracPeriodsToFirstPmt = 0;
    std::int32_t iTotalDays = 0;
    std::int32_t iPYR = 0;
    bool ForcePmtCalc = true;
    bool RecalcPmtAfterZero = true;
    bool OptimizePmts = false;
    std::string Collateral;
    std::string BlockNo;
    std::string LotNo;
    std::string PropertyAddress;
    std::string City;
    std::string State;
    std::string Zip;
    std::string Country;
    std::string OtherCollateral;
    double BalloonPmt = 0;
    std::int32_t CashFlowCount = 0;
    std::uint8_t DaysInYear = 0; // year-length list position

    bool operator==(const TLoanRec&) const = default;

    static constexpr std::size_t CollateralWidth = 25;
    static constexpr std::size_t BlockNoWidth = 8;
    static constexpr std::size_t LotNoWidth = 8;
    static constexpr std::size_t AddressWidth = 40; // property address and city
    static constexpr std::size_t StateWidth = 2;
    static constexpr std::size_t ZipWidth = 10;
    static constexpr std::size_t OtherCollateralWidth = 50;

    /// A copy with the collateral and property fields cut to their widths.
    TLoanRec Trimmed() const;
};

} // namespace calvora
