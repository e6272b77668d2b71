// The desktop program's entry: the settings, masks, skin engine, prompts and help router of
// the run, gathered in the context every window is given, then the run.
#include "app/shell/app_context.h"
#include "app/shell/app_dialogs.h"
#include "app/shell/app_language.h"
#include "app/shell/help_router.h"
#include "app/shell/single_instance.h"
#include "app/shell/skin_engine.h"
#include "app/shell/startup.h"
#include "app/shell/system_color_scheme.h"
#include "app/shell/tool_window.h"
#include "app/shell/user_prompts.h"
#include "app/widgets/ui_text.h"
#include "persistence/app_folder.h"
#include "persistence/app_info_fields.h"
#include "persistence/app_info_xml.h"
#include "persistence/masks_unit.h"
#include "persistence/regional_settings.h"
#include "persistence/system_owner.h"

#include <iostream>
#include <memory>

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvora"));
    QApplication::setOrganizationName(QStringLiteral("Brindlemoor"));
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.brindlemoor.Calvora"));
    QApplication::setApplicationVersion(QString::fromLatin1(
        calvora::kProgramVersion.data(), static_cast<qsizetype>(calvora::kProgramVersion.size())));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The interface speaks the user's language (LANGUAGE, then the locale) when it has a
    // catalogue for it, and English otherwise.
    TAppLanguage language;
    language.apply(TAppLanguage::pick(QLocale::system().uiLanguages()));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    UserPrompts messageBoxes;
    const StartupPrompts prompts(arguments, std::cerr, messageBoxes);

    calvora::TPosixRegionalSettings regional;
    calvora::TPasswdSystemOwner owner;
    calvora::TAppInfoEnvironment environment;
    environment.AppFolder =
        calvora::ApplicationFolder(QCoreApplication::applicationDirPath().toStdString());
    environment.Regional = regional.Current();
    environment.Owner = &owner;

    // A start while the program runs on the same settings hands its file over and ends here,
    // before it reads or writes the settings file. The installer's run stays on its own.
    SingleInstance instance(
        SingleInstance::serverNameFor(QString::fromStdString(environment.AppFolder.string())));
    const StartupArgument first = FirstArgument(arguments);
    if (!IsFromInstall(first) && instance.start(first.given) == SingleInstance::Role::Second)
        return 0;

    AppContext context;
    std::unique_ptr<calvora::TAppInfoXML> settings;
    try {
        settings = OpenSettings(environment, prompts.prompts(), context.account);
    } catch (const std::exception& error) {
        prompts.prompts().fail(nullptr, QString::fromUtf8(error.what()));
        return 1;
    }
    const calvora::TMasks masks(regional);

    TSkinEngine skins;
    // The numeric edit is painted as an ordinary edit by every skin.
    skins.addClassMapping(QStringLiteral("TqvNumEdit"), QStringLiteral("QLineEdit"));
    // Without a chosen skin the plain look follows the desktop's light or dark preference,
    // also when it changes while the program runs.
    TSystemColorScheme colorScheme;
    QObject::connect(&colorScheme, &TSystemColorScheme::changed,
                     [&skins](ColorScheme scheme) { skins.followSystemScheme(scheme); });
    colorScheme.startWatching();
    HelpRouter help;
    help.installOn(&app);

    context.settings = settings.get();
    context.masks = &masks;
    context.skins = &skins;
    context.language = &language;
    context.prompts = &prompts.prompts();
    context.clock = calvora::SystemToday;
    RegisterToolWindows(context.windows);
    RegisterAppDialogs(context.dialogs);
    // A language the user chose in Preferences > Language wins over the system's.
    if (const QString choice = TAppLanguage::storedChoice(*settings); !choice.isEmpty())
        language.apply(choice);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->geometry().size() : QSize(1024, 768);

    int code = 1;
    try {
        code = RunCalvora(arguments, context, screenSize, &instance);
    } catch (const std::exception& error) {
        context.userPrompts().fail(nullptr, QString::fromUtf8(error.what()));
    }
    help.quit();
    return code;
}
