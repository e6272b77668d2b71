/*
 * Keeps one runner per dialog in an array indexed by the enum's value, so every enumerator must
 * stay below kAppDialogCount.
 */
#include "app/shell/app_dialogs.h"

#include <cstddef>

void AppDialogRegistry::add(AppDialog dialog, AppDialogRunner runner) {
    m_runners[static_cast<std::size_t>(dialog)] = std::move(runner);
}

void AppDialogRegistry::remove(AppDialog dialog) {
    // An empty runner, so has() then gives false and run() returns false without showing anything.
    m_runners[static_cast<std::size_t>(dialog)] = nullptr;
}

bool AppDialogRegistry::has(AppDialog dialog) const {
    return static_cast<bool>(m_runners[static_cast<std::size_t>(dialog)]);
}

bool AppDialogRegistry::run(AppDialog dialog, QWidget* parent, AppContext& context) const {
    const AppDialogRunner& runner = m_runners[static_cast<std::size_t>(dialog)];
    return runner ? runner(parent, context) : false;
}
