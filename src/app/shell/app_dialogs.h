#pragma once

#include <array>
#include <functional>

class QWidget;
struct AppContext;

// Modal dialogs the main window's menus open that live in their own windows' files.
// Each registers a runner at start; a menu item whose dialog is not registered is disabled.
enum class AppDialog {
    GlobalOptions,
    AssumedStartDate,
    ResetOptions,
    Tips,
    About,
};
inline constexpr int kAppDialogCount = 5;

// Shows the dialog modally over `parent`; true when it closed with OK.
using AppDialogRunner = std::function<bool(QWidget* parent, AppContext& context)>;

// The runner of each dialog of a run (part of its context).
class AppDialogRegistry {
public:
    void add(AppDialog dialog, AppDialogRunner runner);
    void remove(AppDialog dialog);
    bool has(AppDialog dialog) const;
    // Runs the dialog; false when none is registered.
    bool run(AppDialog dialog, QWidget* parent, AppContext& context) const;

private:
    std::array<AppDialogRunner, kAppDialogCount> m_runners;
};

// Registers the global options, assumed start date, reset, tips and About dialogs
// (app/dialogs/); called with the tool windows' registration.
void RegisterAppDialogs(AppDialogRegistry& dialogs);
