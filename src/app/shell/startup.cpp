/*
 * Turns the command line and the settings store into a started run. FirstArgument reads only the
 * first argument, and from it IsFromInstall and PendingFileOf decide whether a window is shown and
 * which file opens first. OpenSettings builds the settings store and loads the shared borrower.
 * TfrmMain then checks the screen against the run counter and creates the main window. RunCalvora
 * drives the event loop, writes the run counter once the window is gone, and turns a failed save
 * in the installer's run into exit code 1.
 */
#include "app/shell/startup.h"

#include "app/shell/app_context.h"
#include "app/shell/main_window.h"
#include "app/shell/single_instance.h"
#include "app/shell/user_prompts.h"
#include "calculators/buf_account_info.h"
#include "persistence/app_info_xml.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr int kMinimumWidth = 800;
constexpr int kWarningRuns = 5;

} // namespace

StartupArgument FirstArgument(const QStringList& arguments) {
    if (arguments.isEmpty())
        return {};
    // The upper-cased copy serves only to compare against switches; `given` keeps the original
    // case for file lookups.
    return {arguments.first(), arguments.first().toUpper()};
}

bool IsFromInstall(const StartupArgument& argument) {
    return argument.upper == QLatin1String("/FROMINSTALL");
}

QString PendingFileOf(const StartupArgument& argument) {
    // File names are case-sensitive here, so the file is looked up as it was given.
    if (argument.given.isEmpty() || IsFromInstall(argument) || !QFileInfo(argument.given).isFile())
        return {};
    return argument.given;
}

StartupPrompts::StartupPrompts(const QStringList& arguments, std::ostream& console,
                               UserPrompts& interactive)
    : m_console(console)
    , m_prompts(IsFromInstall(FirstArgument(arguments)) ? m_console : interactive) {}

std::unique_ptr<calvora::TAppInfoXML> OpenSettings(calvora::TAppInfoEnvironment environment,
                                                   UserPrompts& prompts,
                                                   calvora::TAccountInfo& account) {
    auto settings = std::make_unique<calvora::TAppInfoXML>(std::move(environment));
    // An empty problem text means the file loaded. Otherwise the run goes on with what the store
    // holds, and the problem is only shown.
    if (!settings->LoadProblem().empty())
        prompts.warn(nullptr, QString::fromStdString(settings->LoadProblem()));
    // The borrower last entered in the details dialog heads the printed schedules.
    calvora::LoadSharedAccount(settings->Fields(), account);
    return settings;
}

bool NeedsResolutionWarning(int screenWidth, int runTimes) {
    // Width 640 after 4 earlier runs warns; width 640 after 5 runs, or width 800 at any count,
    // does not.
    return screenWidth < kMinimumWidth && runTimes < kWarningRuns;
}

QString ResolutionWarningText() {
    return QCoreApplication::translate("Startup",
                                       "Your monitor is not set to a high enough resolution.\r\n"
                                       "Please increase resolution for best results.\r\n"
                                       "The minimum resolution should be 800 x 600\r\n"
                                       "This message will not display after 5 times.");
}

void BringForward(TfrmCalvoraMain& main, const QString& path) {
    if (main.isMinimized())
        main.showNormal();
    main.raise();
    main.activateWindow();
    // An empty path only brings the window forward.
    if (!path.isEmpty())
        main.openDataFile(path);
}

TfrmMain::TfrmMain(const QStringList& arguments, AppContext& context, QSize screen) {
    const StartupArgument argument = FirstArgument(arguments);
    m_fromInstall = IsFromInstall(argument);
    // Read before the main window exists. The counter is raised only at exit, so this run sees the
    // count of earlier runs.
    const int runTimes =
        context.settingsStore().ReadInteger(calvora::kRootElement, calvora::kKeyRunTimes, 0, true);
    if (NeedsResolutionWarning(screen.width(), runTimes))
        context.userPrompts().inform(nullptr, ResolutionWarningText());
    m_main = std::make_unique<TfrmCalvoraMain>(context, screen);
    // With "/FROMINSTALL", PendingFileOf gives empty, so the window that is never shown is handed
    // no file.
    m_main->setPendingDataFile(PendingFileOf(argument));
}

TfrmMain::~TfrmMain() = default;

bool TfrmMain::activate() {
    if (m_fromInstall)
        return false;
    m_main->show();
    return true;
}

int RunCalvora(const QStringList& arguments, AppContext& context, QSize screen,
               SingleInstance* instance) {
    calvora::TAppInfoXML& settings = context.settingsStore();
    int code = 0;
    bool fromInstall = false;
    {
        TfrmMain startup(arguments, context, screen);
        fromInstall = startup.fromInstall();
        if (instance != nullptr) {
            TfrmCalvoraMain* main = &startup.mainWindow();
            // The main window is the connection's context object, so the lambda is disconnected
            // when that window is destroyed at the end of the block.
            QObject::connect(instance, &SingleInstance::activationRequested, main,
                             [main](const QString& path) { BringForward(*main, path); });
        }
        if (startup.activate())
            code = QApplication::exec();
    }
    // Written whether or not a window was shown, so the installer's run also tries to leave a
    // settings file.
    settings.WriteRunTimesAtExit();
    // The installer's run is there to leave a settings file: without one it failed.
    if (fromInstall && !settings.SaveProblem().empty()) {
        context.userPrompts().fail(nullptr, QString::fromStdString(settings.SaveProblem()));
        return 1;
    }
    return code;
}
