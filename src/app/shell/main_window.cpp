/*
 * Builds the main window: a menu bar and group boxes of launch buttons, both taken from the launch
 * catalog, which open tool windows into a table with a fixed number of copies per kind. The option
 * menu items mirror boolean settings and write each change straight back through StoreSettings;
 * the button tooltips and the gradient background follow two of them. A dropped or pending data
 * file is mapped to a tool kind and handed to the new window through m_pendingDataFile, which is
 * cleared once used. Skin, printer, language and help commands go to the context's engines and
 * dialogs.
 */
#include "app/shell/main_window.h"

#include "app/shell/app_context.h"
#include "app/shell/app_dialogs.h"
#include "app/shell/app_language.h"
#include "app/shell/data_file_kind.h"
#include "app/shell/desktop_links.h"
#include "app/shell/help_router.h"
#include "app/shell/launch_catalog.h"
#include "app/shell/printer_catalog.h"
#include "app/shell/printer_form.h"
#include "app/shell/settings_writes.h"
#include "app/shell/skin_dialog.h"
#include "app/shell/skin_engine.h"
#include "app/shell/tool_window_places.h"
#include "app/shell/user_prompts.h"
#include "app/widgets/ui_text.h"
#include "persistence/app_info_fields.h"
#include "persistence/app_info_xml.h"

#include <stdexcept>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using calvora::TAppInfoXML;
namespace appkeys = calvora::appkeys;

namespace {

// The section name under which the window's bounds are read and written in the settings file.
constexpr std::string_view kBoundsSection = "MainForm";
// The window is resized to this size when it is built and by Reset to default size. The height
// also becomes the minimum height whenever stored bounds are restored.
constexpr int kDesignWidth = 624;
constexpr int kDesignHeight = 442;
// This rectangle is used when Restore Positions is off.
constexpr int kDefaultLeft = 0;
constexpr int kDefaultTop = 0;
constexpr int kDefaultWidth = 680;
constexpr int kDefaultHeight = 400;

constexpr const char* kMakerHomepage = "https://www.brindlemoor.example/";
constexpr const char* kProductHomepage = "https://www.brindlemoor.example/calvora/";
constexpr const char* kSupportForum = "https://forum.brindlemoor.example/";
constexpr const char* kSupportAddress = "support@brindlemoor.example";
constexpr const char* kWhatsNewAddress = "whatsnew@brindlemoor.example";

// Fails at once, because the window keeps a reference to the engine for its whole life.
TSkinEngine& SkinsOf(const AppContext& context) {
    if (context.skins == nullptr)
        throw std::logic_error("the main window was made without a skin engine");
    return *context.skins;
}
// The program's version, written once in the settings layer.
QString Version() {
    return QString::fromLatin1(calvora::kProgramVersion.data(),
                               static_cast<qsizetype>(calvora::kProgramVersion.size()));
}

// Shown by openWindow and openDataFile; "\r\r" leaves a blank line between the two sentences.
constexpr const char* kMaximumReached =
    QT_TRANSLATE_NOOP("TfrmCalvoraMain", "Maximum number of this calculator displayed.");
constexpr const char* kUnsupportedFile = QT_TRANSLATE_NOOP(
    "TfrmCalvoraMain",
    "Data file was created with an unsupported version.\r\rOr unrecognized file type.");

// Ties an Option to its menu caption and to the settings key whose boolean field holds its state.
struct OptionEntry {
    TfrmCalvoraMain::Option option;
    const char* caption;
    const calvora::TAppInfoKey<bool>& key;
};

// The rows must follow the Option enum's order, because EntryOf indexes this array by the enum's
// integer value.
const OptionEntry kOptionEntries[] = {
    {TfrmCalvoraMain::Option::ShowHints, QT_TRANSLATE_NOOP("TfrmCalvoraMain", "Show Hints"),
     appkeys::ShowHints},
    {TfrmCalvoraMain::Option::ShowButtonHints,
     QT_TRANSLATE_NOOP("TfrmCalvoraMain", "Show Button Hints"), appkeys::ShowBtnHints},
    {TfrmCalvoraMain::Option::ShowToolbarHints,
     QT_TRANSLATE_NOOP("TfrmCalvoraMain", "Show Toolbar Hints"), appkeys::ShowToolBarHints},
    {TfrmCalvoraMain::Option::SavePositions, QT_TRANSLATE_NOOP("TfrmCalvoraMain", "Save Positions"),
     appkeys::SaveCalculatorPos},
    {TfrmCalvoraMain::Option::RestorePositions,
     QT_TRANSLATE_NOOP("TfrmCalvoraMain", "Restore Positions"), appkeys::RestoreCalcPos},
    {TfrmCalvoraMain::Option::GradientBackground,
     QT_TRANSLATE_NOOP("TfrmCalvoraMain", "Gradient Background"), appkeys::ColorBackground},
};

const OptionEntry& EntryOf(TfrmCalvoraMain::Option option) {
    return kOptionEntries[static_cast<int>(option)];
}

// The main window's client area: a soft gradient behind the launchers while Gradient
// Background is on, the plain window colour otherwise.
class LaunchBackground : public QWidget {
public:
    using QWidget::QWidget;
    // Repaints at once, so a menu toggle shows without waiting for another paint.
    void setGradient(bool on) {
        m_gradient = on;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor window = palette().color(QPalette::Window);
        if (!m_gradient) {
            p.fillRect(rect(), window);
            return;
        }
        const QColor accent = palette().color(QPalette::Highlight);
        QLinearGradient shade(rect().topLeft(), rect().bottomRight());
        // The start colour is lifted 20% on dark palettes and only 6% on light ones.
        const bool dark = window.lightness() < 128;
        shade.setColorAt(0, dark ? window.lighter(120) : window.lighter(106));
        // The end colour mixes five parts window colour with one part highlight. With window
        // (240,240,240) and highlight (48,140,198), it comes to (208,223,233).
        shade.setColorAt(1, QColor((window.red() * 5 + accent.red()) / 6,
                                   (window.green() * 5 + accent.green()) / 6,
                                   (window.blue() * 5 + accent.blue()) / 6));
        p.fillRect(rect(), shade);
    }

private:
    bool m_gradient = true;
};

// Restores the cursor however the opening of a window ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Copying is removed so each object pushes and pops the override cursor exactly once.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Converts settings strings for the Qt calls.
QString Std(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Returns the start rectangle and a minimum height. With restoring off, that is the fixed default
// and no minimum. Otherwise it is the bounds stored under MainForm, with the current geometry as
// the fallback and the design height as the minimum; the screen size goes to ReadBounds with the
// fallback.
MainWindowBounds MainWindowStartBounds(const TAppInfoXML& settings, bool restore,
                                       const QRect& current, const QSize& screen) {
    if (!restore)
        return {QRect(kDefaultLeft, kDefaultTop, kDefaultWidth, kDefaultHeight), 0};
    const calvora::TBounds stored = settings.ReadBounds(
        kBoundsSection, {current.x(), current.y(), current.width(), current.height()},
        screen.width(), screen.height());
    return {QRect(stored.Left, stored.Top, stored.Width, stored.Height), kDesignHeight};
}

// The order of the steps matters. The menus come first, because isOptionChecked reads the option
// actions once they exist. retranslate comes after the launchers and the status bar, so every
// bound text and tooltip is set.
TfrmCalvoraMain::TfrmCalvoraMain(AppContext& context, QSize screen, QWidget* parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_settings(context.settingsStore())
    , m_skins(SkinsOf(context))
    , m_screen(screen) {
    setObjectName(QStringLiteral("frmCalvoraMain"));
    // A zero screen size from the caller falls back to the primary screen's geometry.
    if (m_screen.isEmpty() && QGuiApplication::primaryScreen() != nullptr)
        m_screen = QGuiApplication::primaryScreen()->geometry().size();
    setWindowIcon(LaunchIcon(ToolKind::Loan));
    HelpRouter::setTopic(this, kHelpTopicMainWindow);

    buildMenus();
    setCentralWidget(buildLaunchers());
    buildStatusBar();
    // Resizing before MainWindowStartBounds makes the design size the fallback geometry.
    resize(kDesignWidth, kDesignHeight);

    m_startBounds = MainWindowStartBounds(m_settings, isOptionChecked(Option::RestorePositions),
                                          geometry(), m_screen);
    // Placed before the native window exists: the window manager then puts the frame, not
    // the inside, at the stored position (as it was stored).
    m_boundsApplied = true;
    // The minimum is capped at the screen height: 442 stays 442 on a 768-pixel screen, but becomes
    // 400 on a 400-pixel screen.
    if (m_startBounds.minimumHeight > 0)
        setMinimumHeight(std::min(m_startBounds.minimumHeight, m_screen.height()));
    PlaceWindow(*this, m_startBounds.rect);
    // Besides loading the skin, this rewrites HasSkinned from the engine's state.
    applyStoredSkin();
    setAcceptDrops(true);
    m_pendingDataFile.clear();
    retranslate();
    // The Windows menu starts empty, so this disables it.
    updateMenuStates();
}

TfrmCalvoraMain::~TfrmCalvoraMain() = default;

// Runs when the window is built and on each language change. The title is not a bound text, so it
// is set here, and the hints are translated afresh from the catalog.
void TfrmCalvoraMain::retranslate() {
    setWindowTitle(AppTitle());
    m_texts.apply();
    applyButtonHints();
}

// ---- building -----------------------------------------------------------------------------

void TfrmCalvoraMain::buildMenus() {
    // Every caption is bound to its English text and set again on a language change.
    auto addMenu = [this](const char* source) {
        QMenu* menu = menuBar()->addMenu(QString());
        m_texts.add(menu->menuAction(), &QAction::setText, source);
        return menu;
    };
    auto addItem = [this](QMenu* menu, const char* source) {
        QAction* action = menu->addAction(QString());
        m_texts.add(action, &QAction::setText, source);
        return action;
    };

    // QT_TR_NOOP marks the captions in the TfrmCalvoraMain context; m_texts sets the shown text
    // from them.
    QMenu* file = addMenu(QT_TR_NOOP("&File"));
    connect(addItem(file, QT_TR_NOOP("Printer setup...")), &QAction::triggered, this,
            &TfrmCalvoraMain::printerSetup);
    file->addSeparator();
    connect(addItem(file, QT_TR_NOOP("Exit")), &QAction::triggered, this, &QWidget::close);

    QMenu* calculators = addMenu(QT_TR_NOOP("&Calculators"));
    // Alt+S belongs to the Comp/&Simple Int launcher.
    QMenu* schedules = addMenu(QT_TR_NOOP("Sch&edules"));
    QMenu* advisers = addMenu(QT_TR_NOOP("&Advisers"));
    // Entries are added in catalog order, and the Loan group goes to the Calculators menu. A kind
    // with no registered window stays listed but disabled.
    for (const LaunchEntry& entry : LaunchEntries()) {
        QMenu* menu = entry.group == LaunchGroup::Loan        ? calculators
                      : entry.group == LaunchGroup::Schedules ? schedules
                                                              : advisers;
        QAction* action = menu->addAction(LaunchIcon(entry.kind), QString());
        m_texts.add(action, &QAction::setText, kLaunchTextContext, entry.menu);
        const ToolKind kind = entry.kind;
        connect(action, &QAction::triggered, this, [this, kind] { openWindow(kind); });
        action->setEnabled(m_context.windows.has(kind));
        // Actions are stored by the kind's integer value, which is how launchAction finds them.
        m_launchActions[static_cast<std::size_t>(kind)] = action;
    }

    QMenu* preferences = addMenu(QT_TR_NOOP("&Preferences"));
    // A dialog item is disabled when the dialog registry has no entry for it, just as a launcher
    // is.
    auto addDialog = [this, addItem](QMenu* menu, const char* source, AppDialog dialog) {
        QAction* action = addItem(menu, source);
        connect(action, &QAction::triggered, this,
                [this, dialog] { m_context.dialogs.run(dialog, this, m_context); });
        action->setEnabled(m_context.dialogs.has(dialog));
    };
    auto addOption = [this, addItem](QMenu* menu, Option option) {
        const OptionEntry& entry = EntryOf(option);
        QAction* action = addItem(menu, entry.caption);
        action->setCheckable(true);
        // The mark starts from the stored field, reached through the key's pointer to member.
        action->setChecked(m_settings.Fields().*(entry.key.Field));
        connect(action, &QAction::triggered, this, [this, option] { toggleOption(option); });
        // From here on, isOptionChecked reads this action instead of the settings.
        m_options[static_cast<std::size_t>(option)] = action;
    };
    addDialog(preferences, QT_TR_NOOP("Assumed Start Date..."), AppDialog::AssumedStartDate);
    addDialog(preferences, QT_TR_NOOP("Global Options..."), AppDialog::GlobalOptions);
    addOption(preferences, Option::GradientBackground);
    connect(addItem(preferences, QT_TR_NOOP("Printer Font...")), &QAction::triggered, this,
            &TfrmCalvoraMain::choosePrinterFont);
    addDialog(preferences, QT_TR_NOOP("Reset Options..."), AppDialog::ResetOptions);
    connect(addItem(preferences, QT_TR_NOOP("R&eset to default size")), &QAction::triggered, this,
            &TfrmCalvoraMain::resetToDefaultSize);
    buildLanguageMenu(preferences);
    preferences->addSeparator();
    addOption(preferences, Option::RestorePositions);
    addOption(preferences, Option::ShowButtonHints);
    addOption(preferences, Option::ShowHints);
    addOption(preferences, Option::SavePositions);
    addOption(preferences, Option::ShowToolbarHints);

    QMenu* skinsMenu = addMenu(QT_TR_NOOP("S&kins"));
    connect(addItem(skinsMenu, QT_TR_NOOP("Select Skins...")), &QAction::triggered, this,
            &TfrmCalvoraMain::selectSkins);
    m_unskin = addItem(skinsMenu, QT_TR_NOOP("UnSkin"));
    connect(m_unskin, &QAction::triggered, this, &TfrmCalvoraMain::unskin);

    m_windowsMenu = addMenu(QT_TR_NOOP("&Windows"));
    // The filter keeps the menu enabled only while it holds window items; tool windows add their
    // own actions to it in addToWindowsMenu.
    m_windowsMenu->installEventFilter(this);

    QMenu* help = addMenu(QT_TR_NOOP("&Help"));
    connect(addItem(help, QT_TR_NOOP("Contents...")), &QAction::triggered, this, [this] {
        HelpRouter::request(this, {HelpRouter::Command::Contents, 0, {}});
    });
    connect(addItem(help, QT_TR_NOOP("Topic Search...")), &QAction::triggered, this,
            [this] { HelpRouter::requestTopic(this, 0); });
    connect(addItem(help, QT_TR_NOOP("Help on Help...")), &QAction::triggered, this,
            [this] { HelpRouter::requestTopic(this, kHelpTopicHelpOnHelp); });
    help->addSeparator();
    connect(addItem(help, QT_TR_NOOP("Brindlemoor's Homepage...")), &QAction::triggered, this,
            [this] { openWebPage(kMakerHomepage); });
    connect(addItem(help, QT_TR_NOOP("Calvora' Homepage")), &QAction::triggered, this,
            [this] { openWebPage(kProductHomepage); });
    connect(addItem(help, QT_TR_NOOP("Support Groups Homepage...")), &QAction::triggered, this,
            [this] { openWebPage(kSupportForum); });
    connect(addItem(help, QT_TR_NOOP("Prepare an e-mail to support...")), &QAction::triggered, this,
            &TfrmCalvoraMain::mailSupport);
    connect(addItem(help, QT_TR_NOOP("What's new via email...")), &QAction::triggered, this,
            &TfrmCalvoraMain::mailWhatsNew);
    help->addSeparator();
    addDialog(help, QT_TR_NOOP("Tips..."), AppDialog::Tips);
    help->addSeparator();
    addDialog(help, QT_TR_NOOP("About..."), AppDialog::About);
}

void TfrmCalvoraMain::buildLanguageMenu(QMenu* preferences) {
    QMenu* menu = preferences->addMenu(QString());
    m_texts.add(menu->menuAction(), &QAction::setText, QT_TR_NOOP("&Language"));
    // The group makes the choices exclusive.
    auto* group = new QActionGroup(menu);
    const QString chosen = TAppLanguage::storedChoice(m_settings);
    // Each language is named in itself; the codes are what the settings file keeps.
    const std::pair<QString, const char*> choices[] = {
        {QString(), nullptr},
        {QStringLiteral("en"), "English"},
        {QStringLiteral("de"), "Deutsch"},
    };
    // The entry with an empty code is System Default; only its caption goes through translation.
    for (const auto& [code, name] : choices) {
        QAction* action = menu->addAction(QString());
        if (name == nullptr)
            m_texts.add(action, &QAction::setText, QT_TR_NOOP("System Default"));
        else
            action->setText(QString::fromUtf8(name));
        action->setCheckable(true);
        // One item is checked when the stored choice is empty, "en" or "de"; any other stored code
        // leaves none checked.
        action->setChecked(code == chosen);
        action->setData(code);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
        m_languageActions.push_back(action);
    }
}

// The choice is written first; if the write fails, the running language is left as it is.
void TfrmCalvoraMain::chooseLanguage(const QString& choice) {
    if (!StoreSettings(this, m_context.userPrompts(), m_settings,
                       [&] { TAppLanguage::storeChoice(m_settings, choice); }))
        return;
    // The context may have no language object, in which case only the setting changes.
    if (m_context.language != nullptr)
        m_context.language->apply(TAppLanguage::languageOf(choice));
}

// Finds a language item by the code stored in its data, and returns null for a code that is not
// offered.
QAction* TfrmCalvoraMain::languageAction(const QString& choice) const {
    for (QAction* action : m_languageActions)
        if (action->data().toString() == choice)
            return action;
    return nullptr;
}

QWidget* TfrmCalvoraMain::buildLaunchers() {
    auto* background = new LaunchBackground(this);
    m_background = background;
    // The menus already exist at this point, so this reads the option's menu mark.
    background->setGradient(isOptionChecked(Option::GradientBackground));

    auto* outer = new QVBoxLayout(background);
    outer->setContentsMargins(18, 14, 18, 12);
    outer->setSpacing(12);

    auto* title = new QLabel(QStringLiteral("Calvora"), background);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* subtitle = new QLabel(background);
    m_texts.add(subtitle, &QLabel::setText,
                QT_TR_NOOP("Loan analysis: calculators, schedules and advice"));
    subtitle->setObjectName(QStringLiteral("lblSubtitle"));
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(0);
    heading->addWidget(title);
    heading->addWidget(subtitle);
    outer->addLayout(heading);

    auto makeButton = [this](const LaunchEntry& entry, QWidget* parent) {
        auto* button = new QToolButton(parent);
        button->setObjectName(QString::fromUtf8(entry.objectName));
        m_texts.add(button, &QAbstractButton::setText, kLaunchTextContext, entry.button);
        button->setIcon(LaunchIcon(entry.kind));
        button->setIconSize(QSize(28, 28));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Buttons are at least 40 pixels high, or taller if the style asks for it.
        button->setMinimumHeight(std::max(40, button->sizeHint().height()));
        button->setEnabled(m_context.windows.has(entry.kind));
        HelpRouter::setTopic(button, entry.helpTopic);
        const ToolKind kind = entry.kind;
        connect(button, &QToolButton::clicked, this, [this, kind] { openWindow(kind); });
        // Stored by kind for applyButtonHints and launchButton.
        m_launchButtons[static_cast<std::size_t>(kind)] = button;
        return button;
    };

    auto* loanBox = new QGroupBox(background);
    m_texts.add(loanBox, &QGroupBox::setTitle, QT_TR_NOOP(" Loan "));
    loanBox->setObjectName(QStringLiteral("gbLoan"));
    auto* loanGrid = new QGridLayout(loanBox);
    loanGrid->setSpacing(8);
    auto* scheduleBox = new QGroupBox(background);
    m_texts.add(scheduleBox, &QGroupBox::setTitle, QT_TR_NOOP("  Schedules - Cash Flows "));
    scheduleBox->setObjectName(QStringLiteral("gbSchedules"));
    auto* scheduleLayout = new QVBoxLayout(scheduleBox);
    auto* adviserBox = new QGroupBox(background);
    m_texts.add(adviserBox, &QGroupBox::setTitle, QT_TR_NOOP(" Advisers "));
    adviserBox->setObjectName(QStringLiteral("gbAdvisers"));
    auto* adviserLayout = new QVBoxLayout(adviserBox);

    int loanIndex = 0;
    for (const LaunchEntry& entry : LaunchEntries()) {
        switch (entry.group) {
        case LaunchGroup::Loan: {
            // Top to bottom in two columns: the first four left, the rest right.
            const int row = loanIndex % 4;
            // Only Loan entries advance loanIndex. The fifth one (index 4) lands at row 0, column
            // 1, so seven Loan entries leave three in the right column.
            const int column = loanIndex / 4;
            loanGrid->addWidget(makeButton(entry, loanBox), row, column);
            ++loanIndex;
            break;
        }
        case LaunchGroup::Schedules:
            scheduleLayout->addWidget(makeButton(entry, scheduleBox));
            break;
        case LaunchGroup::Advisers:
            adviserLayout->addWidget(makeButton(entry, adviserBox));
            break;
        }
    }

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    // The stretch factors 2 and 1 give the Loan box two thirds of the spare width.
    columns->addWidget(loanBox, 2);
    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(scheduleBox);
    right->addWidget(adviserBox);
    right->addStretch(1);
    columns->addLayout(right, 1);
    outer->addLayout(columns);
    outer->addStretch(1);
    return background;
}

void TfrmCalvoraMain::buildStatusBar() {
    // The version panel in the interface language; the others name no words to translate.
    const QString texts[3] = {QString(), QString(), QStringLiteral("\u00a9 Brindlemoor Software")};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(texts[i], statusBar());
        panel->setObjectName(QStringLiteral("statusPanel%1").arg(i + 1));
        panel->setContentsMargins(4, 0, 4, 0);
        // Only the third panel stretches; the first two get fixed widths in layoutStatusPanels.
        statusBar()->addWidget(panel, i == 2 ? 1 : 0);
        m_statusPanels[static_cast<std::size_t>(i)] = panel;
    }
    // The transform fills %1 with the program version after translation, so a translated text
    // keeps the placeholder.
    m_texts.add(m_statusPanels[0], &QLabel::setText, QT_TR_NOOP("Calvora v.%1 01/03/2010"),
                [](const QString& text) { return text.arg(Version()); });
    // Resize events of the bar reach eventFilter, which lays the panels out again.
    statusBar()->installEventFilter(this);
    layoutStatusPanels();
}

// at() throws std::out_of_range for an index outside 0 to 2.
QLabel* TfrmCalvoraMain::statusPanel(int index) const {
    return m_statusPanels.at(static_cast<std::size_t>(index));
}

// The first two panels take fixed shares of the bar's width, recomputed on every resize: at 624
// pixels they are about 220 and 120 wide, and the third takes the rest.
void TfrmCalvoraMain::layoutStatusPanels() {
    const int width = statusBar()->width();
    m_statusPanels[0]->setFixedWidth(static_cast<int>(width * 0.3525641025641025641));
    m_statusPanels[1]->setFixedWidth(static_cast<int>(width * 0.19230769230769230769));
}

// ---- options ------------------------------------------------------------------------------

bool TfrmCalvoraMain::isOptionChecked(Option option) const {
    const QAction* action = m_options[static_cast<std::size_t>(option)];
    if (action != nullptr)
        return action->isChecked();
    return m_settings.Fields().*(EntryOf(option).key.Field);
}

QAction* TfrmCalvoraMain::optionAction(Option option) const {
    return m_options[static_cast<std::size_t>(option)];
}

QAction* TfrmCalvoraMain::launchAction(ToolKind kind) const {
    return m_launchActions[static_cast<std::size_t>(kind)];
}

QToolButton* TfrmCalvoraMain::launchButton(ToolKind kind) const {
    return m_launchButtons[static_cast<std::size_t>(kind)];
}

void TfrmCalvoraMain::writeOption(Option option, bool value) {
    StoreSettings(this, m_context.userPrompts(), m_settings,
                  [&] { m_settings.Set(EntryOf(option).key, value); });
}

// Only two options act at once here. The others are read when a tool window opens, when the window
// starts, or when it closes.
void TfrmCalvoraMain::toggleOption(Option option) {
    QAction* action = optionAction(option);
    // A menu click has already flipped the mark; a call from code flips it here.
    const bool fromMenu = sender() == action;
    // A call from code flips the mark itself, so the write below stores the new state.
    if (!fromMenu)
        action->setChecked(!action->isChecked());
    writeOption(option, action->isChecked());
    if (option == Option::ShowButtonHints)
        applyButtonHints();
    if (option == Option::GradientBackground)
        static_cast<LaunchBackground*>(m_background)->setGradient(action->isChecked());
}

// Every catalog entry has a button from buildLaunchers, so launchButton is never null here. Each
// hint is translated when applied and passed through UiText; with the option off, the tooltips are
// cleared.
void TfrmCalvoraMain::applyButtonHints() {
    const bool show = isOptionChecked(Option::ShowButtonHints);
    for (const LaunchEntry& entry : LaunchEntries()) {
        QToolButton* button = launchButton(entry.kind);
        button->setToolTip(
            show ? UiText(QCoreApplication::translate(kLaunchTextContext, entry.hint)) : QString());
    }
}

// ---- window table -------------------------------------------------------------------------

TToolWindow* TfrmCalvoraMain::openWindow(ToolKind kind) {
    // A return of 0 means every slot of this kind is taken, and it leads to the maximum message
    // below.
    const int copy = m_table.firstFreeCopy(kind);
    if (copy == 0) {
        m_context.userPrompts().inform(this, tr(kMaximumReached));
        // The copies already open come forward, the second last, so the user sees them.
        for (int open = 1; open <= kCopiesPerKind; ++open)
            if (TToolWindow* window = m_table.slot(kind, open).window)
                window->bringToFront();
        return nullptr;
    }
    // Checked after the maximum message, so the message shows even for an unregistered kind.
    if (!m_context.windows.has(kind))
        return nullptr;
    // The cursor comes back on every return, and also when create or setupWindow throws.
    WaitCursor wait;
    WindowSlot& slot = m_table.slot(kind, copy);
    // The window gets the table's latest values, so it can start from the last calculation of its
    // kind.
    TToolWindow* window =
        m_context.windows.create(kind, this, ToolWindowContext{m_context, m_table.latest()});
    if (window == nullptr)
        return nullptr;
    // The slot is filled before setup, and setup receives a pointer to it.
    slot.window = window;
    ToolWindowSetup setup;
    setup.copy = copy;
    setup.slot = &slot;
    setup.showButtonHints = isOptionChecked(Option::ShowButtonHints);
    setup.restorePositions = isOptionChecked(Option::RestorePositions);
    setup.savePositions = isOptionChecked(Option::SavePositions);
    // Only Amortization and Refinance windows get the pending file and the two extra hint options;
    // other kinds keep ToolWindowSetup's defaults for them.
    const bool takesFiles = kind == ToolKind::Amortization || kind == ToolKind::Refinance;
    if (takesFiles) {
        setup.pendingDataFile = m_pendingDataFile;
        setup.showToolbarHints = isOptionChecked(Option::ShowToolbarHints);
        setup.showHints = isOptionChecked(Option::ShowHints);
    }
    window->setupWindow(setup);
    // Cleared after setup, so a later copy does not read the same file again.
    if (takesFiles)
        m_pendingDataFile.clear();
    window->addToWindowsMenu(m_windowsMenu);
    return window;
}

// DataFileKind maps the file to a tool kind. An unknown kind, or one without a registered window,
// gets the unsupported-file message and clears any pending path.
void TfrmCalvoraMain::openDataFile(const QString& path) {
    const std::optional<ToolKind> kind = DataFileKind(path);
    if (!kind || !m_context.windows.has(*kind)) {
        m_context.userPrompts().fail(this, tr(kUnsupportedFile));
        m_pendingDataFile.clear();
        return;
    }
    // A tool that cannot read the file says why itself; an error raised while its window
    // opens is shown with its own message, not as an unsupported file.
    m_pendingDataFile = path;
    try {
        openWindow(*kind);
    } catch (const calvora::ECalvoraError& error) {
        m_context.userPrompts().fail(this, QString::fromUtf8(error.what()));
    }
    // The pending path is cleared on every way out of this method.
    m_pendingDataFile.clear();
}

// Only the first path is opened; the rest are ignored.
void TfrmCalvoraMain::dropFiles(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    m_pendingDataFile = paths.first();
    openDataFile(m_pendingDataFile);
}

void TfrmCalvoraMain::dragEnterEvent(QDragEnterEvent* event) {
    // Accepting only drags that carry URLs makes the cursor refuse other drops.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmCalvoraMain::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    dropMimeData(*event->mimeData());
}

// URLs that are not local files are skipped; if none remain, dropFiles does nothing.
void TfrmCalvoraMain::dropMimeData(const QMimeData& data) {
    QStringList paths;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    dropFiles(paths);
}

// ---- lifecycle ----------------------------------------------------------------------------

void TfrmCalvoraMain::showEvent(QShowEvent* event) {
    // Places the window at most once, if the constructor has not done it already.
    if (!m_boundsApplied) {
        m_boundsApplied = true;
        if (m_startBounds.minimumHeight > 0)
            setMinimumHeight(std::min(m_startBounds.minimumHeight, m_screen.height()));
        PlaceWindow(*this, m_startBounds.rect);
    }
    // The hints are applied again each time the window is shown.
    applyButtonHints();
    QMainWindow::showEvent(event);
}

void TfrmCalvoraMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The zero-delay timer runs firstActivation after the activation event has been handled; every
    // activation also retries a pending data file.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &TfrmCalvoraMain::firstActivation);
}

// The tips dialog runs only on the first activation; later activations only open a pending file.
void TfrmCalvoraMain::firstActivation() {
    if (m_firstActivation) {
        m_firstActivation = false;
        m_context.dialogs.run(AppDialog::Tips, this, m_context);
    }
    if (!m_pendingDataFile.isEmpty())
        openDataFile(m_pendingDataFile);
}

// Bounds are written only with Save Positions on, and the close goes ahead whether or not the
// write succeeds.
void TfrmCalvoraMain::closeEvent(QCloseEvent* event) {
    if (isOptionChecked(Option::SavePositions)) {
        StoreSettings(this, m_context.userPrompts(), m_settings,
                      [&] { m_settings.WriteBounds(kBoundsSection, BoundsToStore(*this)); });
    }
    QMainWindow::closeEvent(event);
}

bool TfrmCalvoraMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_windowsMenu &&
        (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved)) {
        // The removed action is still counted while its event is delivered.
        QTimer::singleShot(0, this, &TfrmCalvoraMain::updateMenuStates);
        // This direct call covers an added action at once.
        updateMenuStates();
    }
    if (watched == statusBar() && event->type() == QEvent::Resize)
        layoutStatusPanels();
    return QMainWindow::eventFilter(watched, event);
}

// Separators are not counted, so the Windows menu is enabled only when it holds at least one
// window item. UnSkin follows the stored HasSkinned flag.
void TfrmCalvoraMain::updateMenuStates() {
    int items = 0;
    for (QAction* action : m_windowsMenu->actions())
        items += action->isSeparator() ? 0 : 1;
    m_windowsMenu->menuAction()->setEnabled(items > 0);
    m_unskin->setEnabled(m_settings.Fields().HasSkinned);
}

void TfrmCalvoraMain::resetToDefaultSize() {
    // Leaves a maximised or minimised state first, so the resize takes effect.
    showNormal();
    resize(kDesignWidth, kDesignHeight);
}

// ---- skins --------------------------------------------------------------------------------

void TfrmCalvoraMain::applyStoredSkin() {
    // With no stored skin name, the engine is left alone and only its state is written back. A
    // named skin is loaded only if HasSkinned is set and the file exists and loads; otherwise
    // skinning is switched off.
    const auto& fields = m_settings.Fields();
    if (!fields.SkinName.empty()) {
        const QString path = TSkinEngine::skinFilePath(Std(fields.SkinPath), Std(fields.SkinName));
        if (fields.HasSkinned && QFileInfo(path).isFile() && m_skins.loadSkinFile(path)) {
            m_skins.setActive(false);
            m_skins.setActive(true);
        } else {
            m_skins.setActive(false);
        }
    }
    StoreSettings(this, m_context.userPrompts(), m_settings,
                  [&] { m_settings.Set(appkeys::HasSkinned, m_skins.isActive()); });
}

void TfrmCalvoraMain::refreshSkinState() {
    updateMenuStates();
    // The background repaints from the palette colours it reads in paintEvent.
    m_background->update();
}

void TfrmCalvoraMain::selectSkins() {
    TfrmSkin dialog(m_context, m_skins, this);
    // Only a skin chosen in the dialog is switched on; after UnSkin the engine still holds
    // the old one.
    if (dialog.exec() == QDialog::Accepted && dialog.skinChosen()) {
        m_skins.setActive(true);
        m_skins.applyToAllWindows();
    }
    refreshSkinState();
}

// Clearing the name means applyStoredSkin at the next start skips loading. The path goes back to
// the skins folder under the program.
void TfrmCalvoraMain::unskin() {
    m_skins.setActive(false);
    StoreSettings(this, m_context.userPrompts(), m_settings, [&] {
        m_settings.Set(appkeys::SkinPath, "./skins/");
        m_settings.Set(appkeys::SkinName, "");
        m_settings.Set(appkeys::HasSkinned, false);
    });
    refreshSkinState();
    // Disabled directly, because refreshSkinState reads HasSkinned from the settings, and a failed
    // write can leave it set.
    m_unskin->setEnabled(false);
}

// ---- printing -----------------------------------------------------------------------------

void TfrmCalvoraMain::choosePrinterFont() {
    const auto& fields = m_settings.Fields();
    // A stored size of zero or less opens the dialog at 10 points.
    QFont current(Std(fields.PrinterFontName),
                  fields.PrinterFontSize > 0 ? fields.PrinterFontSize : 10);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, this, tr("Printer Font"));
    // Cancel leaves the settings untouched.
    if (!ok)
        return;
    StoreSettings(this, m_context.userPrompts(), m_settings, [&] {
        m_settings.Set(appkeys::PrinterFontName, chosen.family().toStdString());
        m_settings.Set(appkeys::PrinterFontSize, static_cast<std::int32_t>(chosen.pointSize()));
    });
}

void TfrmCalvoraMain::printerSetup() {
    // The dialog gets the settings, the prompts and the list of system printers.
    TfrmSetPrinter dialog(m_settings, m_context.userPrompts(), SystemPrinters(), this);
    dialog.exec();
}

// ---- help menu ----------------------------------------------------------------------------

void TfrmCalvoraMain::openWebPage(const char* url) {
    // The address constants are plain ASCII, so decoding them as Latin-1 keeps them as written.
    const QString address = QString::fromLatin1(url);
    OpenDesktopLink(this, QUrl(address), address, DesktopLinkKind::WebPage, m_context.userPrompts(),
                    m_context.openLink);
}

namespace {

// Subject and body become query items of a mailto URL, and QUrlQuery encodes characters that a URL
// cannot hold as they are.
void OpenMail(QWidget* parent, const AppContext& context, const QString& address,
              const QString& subject, const QString& body) {
    QUrl url(QStringLiteral("mailto:") + address);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), subject);
    query.addQueryItem(QStringLiteral("body"), body);
    url.setQuery(query);
    OpenDesktopLink(parent, url, address, DesktopLinkKind::Mail, context.userPrompts(),
                    context.openLink);
}

} // namespace

// On Yes, opens a mail filled in with the program version. On No, shows the address to write to by
// hand, together with the version.
void TfrmCalvoraMain::mailSupport() {
    const QString confirm =
        tr("This will open your default email program and start\r\nan email to our support group. "
           "You'll enter your\r\nquestion or comment, review the email and send.\r\n\r\nThis will "
           "probably not work for \"AOL\" users and\r\nother Web based email programs such as "
           "Hotmail.\r\n\r\nContinue?");
    const QString address = QString::fromLatin1(kSupportAddress);
    if (m_context.userPrompts().ask(this, confirm, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::Yes)) {
        // The subject stays English: the support group sorts its mail by it.
        OpenMail(this, m_context, address, QStringLiteral("Support Question: Calvora"),
                 tr("Calvora %1\n\nPlease enter your question below.\n\n"
                    "Please provide a specific example when possible.\n\n"
                    "Use a calculator's copy feature so you can paste your results "
                    "from a calculation into this email.")
                     .arg(Version()));
        return;
    }
    m_context.userPrompts().inform(
        this, tr("If you are using \"AOL\" or a Web based\r\nemail program and you want to "
                 "send an e-mail to us,\r\nplease send it to:\r\n\r\n%1\r\n\r\n"
                 "Please don't forget to tell us the name of the program\r\nand the version you "
                 "are running. Note: we publish 3 programs\r\nthat have an amortization "
                 "schedule! We have to know which\r\nprogram you are asking about :-)\r\n\r\n"
                 "Please also state your question clearly.\r\n\r\nFYI: if you are writing "
                 "about this program, it is called:\r\n\r\nCalvora  Version: %2")
                  .arg(address, Version()));
}

// Shows both addresses, and opens a mail to the responder only on Ok; Cancel does nothing more.
void TfrmCalvoraMain::mailWhatsNew() {
    const QString support = QString::fromLatin1(kSupportAddress);
    const QString responder = QString::fromLatin1(kWhatsNewAddress);
    const QString text =
        tr("Your e-mail program will be opened\r\nwith an address to an "
           "autoresponder.\r\nIf you send the message, you'll soon\r\nhave a reply "
           "back which will provide\r\nthe latest information about Calvora.\r\r"
           "Just click on your [Send] button.\r\nTry it. It's a great way to stay "
           "up-to-date.\r\n\r\nPlease do not include a message!\r\nWe can't read "
           "them when they are\r\nsent to this address. Use this\r\nsupport email "
           "address instead:\r\r%1\r\r"
           "If you use AOL or a Web based e-mail program,\r\nthen your email program "
           "will not automatically start.\r\nPlease simply send an e-mail to this "
           "address:\r\r%2\r\r")
            .arg(support, responder);
    // The subject stays English: the autoresponder answers to it.
    if (m_context.userPrompts().ask(this, text, QMessageBox::Ok | QMessageBox::Cancel,
                                    QMessageBox::Ok))
        OpenMail(this, m_context, responder, QStringLiteral("Calvora: What's New?"),
                 tr("Don't add a message!\n\nJust send this one and you'll receive an "
                    "up to date \"What's New\" sheet back in your e-mail in a few "
                    "minutes."));
}
