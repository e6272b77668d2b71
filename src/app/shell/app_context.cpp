/*
 * Turns each context pointer into a reference: a given object wins, otherwise a default shared by
 * the whole run. The settings store alone has no default.
 */
#include "app/shell/app_context.h"

#include "app/calculators/calc_window_output.h"
#include "app/shell/user_prompts.h"
#include "finance/clock.h"

#include <stdexcept>

calvora::TAppInfoXML& AppContext::settingsStore() const {
    if (settings == nullptr)
        throw std::logic_error("a window was opened before the settings store");
    return *settings;
}

UserPrompts& AppContext::userPrompts() const {
    // Made on first use and shared by every context that has no prompts of its own.
    static UserPrompts boxes;
    return prompts != nullptr ? *prompts : boxes;
}

CalcWindowOutput& AppContext::windowOutput() const {
    static CalcWindowOutput standard;
    return output != nullptr ? *output : standard;
}

calvora::TDateTime AppContext::today() const {
    return clock ? clock() : calvora::SystemToday();
}
