// The main window: window table, option marks and their keys, bounds, drops, skins,
// status bar, and the start-up duties.
#include "accelerator_test_support.h"
#include "app/shell/app_context.h"
#include "app/shell/app_language.h"
#include "app/shell/desktop_links.h"
#include "app/shell/main_window.h"
#include "app/shell/skin_engine.h"
#include "app/shell/startup.h"
#include "app_test_support.h"
#include "calculators/account_info.h"

#include <sstream>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

// The English text the main window reports for a data file it cannot open or whose type it does
// not know. Several tests compare it whole against what the prompts recorded, so the doubled "\r"
// must stay exactly as written.
const QString kUnsupported = QStringLiteral(
    "Data file was created with an unsupported version.\r\rOr unrecognized file type.");

// A tool window that records what the main window handed it.
class FakeToolWindow : public TToolWindow {
public:
    using TToolWindow::TToolWindow;
    // Shared by every fake window in every test. It holds each setup in the order the main window
    // handed them over. init() clears it so that counts and indexes start at zero in each test.
    static inline QList<ToolWindowSetup> setups;

    // Titling the window with its copy number lets a test tell copy 1 from copy 2 by title alone.
    // Passing the setup on to the base class keeps the base behaviour running after the setup is
    // recorded.
    void setupWindow(const ToolWindowSetup& setup) override {
        setWindowTitle(QStringLiteral("Fake Calculator %1").arg(setup.copy));
        setups << setup;
        TToolWindow::setupWindow(setup);
    }
};

// The factory registered for each fake kind. It passes the owner and context through unchanged and
// returns the new window as a raw pointer.
TToolWindow* MakeFake(QWidget* owner, const ToolWindowContext& context) {
    return new FakeToolWindow(owner, context);
}

// The folder must already end with a separator, because the name is appended directly; callers
// pass dir.path() plus '/'. The single byte makes the file exist with some content, which the drop
// and command-line tests rely on.
QString WriteFile(const QString& folder, const QString& name) {
    const QString path = folder + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return path;
}

// Bounds as a hand-edited or foreign file may hold them (WriteBounds never stores a
// negative position).
void WriteRawBounds(calvora::TAppInfoXML& store, const QRect& bounds) {
    // Each key is written on its own through WriteInteger, so a negative or off-screen position
    // reaches the file unchanged. The width key is lower-case, and the tests read it back under
    // that same spelling.
    store.WriteInteger("MainForm", "Left", bounds.x());
    store.WriteInteger("MainForm", "Top", bounds.y());
    store.WriteInteger("MainForm", "width", bounds.width());
    store.WriteInteger("MainForm", "Height", bounds.height());
}

// Returns the top-level menu titles in menu-bar order with their '&' marks kept, so the
// comparisons also check each menu's accelerator letter.
QStringList MenuTitles(const TfrmCalvoraMain& main) {
    QStringList titles;
    for (const QAction* menu : main.menuBar()->actions())
        titles << menu->text();
    return titles;
}

// Applies a language and delivers the LanguageChange events it posts to the windows.
void ApplyLanguage(TAppLanguage& language, const char* name) {
    QVERIFY(language.apply(QString::fromLatin1(name)));
    // A null receiver delivers the LanguageChange events posted to any object. Without this call
    // the texts would only change once an event loop ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// In these tests the Windows menu holds one item per open tool window: 2 after two Loan copies and
// 1 after one is closed.
int WindowsMenuItems(const TfrmCalvoraMain& main) {
    return static_cast<int>(main.windowsMenu()->actions().size());
}

} // namespace

// Every test slot gets a fresh settings file, prompt recorder, skin engine and context from
// init(), and cleanup() tears them down again, so no test sees another's state.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    // Collects the informed, warned and failed messages as strings instead of showing dialogs. Its
    // answer field decides yes/no questions.
    std::unique_ptr<RecordingPrompts> m_prompts;
    std::unique_ptr<TSkinEngine> m_skins;
    // The settings, recorded prompts and skin engine above, with fake windows of three kinds.
    std::unique_ptr<AppContext> m_app;

    // The context on the settings store as it is now (a test may have read the file again,
    // as the next run would).
    AppContext& context() {
        // The store is asked for again on every call, because reopen() may leave a different store
        // object. A window built after a reopen must read what was actually written to disk.
        m_app->settings = &m_settings->store();
        return *m_app;
    }

    // The default 1024x768 screen matches the one the bound rules are checked against. Several
    // tests reset the returned pointer on purpose, so that whatever the window writes when
    // destroyed is on disk before they reopen the file.
    std::unique_ptr<TfrmCalvoraMain> makeMain(QSize screen = QSize(1024, 768)) {
        return std::make_unique<TfrmCalvoraMain>(context(), screen);
    }

    // The context of a run on other settings and prompts, as the program entry makes it.
    AppContext runContext(calvora::TAppInfoXML& settings, UserPrompts& prompts) {
        // Built on the settings and prompts passed in, but sharing the fixture's skin engine and
        // window factories. The openLink and language members keep their defaults.
        AppContext run;
        run.settings = &settings;
        run.prompts = &prompts;
        run.skins = m_skins.get();
        run.windows = m_app->windows;
        return run;
    }

private slots:
    // Only Loan, Amortization and Refinance get a factory. Interest, RemainingBalance and
    // AutomobileLoan therefore have no window, which the disabled-launcher and refusal tests
    // depend on.
    void init() {
        m_settings = std::make_unique<TempSettings>();
        m_prompts = std::make_unique<RecordingPrompts>();
        m_skins = std::make_unique<TSkinEngine>();
        m_app = std::make_unique<AppContext>();
        m_app->settings = &m_settings->store();
        m_app->prompts = m_prompts.get();
        m_app->skins = m_skins.get();
        for (ToolKind kind : {ToolKind::Loan, ToolKind::Amortization, ToolKind::Refinance})
            m_app->windows.add(kind, MakeFake);
        FakeToolWindow::setups.clear();
    }

    // The context goes first because it holds raw pointers into the objects below it. The skin
    // engine is switched off before it is destroyed, so a skin applied in one test is not left
    // active for the next.
    void cleanup() {
        m_app.reset();
        m_skins->setActive(false);
        m_skins.reset();
        m_prompts.reset();
        m_settings.reset();
    }

    void twoCopiesPerKindAndSlotsAreReused() {
        auto main = makeMain();
        // With no tool window open, the Windows menu is disabled as a whole.
        QVERIFY(!main->windowsMenu()->menuAction()->isEnabled());

        TToolWindow* first = main->openWindow(ToolKind::Loan);
        TToolWindow* second = main->openWindow(ToolKind::Loan);
        QVERIFY(first && second);
        QCOMPARE(first->windowTitle(), QStringLiteral("Fake Calculator 1"));
        QCOMPARE(second->windowTitle(), QStringLiteral("Fake Calculator 2"));
        QCOMPARE(main->windowTable().slot(ToolKind::Loan, 1).window.data(), first);
        QCOMPARE(WindowTable::slotNumber(ToolKind::Loan, 2), 8);
        QCOMPARE(WindowsMenuItems(*main), 2);
        QVERIFY(main->windowsMenu()->menuAction()->isEnabled());

        // A third Loan copy is refused: the call returns null, the user is told once, and the open
        // count stays at 2.
        QVERIFY(main->openWindow(ToolKind::Loan) == nullptr);
        QCOMPARE(m_prompts->informed,
                 QStringList{QStringLiteral("Maximum number of this calculator displayed.")});
        QCOMPARE(main->windowTable().openCount(), 2);

        // Closing copy 1 empties its slot. The next open takes that lowest free slot, so the new
        // window is copy 1 again while the second window keeps slot 2.
        first->close();
        QVERIFY(main->windowTable().slot(ToolKind::Loan, 1).window.isNull());
        QCOMPARE(WindowsMenuItems(*main), 1);
        TToolWindow* again = main->openWindow(ToolKind::Loan);
        QCOMPARE(again->copyNumber(), 1);
        QCOMPARE(main->windowTable().slot(ToolKind::Loan, 2).window.data(), second);

        again->close();
        second->close();
        // The wait lets the event loop run, since the menu may only be disabled after the closes
        // have been processed.
        QTRY_VERIFY(!main->windowsMenu()->menuAction()->isEnabled());
    }

    // Each menu and launch button of the main window answers an Alt+letter of its own.
    void everyAcceleratorOfTheMainWindowIsItsOwn() {
        auto main = makeMain();
        // Shown so that the widgets are checked as the user would see them.
        main->show();
        const QStringList clashes = AcceleratorClashes(*main);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
        // The Interest launcher's letter is checked on its own, on top of the general clash check.
        QCOMPARE(MnemonicLetter(main->launchButton(ToolKind::Interest)->text()),
                 QStringLiteral("S"));
    }

    // The menus, launchers, hints, status bar and title change with the interface language
    // and back; the option marks stay, and no two menus or launchers share a letter in
    // German either.
    void textsFollowTheInterfaceLanguage() {
        auto main = makeMain();
        main->show();
        // Read before switching languages, so the later compare proves that the switch leaves the
        // mark as it was.
        const bool saved = main->isOptionChecked(TfrmCalvoraMain::Option::SavePositions);
        TAppLanguage language;
        ApplyLanguage(language, "de");
        QCOMPARE(MenuTitles(*main),
                 (QStringList{"&Datei", "&Rechner", "&Pläne", "&Berater", "&Einstellungen",
                              "De&signs", "&Fenster", "&Hilfe"}));
        QCOMPARE(main->windowTitle(),
                 QStringLiteral("Calvora \u2013 Darlehensanalyse leicht gemacht"));
        QCOMPARE(main->launchButton(ToolKind::Loan)->text(), QStringLiteral("Darlehen"));
        // In German the Loan launcher carries no '&' while the Interest launcher does; each text
        // is compared exactly as the string table gives it.
        QCOMPARE(main->launchButton(ToolKind::Interest)->text(), QStringLiteral("&Zinsrechnung"));
        QCOMPARE(main->launchButton(ToolKind::Refinance)->toolTip(),
                 QStringLiteral("Lohnt sich die Umschuldung eines Darlehens?"));
        // A lone "\r" of the string table is a line break on screen in German too.
        QCOMPARE(main->launchButton(ToolKind::RemainingBalance)->toolTip(),
                 QStringLiteral("Berechnet die Schlussrate oder\nRestschuld eines Darlehens."));
        QCOMPARE(main->launchAction(ToolKind::Amortization)->text(),
                 QStringLiteral("Tilgungsplan..."));
        QCOMPARE(main->optionAction(TfrmCalvoraMain::Option::SavePositions)->text(),
                 QStringLiteral("Positionen speichern"));
        QCOMPARE(main->isOptionChecked(TfrmCalvoraMain::Option::SavePositions), saved);
        // The version prefix differs by language ("V. " here, "v." in English), so only the start
        // of the text is checked.
        QVERIFY2(main->statusPanel(0)->text().startsWith(QStringLiteral("Calvora V. ")),
                 qPrintable(main->statusPanel(0)->text()));
        const QStringList clashes = AcceleratorClashes(*main);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));

        // Switching back must restore every English text, not only the ones that changed.
        ApplyLanguage(language, "en");
        QCOMPARE(MenuTitles(*main), (QStringList{"&File", "&Calculators", "Sch&edules", "&Advisers",
                                                 "&Preferences", "S&kins", "&Windows", "&Help"}));
        QCOMPARE(main->windowTitle(), QStringLiteral("Calvora, for Easy Loan Analysis"));
        QCOMPARE(main->launchButton(ToolKind::Loan)->text(), QStringLiteral("Loan"));
        QCOMPARE(main->launchButton(ToolKind::RemainingBalance)->toolTip(),
                 QStringLiteral("Calculate the balloon or\nbalance of a loan."));
        QCOMPARE(main->optionAction(TfrmCalvoraMain::Option::SavePositions)->text(),
                 QStringLiteral("Save Positions"));
        QVERIFY(main->statusPanel(0)->text().startsWith(QStringLiteral("Calvora v.")));
    }

    // Preferences > Language applies the chosen language at once and keeps the choice in the
    // settings file; the system default is kept as no choice.
    void languageMenuAppliesAndStoresTheChoice() {
        TAppLanguage language;
        // The language object lives on this test's stack. The unique_ptr below has a deleter that
        // nulls the context's pointer when the scope ends, even when a failed check returns early,
        // so cleanup never meets a dangling pointer.
        m_app->language = &language;
        // Not left pointing at the language however the test ends.
        const std::unique_ptr<TAppLanguage*, void (*)(TAppLanguage**)> forget(
            &m_app->language, [](TAppLanguage** pointer) { *pointer = nullptr; });
        auto main = makeMain();
        // The action with an empty name stands for the system default. It is the checked one while
        // the settings file holds no choice.
        QVERIFY(main->languageAction(QString())->isChecked());
        main->languageAction(QStringLiteral("de"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(language.current(), QStringLiteral("de"));
        QCOMPARE(MenuTitles(*main).first(), QStringLiteral("&Datei"));
        // The window is destroyed before the file is reopened, so the stored choice is read back
        // from disk and not from memory.
        main.reset();
        QCOMPARE(TAppLanguage::storedChoice(m_settings->reopen()), QStringLiteral("de"));

        main = makeMain();
        QVERIFY(main->languageAction(QStringLiteral("de"))->isChecked());
        main->languageAction(QStringLiteral("en"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(language.current(), QStringLiteral("en"));
        QCOMPARE(MenuTitles(*main).first(), QStringLiteral("&File"));
        main.reset();
        QCOMPARE(TAppLanguage::storedChoice(m_settings->reopen()), QStringLiteral("en"));

        main = makeMain();
        // Choosing the default applies whatever pick() makes of the system's UI languages, and it
        // is stored as an empty choice.
        main->languageAction(QString())->trigger();
        QCOMPARE(language.current(), TAppLanguage::pick(QLocale::system().uiLanguages()));
        main.reset();
        QCOMPARE(TAppLanguage::storedChoice(m_settings->reopen()), QString());
    }

    // A message shown while German is applied is German.
    void messagesFollowTheInterfaceLanguage() {
        auto main = makeMain();
        TAppLanguage language;
        ApplyLanguage(language, "de");
        // The folder does not exist, so the open fails and the failure text comes out in the
        // language applied just before.
        main->openDataFile(QStringLiteral("/nowhere/loan.txt"));
        QCOMPARE(m_prompts->failed,
                 QStringList{QStringLiteral("Die Datendatei wurde mit einer nicht unterstützten "
                                            "Version erstellt.\r\rOder der Dateityp ist "
                                            "unbekannt.")});
    }

    // Without a browser or mail program the Help menu's links say so and leave the address
    // on the clipboard.
    void helpLinksWithoutADesktopProgramShowTheAddress_data() {
        // item is the exact menu text to find, address is what the link must contain, and message
        // is the text the user is shown before the address.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        const QString web = QStringLiteral("No web browser could be started. The address is now "
                                           "on the clipboard:");
        const QString mail = QStringLiteral("No e-mail program could be started. The address is "
                                            "now on the clipboard:");
        QTest::newRow("maker") << "Brindlemoor's Homepage..."
                               << "https://www.brindlemoor.example/" << web;
        QTest::newRow("product") << "Calvora' Homepage"
                                 << "https://www.brindlemoor.example/calvora/" << web;
        QTest::newRow("forum") << "Support Groups Homepage..."
                               << "https://forum.brindlemoor.example/" << web;
        QTest::newRow("support mail") << "Prepare an e-mail to support..."
                                      << "support@brindlemoor.example" << mail;
        QTest::newRow("what's new") << "What's new via email..."
                                    << "whatsnew@brindlemoor.example" << mail;
    }

    void helpLinksWithoutADesktopProgramShowTheAddress() {
        QFETCH(QString, item);
        QFETCH(QString, address);
        QFETCH(QString, message);
        QList<QUrl> tried;
        // Returning false makes every launch attempt fail, which drives the menu into its
        // clipboard path. Each URL tried is recorded first.
        m_app->openLink = [&tried](const QUrl& link) {
            tried << link;
            return false;
        };
        // Answers yes to the question the mail items ask before they try to launch anything.
        m_prompts->answer = true; // Yes to the mail programs' questions
        auto main = makeMain();
        QAction* found = nullptr;
        // Searches the items of every top-level menu for the exact text; if several match, the
        // last one wins.
        for (QAction* menu : main->menuBar()->actions())
            if (menu->menu() != nullptr)
                for (QAction* action : menu->menu()->actions())
                    if (action->text() == item)
                        found = action;
        QVERIFY2(found != nullptr, qPrintable(item));
        // Cleared first, so that the final compare proves this trigger put the address there.
        QGuiApplication::clipboard()->clear();
        found->trigger();
        // Removed before the checks, so the context no longer holds a lambda that refers to a
        // local variable.
        m_app->openLink = {};
        QCOMPARE(tried.size(), 1);
        QVERIFY2(tried.first().toString().contains(address), qPrintable(tried.first().toString()));
        // The user sees the message, two CRLF pairs, then the address, recorded as one string.
        QCOMPARE(m_prompts->informed, QStringList{message + QStringLiteral("\r\n\r\n") + address});
        QCOMPARE(QGuiApplication::clipboard()->text(), address);
    }

    // Interest has no factory, so its launcher stays visible but disabled, as does its menu
    // action. Opening it returns null without any prompt, unlike the refused third copy.
    void kindsWithoutAWindowStayVisibleAndDisabled() {
        auto main = makeMain();
        main->show();
        QToolButton* interest = main->launchButton(ToolKind::Interest);
        QVERIFY(interest->isVisible());
        QVERIFY(!interest->isEnabled());
        QVERIFY(!main->launchAction(ToolKind::Interest)->isEnabled());
        QVERIFY(main->launchButton(ToolKind::Loan)->isEnabled());
        QVERIFY(main->openWindow(ToolKind::Interest) == nullptr);
        QVERIFY(m_prompts->informed.isEmpty());
    }

    // The option goes through the data table as an int because a QTest column needs a registered
    // type. The keys do not follow the option names; for example, RestorePositions is stored as
    // RestoreCalcPos.
    void optionTogglesWriteTheirKeys_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("key");
        QTest::newRow("Show Hints") << int(TfrmCalvoraMain::Option::ShowHints) << "ShowHints";
        QTest::newRow("Show Button Hints")
            << int(TfrmCalvoraMain::Option::ShowButtonHints) << "ShowBtnHints";
        QTest::newRow("Show Toolbar Hints")
            << int(TfrmCalvoraMain::Option::ShowToolbarHints) << "ShowToolBarHints";
        QTest::newRow("Save Positions")
            << int(TfrmCalvoraMain::Option::SavePositions) << "SaveCalculatorPos";
        QTest::newRow("Restore Positions")
            << int(TfrmCalvoraMain::Option::RestorePositions) << "RestoreCalcPos";
        QTest::newRow("Gradient Background")
            << int(TfrmCalvoraMain::Option::GradientBackground) << "ColorBackground";
    }

    void optionTogglesWriteTheirKeys() {
        QFETCH(int, option);
        QFETCH(QString, key);
        const auto which = static_cast<TfrmCalvoraMain::Option>(option);
        {
            auto main = makeMain();
            QAction* action = main->optionAction(which);
            QVERIFY(action->isCheckable());
            // With a fresh settings file, every mark starts switched on.
            QVERIFY(action->isChecked()); // every mark starts on
            action->trigger();
            QVERIFY(!main->isOptionChecked(which));
        }
        // Written at once: the next run reads it from the file.
        calvora::TAppInfoXML& reread = m_settings->reopen();
        // The default here is true, so a false can only have come from the file.
        QCOMPARE(reread.ReadBool("CommonProperties", key.toStdString(), true), false);
        auto main = makeMain();
        QVERIFY(!main->optionAction(which)->isChecked());
        main->optionAction(which)->trigger();
        // This time the window is still alive and the default is false, so a true proves the
        // toggle itself wrote the key.
        QCOMPARE(m_settings->reopen().ReadBool("CommonProperties", key.toStdString(), false), true);
    }

    // A settings file that cannot be written is told to the user, not only on stderr; the
    // mark still follows the click.
    void aFailedSettingsSaveIsShown() {
        auto main = makeMain();
        QVERIFY(m_prompts->warned.isEmpty());
        const QString file =
            QString::fromStdString(m_settings->store().SettingsFileName().string());
        // The settings file is deleted and a folder (with a subfolder inside) is made at its path,
        // so the next write cannot create the file.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file + QStringLiteral("/blocked")));
        main->optionAction(TfrmCalvoraMain::Option::ShowHints)->trigger();
        QVERIFY(!main->isOptionChecked(TfrmCalvoraMain::Option::ShowHints));
        // Exactly one warning and no failure: the unwritable file is told to the user, but as a
        // warning rather than an error.
        QCOMPARE(m_prompts->warned.size(), 1);
        QVERIFY(m_prompts->warned.first().startsWith(
            QStringLiteral("The settings could not be saved (")));
        QVERIFY(m_prompts->failed.isEmpty());
    }

    void buttonHintsFollowTheMarkButOpenWindowsKeepTheirs() {
        auto main = makeMain();
        // The hints contain "\n" line breaks, and some launchers (such as AutomobileLoan) have a
        // hint even without a window factory.
        QCOMPARE(
            main->launchButton(ToolKind::Loan)->toolTip(),
            QStringLiteral("Solve for any unknown\namount of loan, rate, term or payment amount."));
        QCOMPARE(main->launchButton(ToolKind::AutomobileLoan)->toolTip(),
                 QStringLiteral("A loan calculator incorporating\na cash down payment"));
        main->openWindow(ToolKind::Loan);
        // Turning button hints off empties the launchers' tooltips at once.
        main->toggleOption(TfrmCalvoraMain::Option::ShowButtonHints);
        QVERIFY(main->launchButton(ToolKind::Loan)->toolTip().isEmpty());
        QCOMPARE(FakeToolWindow::setups.size(), 1);
        // The setup recorded is a copy of what the window got when it opened, so it still shows
        // hints on. Only the window opened after the toggle gets false.
        QVERIFY(FakeToolWindow::setups[0].showButtonHints);
        main->openWindow(ToolKind::Loan);
        QVERIFY(!FakeToolWindow::setups[1].showButtonHints);
    }

    // Every row uses the design rect 5,5 624x442 and a 1024x768 screen. A left of -30 or 2000
    // becomes 20, a top of 740 becomes 20, and a left of 974 (screen width minus 50) stays. With
    // restore off, the rect is 0,0 680x400 and the minimum height is 0. In each restore row the
    // minimum height equals the design height of 442.
    void startBoundsRules_data() {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<int>("minimumHeight");
        QTest::newRow("negative left") << true << QRect(-30, 40, 700, 500) << QSize(1024, 768)
                                       << QRect(20, 40, 700, 500) << 442;
        QTest::newRow("left beyond the screen")
            << true << QRect(2000, 40, 700, 500) << QSize(1024, 768) << QRect(20, 40, 700, 500)
            << 442;
        QTest::newRow("top beyond the screen")
            << true << QRect(10, 740, 700, 500) << QSize(1024, 768) << QRect(10, 20, 700, 500)
            << 442;
        QTest::newRow("left at screen width - 50 stays")
            << true << QRect(974, 0, 700, 500) << QSize(1024, 768) << QRect(974, 0, 700, 500)
            << 442;
        QTest::newRow("restore off")
            << false << QRect(300, 200, 700, 500) << QSize(1024, 768) << QRect(0, 0, 680, 400) << 0;
    }

    void startBoundsRules() {
        QFETCH(bool, restore);
        QFETCH(QRect, stored);
        QFETCH(QSize, screen);
        QFETCH(QRect, expected);
        QFETCH(int, minimumHeight);
        // Written raw, so the rows can hold positions that the window itself would never store.
        WriteRawBounds(m_settings->store(), stored);
        // The rule is a free function of the store, the restore flag, the design rect and the
        // screen size, so it can be checked without building a window.
        const MainWindowBounds bounds =
            MainWindowStartBounds(m_settings->store(), restore, QRect(5, 5, 624, 442), screen);
        QCOMPARE(bounds.rect, expected);
        QCOMPARE(bounds.minimumHeight, minimumHeight);
    }

    void noStoredBoundsKeepsTheDesignSize() {
        auto main = makeMain();
        // With nothing stored, the window keeps the 624x442 size of the design rect passed to the
        // bound rules.
        QCOMPARE(main->startBounds().rect.size(), QSize(624, 442));
    }

    void firstShowAppliesTheBoundsAndCloseStoresThem() {
        // A left of -30 is brought to 20 on the first show, as in the "negative left" row, while
        // the top and size are kept.
        WriteRawBounds(m_settings->store(), QRect(-30, 60, 700, 480));
        {
            auto main = makeMain();
            main->show();
            QVERIFY(QTest::qWaitForWindowExposed(main.get()));
            QCOMPARE(main->pos(), QPoint(20, 60));
            QCOMPARE(main->size(), QSize(700, 480));
            QCOMPARE(main->minimumHeight(), 442);
            // Moved to a negative position before closing; the stored Left reads back as 1 rather
            // than -8.
            main->move(-8, 70);
            main->close();
        }
        calvora::TAppInfoXML& reread = m_settings->reopen();
        // Each read uses a default of 0, so a match can only come from what the close wrote.
        QCOMPARE(reread.ReadInteger("MainForm", "Left", 0), 1);
        QCOMPARE(reread.ReadInteger("MainForm", "Top", 0), 70);
        QCOMPARE(reread.ReadInteger("MainForm", "width", 0), 700);
    }

    // The main window reopens where it was closed, run after run (under a window manager
    // too: the frame's position is stored and given back as the frame's).
    void theMainWindowReopensWhereItWasClosed() {
        const QRect stored(200, 150, 700, 480);
        WriteRawBounds(m_settings->store(), stored);
        // Three runs in a row each open on the stored bounds and store them again, so any drift
        // from frame offsets would add up and show.
        for (int run = 1; run <= 3; ++run) {
            {
                auto main = makeMain();
                main->show();
                QVERIFY(QTest::qWaitForWindowExposed(main.get()));
                // The wait gives the window manager time to place the frame; it is the frame's
                // top-left, not the client area's, that must match.
                QTRY_COMPARE(main->frameGeometry().topLeft(), stored.topLeft());
                QCOMPARE(main->size(), stored.size());
                main->close();
            }
            calvora::TAppInfoXML& reread = m_settings->reopen();
            QCOMPARE(reread.ReadInteger("MainForm", "Left", 0), stored.x());
            QCOMPARE(reread.ReadInteger("MainForm", "Top", 0), stored.y());
        }
    }

    void saveOffStoresNoBounds() {
        // This is the same key the Save Positions mark writes. With it off, closing stores
        // nothing, and the Left read falls back to the 777 default.
        m_settings->store().Set(calvora::appkeys::SaveCalculatorPos, false);
        auto main = makeMain();
        main->show();
        main->close();
        QCOMPARE(m_settings->reopen().ReadInteger("MainForm", "Left", 777), 777);
    }

    // Only the first dropped file is opened. Loan.BAM (upper-case extension) goes to an
    // Amortization window, and the two .ref files leave the Refinance slot empty.
    void dropOpensTheFirstFileOnly() {
        QTemporaryDir dir;
        const QString first = WriteFile(dir.path() + QLatin1Char('/'), QStringLiteral("Loan.BAM"));
        const QString second = WriteFile(dir.path() + QLatin1Char('/'), QStringLiteral("b.ref"));
        const QString third = WriteFile(dir.path() + QLatin1Char('/'), QStringLiteral("c.ref"));
        auto main = makeMain();
        QMimeData data;
        data.setUrls(
            {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(third)});
        main->dropMimeData(data);
        QCOMPARE(FakeToolWindow::setups.size(), 1);
        // The file reaches the new window through its setup, and the main window's pending file is
        // emptied afterwards.
        QCOMPARE(FakeToolWindow::setups[0].pendingDataFile, first);
        QVERIFY(main->windowTable().slot(ToolKind::Amortization, 1).window);
        QVERIFY(main->windowTable().slot(ToolKind::Refinance, 1).window.isNull());
        QVERIFY(main->pendingDataFile().isEmpty());
        QVERIFY(m_prompts->failed.isEmpty());
    }

    void unknownOrUnopenableFilesGiveTheUnsupportedMessage() {
        QTemporaryDir dir;
        auto main = makeMain();
        // A .txt file has no tool kind, so the user gets the unsupported message and nothing stays
        // pending.
        main->dropFiles({WriteFile(dir.path() + QLatin1Char('/'), QStringLiteral("notes.txt"))});
        QCOMPARE(m_prompts->failed, QStringList{kUnsupported});
        QVERIFY(main->pendingDataFile().isEmpty());
        // A kind with no window built yet is refused the same way.
        m_app->windows.remove(ToolKind::Refinance);
        main->openDataFile(WriteFile(dir.path() + QLatin1Char('/'), QStringLiteral("x.ref")));
        m_app->windows.add(ToolKind::Refinance, MakeFake);
        QCOMPARE(m_prompts->failed.size(), 2);
        QCOMPARE(FakeToolWindow::setups.size(), 0);
    }

    void refusedThirdCopyStillEmptiesThePendingFile() {
        QTemporaryDir dir;
        const QString file = WriteFile(dir.path() + QLatin1Char('/'), QStringLiteral("a.ref"));
        auto main = makeMain();
        main->openWindow(ToolKind::Refinance);
        main->openWindow(ToolKind::Refinance);
        // Both Refinance slots are already taken, so the file's window is refused with the one
        // maximum-copies message, yet the pending file is still emptied.
        main->openDataFile(file);
        QCOMPARE(m_prompts->informed.size(), 1);
        QVERIFY(main->pendingDataFile().isEmpty());
    }

    void firstActivationOpensTheCommandLineFile() {
        QTemporaryDir dir;
        const QString file = WriteFile(dir.path() + QLatin1Char('/'), QStringLiteral("Last.ref"));
        // The first argument is an existing file, so it is pending as soon as the start-up object
        // is built. It is opened only once the main window becomes active.
        TfrmMain startup({file}, context(), QSize(1024, 768));
        QCOMPARE(startup.mainWindow().pendingDataFile(), file);
        QVERIFY(startup.activate());
        QApplication::setActiveWindow(&startup.mainWindow());
        // The activation is handled through the event loop, hence the wait for the window's setup.
        QTRY_COMPARE(FakeToolWindow::setups.size(), 1);
        QCOMPARE(FakeToolWindow::setups[0].pendingDataFile, file);
        QVERIFY(startup.mainWindow().pendingDataFile().isEmpty());
    }

    void fromInstallInAnyCaseShowsNoWindowAndCountsTheRun() {
        {
            // With the installer's argument, activate() returns false and the main window is never
            // shown.
            TfrmMain startup({QStringLiteral("/fromInstall")}, context(), QSize(1024, 768));
            QVERIFY(startup.fromInstall());
            QVERIFY(!startup.activate());
            QVERIFY(!startup.mainWindow().isVisible());
        }
        // A different letter case is accepted too: the run returns 0 and raises the run count from
        // 0 to 1.
        QCOMPARE(RunCalvora({QStringLiteral("/FromInstall")}, context(), QSize(1024, 768)), 0);
        QCOMPARE(m_settings->reopen().ReadInteger("Calvora", "RunTimes", 0, true), 1);
    }

    void damagedSettingsAreToldWithoutAWindowUnderTheInstaller_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("installer");
        // Two letter cases of the installer's argument, and two ordinary runs for contrast.
        QTest::newRow("/FROMINSTALL") << QStringList{QStringLiteral("/FROMINSTALL")} << true;
        QTest::newRow("/fromInstall") << QStringList{QStringLiteral("/fromInstall")} << true;
        QTest::newRow("a data file") << QStringList{QStringLiteral("Last.ref")} << false;
        QTest::newRow("no argument") << QStringList{} << false;
    }

    void damagedSettingsAreToldWithoutAWindowUnderTheInstaller() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, installer);
        QTemporaryDir dir;
        QFile damaged(dir.path() + QStringLiteral("/Calvora.xml"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The XML stops in the middle of an element, so loading the settings file fails.
        damaged.write("<?xml version=\"1.0\"?>\n<Calvora><CommonProperties><SkinN");
        damaged.close();
        calvora::TAppInfoEnvironment environment;
        // The app folder ends with a separator, so the settings file is looked for directly inside
        // the temporary folder.
        environment.AppFolder = (dir.path() + QLatin1Char('/')).toStdString();
        environment.Regional = calvora::TRegionalSettings::UnitedStates();

        std::ostringstream console;
        {
            // Picks the console for the installer's argument and the recorded user prompts
            // otherwise, as the next check confirms.
            const StartupPrompts prompts(arguments, console, *m_prompts);
            // The installer's run talks to the console; any other run to the user.
            QCOMPARE(&prompts.prompts() == m_prompts.get(), !installer);
            calvora::TAccountInfo borrower;
            const auto settings = OpenSettings(environment, prompts.prompts(), borrower);
            // A narrow screen adds the resolution message of the first runs.
            if (installer) {
                AppContext run = runContext(*settings, prompts.prompts());
                // The 640x480 screen is narrower than 800, and the run count is still low, so the
                // resolution message also goes to the console.
                QCOMPARE(RunCalvora(arguments, run, QSize(640, 480)), 0);
            }
        }
        const QString told = QString::fromStdString(console.str());
        QCOMPARE(told.contains(QStringLiteral("Calvora: The settings file \"")), installer);
        QCOMPARE(told.contains(QStringLiteral("could not be loaded")), installer);
        QCOMPARE(told.contains(
                     QStringLiteral("\nCalvora: Please increase resolution for best results.\n")),
                 installer);
        // The damaged file costs the ordinary run exactly one warning, and the installer's run
        // none, since its message went to the console.
        QCOMPARE(m_prompts->warned.size(), installer ? 0 : 1);
        QVERIFY(m_prompts->informed.isEmpty());
        if (!installer)
            QVERIFY(m_prompts->warned[0].contains(QStringLiteral("could not be loaded")));
        // Neither kind of run leaves any top-level window visible.
        for (const QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!widget->isVisible(), qPrintable(widget->windowTitle()));
    }

    void commandLineArgument() {
        QTemporaryDir dir;
        const QString file =
            WriteFile(dir.path() + QLatin1Char('/'), QStringLiteral("MixedCase.bam"));
        // Only the first argument counts; the second is ignored.
        QCOMPARE(PendingFileOf(FirstArgument({file, QStringLiteral("ignored")})), file);
        // A file that does not exist, the installer's argument and an empty list all give no
        // pending file.
        QVERIFY(
            PendingFileOf(FirstArgument({dir.path() + QStringLiteral("/missing.bam")})).isEmpty());
        QVERIFY(PendingFileOf(FirstArgument({QStringLiteral("/FROMINSTALL")})).isEmpty());
        QVERIFY(PendingFileOf(FirstArgument({})).isEmpty());
        // The installer's argument is recognised in any mix of letter case.
        QVERIFY(IsFromInstall(FirstArgument({QStringLiteral("/FrOmInStAlL")})));
    }

    // The installer's run fails, with the reason told, when the settings cannot be written
    // (here a folder stands where the settings file belongs).
    void anInstallerRunWithoutSettingsFails() {
        QTemporaryDir dir;
        // A folder takes the settings file's name, so the file can neither be read nor written.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Calvora.xml")));
        calvora::TAppInfoEnvironment environment;
        environment.AppFolder = (dir.path() + QLatin1Char('/')).toStdString();
        environment.Regional = calvora::TRegionalSettings::UnitedStates();
        const QStringList arguments{QStringLiteral("/FROMINSTALL")};
        std::ostringstream console;
        int result = 0;
        {
            const StartupPrompts prompts(arguments, console, *m_prompts);
            calvora::TAccountInfo borrower;
            const auto settings = OpenSettings(environment, prompts.prompts(), borrower);
            AppContext run = runContext(*settings, prompts.prompts());
            result = RunCalvora(arguments, run, QSize(1280, 800));
        }
        // The run returns 1, tells its reason on the console, and leaves the folder where it was.
        QCOMPARE(result, 1);
        QVERIFY(!console.str().empty());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Calvora.xml"))).isDir());
    }

    // The borrower saved by the details dialog heads the next run's schedules.
    void theStoredBorrowerIsLoadedAtStart() {
        QTemporaryDir dir;
        calvora::TAppInfoEnvironment environment;
        environment.AppFolder = (dir.path() + QLatin1Char('/')).toStdString();
        environment.Regional = calvora::TRegionalSettings::UnitedStates();
        {
            calvora::TAppInfoXML earlier(environment);
            earlier.Set(calvora::appkeys::AccountFirstName, std::string("Ann"));
            earlier.Set(calvora::appkeys::AccountState, std::string("ILL"));
            // Flushed inside the scope, so the next OpenSettings reads these values from disk.
            earlier.Flush();
        }
        calvora::TAccountInfo account;
        const auto settings = OpenSettings(environment, *m_prompts, account);
        QCOMPARE(QString::fromStdString(account.FirstName), QStringLiteral("Ann"));
        // Cut to the field's two characters.
        QCOMPARE(QString::fromStdString(account.State), QStringLiteral("IL"));
    }

    void resolutionCheck_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("shown");
        // The message appears on a screen 799 wide after 4 runs, but not after 5. An 800-wide
        // screen never gets it, even on the first run.
        QTest::newRow("799 wide, 4 runs") << 799 << 4 << true;
        QTest::newRow("799 wide, 5 runs") << 799 << 5 << false;
        QTest::newRow("800 wide, first run") << 800 << 0 << false;
    }

    void resolutionCheck() {
        QFETCH(int, width);
        QFETCH(int, runs);
        QFETCH(bool, shown);
        // The count must be in place before TfrmMain is constructed, because the check happens
        // during construction; the prompts are inspected right after it.
        m_settings->store().WriteInteger("Calvora", "RunTimes", runs, true);
        TfrmMain startup({}, context(), QSize(width, 600));
        QCOMPARE(m_prompts->informed.size(), shown ? 1 : 0);
        if (shown)
            QCOMPARE(m_prompts->informed[0],
                     QStringLiteral("Your monitor is not set to a high enough resolution.\r\n"
                                    "Please increase resolution for best results.\r\n"
                                    "The minimum resolution should be 800 x 600\r\n"
                                    "This message will not display after 5 times."));
    }

    void storedSkinThatIsGoneSwitchesSkinningOff() {
        // The named skin file does not exist under the skin path, so skinning is switched off.
        // HasSkinned is written back as false, and no error is shown.
        m_settings->store().Set(calvora::appkeys::SkinName, "Gone.skn");
        m_settings->store().Set(calvora::appkeys::HasSkinned, true);
        auto main = makeMain();
        QVERIFY(!m_skins->isActive());
        QCOMPARE(m_settings->reopen().ReadBool("CommonProperties", "HasSkinned", true), false);
        QVERIFY(!main->unskinAction()->isEnabled());
        QVERIFY(m_prompts->failed.isEmpty());
    }

    void storedSkinIsAppliedAndUnSkinResetsTheKeys() {
        QTemporaryDir dir;
        QFile skin(dir.path() + QStringLiteral("/Test.skn"));
        QVERIFY(skin.open(QIODevice::WriteOnly));
        // An INI-style skin with a [Skin] section giving the face color and a [StyleSheet]
        // section.
        skin.write(
            "[Skin]\nName=Test\nFaceColor=#123456\n[StyleSheet]\nQPushButton { color: red; }\n");
        skin.close();
        m_settings->store().Set(calvora::appkeys::SkinPath,
                                (dir.path() + QLatin1Char('/')).toStdString());
        m_settings->store().Set(calvora::appkeys::SkinName, "Test.skn");
        m_settings->store().Set(calvora::appkeys::HasSkinned, true);
        auto main = makeMain();
        QVERIFY(m_skins->isActive());
        QCOMPARE(m_skins->faceColor(), QColor(0x12, 0x34, 0x56));
        QVERIFY(main->unskinAction()->isEnabled());

        // Un-skinning falls back to the palette's button color and writes three keys: SkinPath
        // back to "./skins/", SkinName removed (so the "?" default comes back), and HasSkinned set
        // to false.
        main->unskin();
        QVERIFY(!m_skins->isActive());
        QVERIFY(!main->unskinAction()->isEnabled());
        QCOMPARE(m_skins->faceColor(), QApplication::palette().color(QPalette::Button));
        calvora::TAppInfoXML& reread = m_settings->reopen();
        QCOMPARE(reread.ReadString("CommonProperties", "SkinPath", "?"), std::string("./skins/"));
        QCOMPARE(reread.ReadString("CommonProperties", "SkinName", "?"), std::string("?"));
        QCOMPARE(reread.ReadBool("CommonProperties", "HasSkinned", true), false);
    }

    void statusBarPanels() {
        auto main = makeMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // Panel 0 holds a fixed text, panel 1 starts empty, and panel 2 holds some text.
        QCOMPARE(main->statusPanel(0)->text(), QStringLiteral("Calvora v.3.0d 01/03/2010"));
        QVERIFY(main->statusPanel(1)->text().isEmpty());
        QVERIFY(!main->statusPanel(2)->text().isEmpty());
        const int width = main->statusBar()->width();
        // The panels are sized in proportion to the status bar's width and truncated by int(). For
        // a 624-wide bar that gives 220 and 120.
        QCOMPARE(main->statusPanel(0)->width(), int(width * 220.0 / 624.0));
        QCOMPARE(main->statusPanel(1)->width(), int(width * 120.0 / 624.0));
        QCOMPARE(main->windowTitle(), QStringLiteral("Calvora, for Easy Loan Analysis"));
    }

    void resetToDefaultSize() {
        auto main = makeMain();
        main->show();
        main->resize(900, 700);
        // Brings the window back to the 624x442 design size after the resize to 900x700.
        main->resetToDefaultSize();
        QCOMPARE(main->size(), QSize(624, 442));
    }
};

// Builds the application object and runs every private slot, with init() and cleanup() around each
// one. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
