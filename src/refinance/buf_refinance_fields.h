#pragma once

#include "calculators/calc_buffer_fields.h"
#include "refinance/buf_refinance_records.h"

#include <vector>

namespace calvora {

/// The refinance values with their settings keys among the last entered
/// values, in key order; what SetTransfer, GetTransfer and CopyValues copy.
const std::vector<TRecField<TAdvRefinTransferClass>>& RefinanceFields();

} // namespace calvora
