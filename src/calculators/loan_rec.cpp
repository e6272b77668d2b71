#include "calculators/loan_rec.h"

#include "calculators/account_info.h"

namespace calvora {

TLoanRec TLoanRec::Trimmed() const {
    TLoanRec cut = *this;
    cut.Collateral = CutToWidth(Collateral, CollateralWidth);
    cut.BlockNo = CutToWidth(BlockNo, BlockNoWidth);
    cut.LotNo = CutToWidth(LotNo, LotNoWidth);
    cut.PropertyAddress = CutToWidth(PropertyAddress, AddressWidth);
    cut.City = CutToWidth(City, AddressWidth);
    cut.State = CutToWidth(State, StateWidth);
    cut.Zip = CutToWidth(Zip, ZipWidth);
    cut.OtherCollateral = CutToWidth(OtherCollateral, OtherCollateralWidth);
    return cut;
}

} // namespace calvora
