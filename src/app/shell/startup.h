#pragma once

#include "app/shell/user_prompts.h"

#include <iosfwd>
#include <memory>

#include <QSize>
#include <QString>
#include <QStringList>

class SingleInstance;
class TfrmCalvoraMain;
struct AppContext;

namespace calvora {
class TAppInfoXML;
struct TAccountInfo;
struct TAppInfoEnvironment;
} // namespace calvora

// The one command-line argument the program reads (the first), as given and upper-cased.
struct StartupArgument {
    QString given;
    QString upper;
};

// `arguments` without the program name; empty texts when there is none.
StartupArgument FirstArgument(const QStringList& arguments);
// "/FROMINSTALL" in any mix of case: create the settings and end without a window.
bool IsFromInstall(const StartupArgument& argument);
// The data file to open at the first activation: the argument when it names an existing
// file (and is not "/FROMINSTALL"); empty otherwise.
QString PendingFileOf(const StartupArgument& argument);
// The resolution message is due on a screen narrower than 800 pixels during the first five
// runs.
bool NeedsResolutionWarning(int screenWidth, int runTimes);
QString ResolutionWarningText();

// The prompts of a run: with "/FROMINSTALL" every message goes to `console`, since no one
// is there to close a message box; otherwise `interactive`.
class StartupPrompts {
public:
    StartupPrompts(const QStringList& arguments, std::ostream& console, UserPrompts& interactive);
    StartupPrompts(const StartupPrompts&) = delete;
    StartupPrompts& operator=(const StartupPrompts&) = delete;

    UserPrompts& prompts() const { return m_prompts; }

private:
    ConsolePrompts m_console;
    UserPrompts& m_prompts;
};

// The settings store of a run. A file that cannot be read is kept aside, the defaults are
// used and `prompts` say so; a folder that cannot be used at all raises. The stored
// borrower is loaded into `account`, the borrower the run's schedules share.
std::unique_ptr<calvora::TAppInfoXML> OpenSettings(calvora::TAppInfoEnvironment environment,
                                                   UserPrompts& prompts,
                                                   calvora::TAccountInfo& account);

// The start-up of a run: it checks the screen, creates the main window, hands it the file
// named on the command line and shows it; with "/FROMINSTALL" the window is created but
// never shown.
class TfrmMain {
public:
    // The context must hold the settings store and the skin engine.
    TfrmMain(const QStringList& arguments, AppContext& context, QSize screen);
    ~TfrmMain();

    bool fromInstall() const { return m_fromInstall; }
    TfrmCalvoraMain& mainWindow() const { return *m_main; }
    // Shows the main window unless started from the installer; true when it was shown.
    bool activate();

private:
    bool m_fromInstall = false;
    std::unique_ptr<TfrmCalvoraMain> m_main;
};

// A later start's request: the main window comes forward and opens `path` (when not empty)
// in its tool.
void BringForward(TfrmCalvoraMain& main, const QString& path);

// A whole run after the settings exist: start-up, the event loop while the main window is
// open, then the run counter raised. Returns the exit code. Files a later start hands to
// `instance` (when given) open in the main window, which comes forward.
int RunCalvora(const QStringList& arguments, AppContext& context, QSize screen,
               SingleInstance* instance = nullptr);
