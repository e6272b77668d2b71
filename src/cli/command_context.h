#pragma once

#include "finance/clock.h"

namespace calvora::cli {

/// What a command takes from the program that runs it.
struct CommandContext {
    /// Today's date; the dates a command defaults count from it.
    TClock Today = SystemToday;
};

} // namespace calvora::cli
