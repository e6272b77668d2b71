/*
 * Builds and runs the refinance adviser window: a tab widget of three input pages, the Results
 * page and the Options page, with menus, a button row and a status bar. Values move in one cycle:
 * sendValues reads the input pages into m_values and hands them to the buffer, the buffer
 * calculates, and showValues and showResults read everything back for display. Navigation, the
 * Options page and the output buttons are kept in step by pageChanged, which is the single place
 * that enables actions and swaps the Next/Calc caption. Every translatable caption is remembered
 * untranslated so applyLanguage can set it again when the interface language changes.
 */
#include "app/refinance/refinance_window.h"

#include "app/calculators/calc_window_texts.h"
#include "app/refinance/refinance_controls.h"
#include "app/refinance/refinance_input_pages.h"
#include "app/refinance/refinance_options_page.h"
#include "app/refinance/refinance_results_page.h"
#include "app/shell/app_context.h"
#include "app/shell/help_router.h"
#include "app/shell/latest_calculations.h"
#include "app/shell/settings_writes.h"
#include "app/shell/skin_engine.h"
#include "app/shell/tool_window_places.h"
#include "app/shell/user_prompts.h"
#include "app/widgets/ui_text.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize kDesignSize(671, 511);
constexpr int kMinimumHeight = 473;
// Next's caption on every page but the last input page, where kCalcCaption takes its place.
constexpr const char* kNextCaption = QT_TRANSLATE_NOOP("TadvRefinance", "Ne&xt");
constexpr const char* kCalcCaption = QT_TRANSLATE_NOOP("TadvRefinance", "&Calc");
constexpr const char* kPriorCaption = QT_TRANSLATE_NOOP("TadvRefinance", "Pr&ior");

// The pages' tab captions and the Navigate menu's jumps to them, in page order.
constexpr const char* kPageNames[] = {QT_TRANSLATE_NOOP("TadvRefinance", "General Information"),
                                      QT_TRANSLATE_NOOP("TadvRefinance", "Current Financing"),
                                      QT_TRANSLATE_NOOP("TadvRefinance", "Possible Financing"),
                                      QT_TRANSLATE_NOOP("TadvRefinance", "Results"),
                                      QT_TRANSLATE_NOOP("TadvRefinance", "Options")};
// Shorter jump captions for the Navigate menu, indexed by page like kPageNames so both arrays must
// keep the order of the Page enum.
constexpr const char* kPageJumps[] = {QT_TRANSLATE_NOOP("TadvRefinance", "General Info"),
                                      QT_TRANSLATE_NOOP("TadvRefinance", "Current Financing"),
                                      QT_TRANSLATE_NOOP("TadvRefinance", "Possible Financing"),
                                      QT_TRANSLATE_NOOP("TadvRefinance", "&Narrative"),
                                      QT_TRANSLATE_NOOP("TadvRefinance", "&Options")};

} // namespace

// m_buffer is built from m_settings, so m_settings must stay declared before m_buffer in the class
// for this initialiser order to hold.
TadvRefinance::TadvRefinance(QWidget* owner, const ToolWindowContext& context)
    : TToolWindow(owner, context)
    , m_settings(context.app.settingsStore())
    , m_masks(context.app.masks)
    , m_buffer(m_settings)
    , m_title(tr("Refinance Adviser")) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    HelpRouter::setTopic(this, 94);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pgcRefinance"));
    // The input pages sit in page order, so m_inputs[i] is also tab i; sendValues and pageChanged
    // rely on that.
    m_inputs = {new TRefinanceGeneralPage(m_masks), new TRefinanceCurrentPage(m_masks),
                new TRefinancePossiblePage(m_masks)};
    m_results = new TRefinanceResultsPage;
    m_optionsPage = new TRefinanceOptionsPage(m_masks);
    QWidget* pageWidgets[] = {m_inputs[0], m_inputs[1], m_inputs[2], m_results, m_optionsPage};
    // Tabs are added before currentChanged is connected, so the first tab's change does not reach
    // pageChanged here.
    for (int i = 0; i < kPageCount; ++i)
        m_pages->addTab(pageWidgets[i], tr(kPageNames[i]));
    HelpRouter::setTopic(m_optionsPage, 301);
    // Any edit on an input page marks the window modified, which is what askToSave checks before
    // opening or closing.
    for (TRefinanceInputPage* page : m_inputs)
        connect(page, &TRefinanceInputPage::edited, this, [this] { m_modified = true; });

    buildMenus();
    layout->addWidget(m_pages, 1);
    layout->addWidget(buildButtons());
    auto* status = new QStatusBar(this);
    m_status = new QLabel(status);
    status->addWidget(m_status, 1);
    layout->addWidget(status);
    connect(m_pages, &QTabWidget::currentChanged, this, &TadvRefinance::pageChanged);

    setWindowTitle(plainCaption());
    m_buffer.SetTitle(m_title.toStdString());
    resize(kDesignSize);
    setMinimumHeight(kMinimumHeight);
    setAcceptDrops(true);
    // Counts this run through the buffer inside StoreSettings, which takes care of the settings
    // write.
    StoreSettings(this, app().userPrompts(), m_settings, [this] { m_buffer.CountRun(); });
    const bool skinned = app().skins != nullptr && app().skins->isActive();
    // An invalid QColor tells the results page to use the plain base colour when no skin is
    // active.
    m_results->setSkinFace(skinned ? app().skins->faceColor() : QColor());
    // Called directly because the currentChanged connection came after the tabs, so the initial
    // enabling of Prior, Next and the output buttons happens here.
    pageChanged(GeneralPage);
}

TadvRefinance::~TadvRefinance() {
    latest().LastRefinanceCalculation.Release(m_buffer.Transfer());
}

void TadvRefinance::setupWindow(const ToolWindowSetup& setup) {
    // Kept until the first showing, where openOnFirstShow opens it after the opening values.
    m_pendingFile = setup.pendingDataFile;
    // The stored bounds are keyed by section name plus copy number, so copy 2 reads the section
    // name followed by "2" and each copy keeps its own place.
    if (setup.restorePositions)
        PlaceWindow(*this, StoredWindowBounds(m_settings,
                                              std::string(calvora::kRefinanceSection) +
                                                  std::to_string(setup.copy),
                                              geometry()));
    // The caption first: showing the window may open a file that names itself in it.
    setWindowTitle(m_title + QLatin1Char(' ') + QString::number(setup.copy));
    // The base setup may show the window, which runs openOnFirstShow.
    TToolWindow::setupWindow(setup);
    // Hints depend on the setup's showButtonHints, which is only known from here on.
    applyHints();
}

QString TadvRefinance::plainCaption() const {
    return m_title + QLatin1Char(' ') + QString::number(copyNumber());
}

QString TadvRefinance::dataFolder() const {
    return DataFolderPath(m_settings);
}

QString TadvRefinance::quickFile() const {
    // Converted through UTF-16 so a folder with non-Latin characters survives into the QString.
    return QString::fromStdU16String((m_settings.AppFolder() / "Last.ref").u16string());
}

int TadvRefinance::currentPage() const {
    return m_pages->currentIndex();
}

QAction* TadvRefinance::recentFileItem(int slot) const {
    return m_recent->item(static_cast<std::size_t>(slot));
}

// ---- construction ----------------------------------------------------------------------------

QAction* TadvRefinance::texted(QAction* action, const char* caption) {
    // The caption is translated once by the caller at creation; this stored copy lets
    // applyLanguage translate it again later.
    m_captions.emplace_back(action, caption);
    return action;
}

void TadvRefinance::buildMenus() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu(tr("&File"));
    texted(file->menuAction(), QT_TR_NOOP("&File"));
    // Open is on Ctrl+L; the keys of the other items follow the menu they are in.
    texted(file->addAction(tr("Open..."), QKeySequence(Qt::CTRL | Qt::Key_L), this,
                           &TadvRefinance::open),
           QT_TR_NOOP("Open..."));
    texted(
        file->addAction(tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { save(); }),
        QT_TR_NOOP("&Save"));
    texted(file->addAction(tr("Save &As..."), this, [this] { saveAs(); }),
           QT_TR_NOOP("Save &As..."));
    // The recent-files list lives in the File menu; picking an entry goes through openNamedFile,
    // which asks about unsaved edits first.
    m_recent = std::make_unique<RecentFilesMenu>(
        *file, this, [this](const QString& name) { openNamedFile(name); });
    file->addSeparator();
    texted(file->addAction(tr("E&xit"), this, &TadvRefinance::close), QT_TR_NOOP("E&xit"));

    QMenu* preferences = bar->addMenu(tr("Preferences"));
    texted(preferences->menuAction(), QT_TR_NOOP("Preferences"));
    texted(preferences->addAction(tr("R&eset to default size"), this,
                                  &TadvRefinance::resetToDefaultSize),
           QT_TR_NOOP("R&eset to default size"));

    QMenu* reports = bar->addMenu(tr("Reports"));
    texted(reports->menuAction(), QT_TR_NOOP("Reports"));
    texted(reports->addAction(tr("&Narrative"), this, [this] { showPage(ResultsPage); }),
           QT_TR_NOOP("&Narrative"));
    reports->addSeparator();
    QAction* printItem =
        texted(reports->addAction(tr("&Print"), this, &TadvRefinance::print), QT_TR_NOOP("&Print"));
    printItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    texted(reports->addAction(tr("Cop&y"), this, &TadvRefinance::copy), QT_TR_NOOP("Cop&y"));

    QMenu* navigate = bar->addMenu(tr("Na&vigate"));
    texted(navigate->menuAction(), QT_TR_NOOP("Na&vigate"));
    for (int page = 0; page < kPageCount; ++page) {
        // Each jump captures its page number by value, and m_navigate is indexed by page so
        // navigateAction(page) finds it.
        m_navigate[static_cast<std::size_t>(page)] = texted(
            navigate->addAction(tr(kPageJumps[page]), this, [this, page] { showPage(page); }),
            kPageJumps[page]);
    }
    navigate->addSeparator();
    // Their texts follow the page (see applyNavigationTexts).
    m_prior = navigate->addAction(tr(kPriorCaption), this, &TadvRefinance::prior);
    m_prior->setObjectName(QStringLiteral("actPrior"));
    m_next = navigate->addAction(tr(kNextCaption), this, &TadvRefinance::next);
    m_next->setObjectName(QStringLiteral("actNext"));

    QAction* helpItem = texted(bar->addAction(tr("&Help")), QT_TR_NOOP("&Help"));
    connect(helpItem, &QAction::triggered, this, &TadvRefinance::showHelp);
}

QWidget* TadvRefinance::buildButtons() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 2, 6, 2);
    // Hints are recorded for every button, but only buttons with a caption go into
    // m_buttonCaptions, so applyLanguage never overwrites the Prior and Next texts that come from
    // their actions.
    auto add = [&](const char* name, const char* caption, const char* hint, int topic) {
        auto* button = new QPushButton(tr(caption), bar);
        button->setObjectName(QString::fromLatin1(name));
        // Not auto-default, so Enter in a field does not press one of these buttons.
        button->setAutoDefault(false);
        HelpRouter::setTopic(button, topic);
        m_hints.emplace_back(button, hint);
        if (caption != nullptr)
            m_buttonCaptions.emplace_back(button, caption);
        row->addWidget(button);
        return button;
    };
    // Prior and Next are faces of the Navigate menu's actions and show their texts.
    QPushButton* prior = add("btnPrior", nullptr, QT_TR_NOOP("Prior Step"), 174);
    QPushButton* next = add("btnNext", nullptr, QT_TR_NOOP("Next step"), 175);
    ShowActionOnButton(*prior, *m_prior);
    ShowActionOnButton(*next, *m_next);
    row->addStretch();
    // Alt+H belongs to the Help menu of this window; the button answers F1 and clicks.
    connect(add("btnHelp", QT_TR_NOOP("Help"), QT_TR_NOOP("Help [F1]"), calctext::kHelpTopic),
            &QPushButton::clicked, this, &TadvRefinance::showHelp);
    connect(add("btnClose", QT_TR_NOOP("Close"), QT_TR_NOOP("Close [Esc]"), calctext::kCloseTopic),
            &QPushButton::clicked, this, &TadvRefinance::close);
    // The order here fixes the indices used by the connects below and the contents of
    // m_outputButtons.
    QPushButton* output[] = {
        add("btnPrint", QT_TR_NOOP("&Print"), QT_TR_NOOP("Print schedule [Ctrl][P]"),
            calctext::kPrintTopic),
        add("btnCopy", QT_TR_NOOP("Cop&y"), QT_TR_NOOP("Copy to clipboard."), calctext::kCopyTopic),
        add("btnReset", QT_TR_NOOP("R&eset"), QT_TR_NOOP("Reset - Clear all values."),
            calctext::kResetTopic),
        add("btnUndo", QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo changes since last calculation."),
            calctext::kUndoTopic)};
    connect(output[0], &QPushButton::clicked, this, &TadvRefinance::print);
    connect(output[1], &QPushButton::clicked, this, &TadvRefinance::copy);
    connect(output[2], &QPushButton::clicked, this, &TadvRefinance::reset);
    connect(output[3], &QPushButton::clicked, this, &TadvRefinance::undo);
    m_outputButtons.assign(std::begin(output), std::end(output));
    return bar;
}

void TadvRefinance::applyNavigationTexts() {
    m_prior->setText(tr(kPriorCaption));
    // On the Possible Financing page Next runs the calculation, so its caption becomes Calc there.
    m_next->setText(tr(m_pages->currentIndex() == PossiblePage ? kCalcCaption : kNextCaption));
}

void TadvRefinance::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        applyLanguage();
    TToolWindow::changeEvent(event);
}

void TadvRefinance::applyLanguage() {
    // Menu and action captions are translated again from the untranslated texts saved by texted.
    for (const auto& [action, caption] : m_captions)
        action->setText(tr(caption));
    for (const auto& [button, caption] : m_buttonCaptions)
        button->setText(tr(caption));
    for (int i = 0; i < kPageCount; ++i)
        m_pages->setTabText(i, tr(kPageNames[i]));
    applyNavigationTexts();
    applyHints();
    m_title = tr("Refinance Adviser");
    m_buffer.SetTitle(m_title.toStdString());
    // Without a current file the caption is title plus copy number; with one, setFileCaption
    // appends the file name in brackets.
    if (m_currentFile.isEmpty())
        setWindowTitle(plainCaption());
    else
        setFileCaption();
    // Before the first showing no values or texts are on the pages yet, so there is nothing to
    // translate again.
    if (!m_shownOnce)
        return; // the first showing puts the texts and values in
    // Unsent edits stay: the lists keep their rows, the options page is read first.
    if (m_pages->currentIndex() == OptionsPage) {
        // Options edited on the Options page are read into the buffer first, or showOptions below
        // would overwrite them with the stored ones.
        m_optionsPage->readOptions(m_options);
        m_buffer.SetOptions(m_options);
    }
    applyTexts();
    showOptions();
    // The narrative is rebuilt from the buffer's last calculation so its text follows the new
    // language without recalculating.
    m_buffer.RewriteNarrative();
    showResults();
}

void TadvRefinance::applyHints() {
    for (const auto& [control, hint] : m_hints)
        control->setToolTip(setup().showButtonHints ? UiText(tr(hint)) : QString());
}

void TadvRefinance::applyTexts() {
    // Fills the label texts of m_values and m_options from the buffer before the input pages show
    // them.
    m_buffer.GetTexts(m_values, m_options);
    for (TRefinanceInputPage* page : m_inputs)
        page->showTexts(m_values);
}

// ---- values ----------------------------------------------------------------------------------

bool TadvRefinance::guarded(const std::function<void()>& action) {
    // Any std::exception from the buffer action becomes a failure prompt with its message, and the
    // caller sees false.
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        // Callers set a wait cursor before buffer work, so it is taken down before the message box
        // appears.
        QApplication::restoreOverrideCursor();
        app().userPrompts().fail(this, UiText(QString::fromUtf8(error.what())));
        return false;
    }
}

void TadvRefinance::showValues() {
    // Reloads m_values from the buffer, so the pages show the buffer's values rather than unsent
    // edits.
    m_buffer.GetTransfer(m_values);
    for (TRefinanceInputPage* page : m_inputs)
        page->showValues(m_values);
    showResults();
}

void TadvRefinance::showResults() {
    // A narrative of other values is never shown beside these.
    if (!m_buffer.HasCalculation()) {
        m_results->clear();
        return;
    }
    m_results->showResults(m_buffer.Transfer().NarrativeLines, m_buffer.Figures(),
                           m_buffer.Benefit());
}

bool TadvRefinance::sendValues() {
    // Starts from the buffer's values so fields that no page reads keep what the buffer holds.
    m_buffer.GetTransfer(m_values);
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        // readValues returns the field whose value does not fit; the first page with such a field
        // is shown and that field takes focus, and later pages are not read.
        if (QWidget* tooLarge = m_inputs[i]->readValues(m_values)) {
            m_pages->setCurrentIndex(static_cast<int>(i));
            app().userPrompts().fail(this, tr("Value is not within required range"));
            tooLarge->setFocus();
            return false;
        }
    }
    // Only when all three pages read cleanly do the values reach the buffer.
    m_buffer.SetTransfer(m_values);
    return true;
}

void TadvRefinance::calc() {
    if (!sendValues())
        return;
    // The wait cursor is restored by guarded on failure and by the line below on success.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool done = guarded([this] { m_buffer.Calculate(); });
    if (!done) {
        // The old narrative belongs to other values: the Results page is cleared.
        showResults();
        return;
    }
    QApplication::restoreOverrideCursor();
    // Shows the calculated values and, through showResults, the new narrative, figures and chart.
    showValues();
    // Only a successful calculation is recorded as the latest refinance calculation.
    latest().LastRefinanceCalculation.Set(m_buffer.Transfer());
    m_pages->setCurrentIndex(ResultsPage);
}

void TadvRefinance::undo() {
    // Reads the buffer's values back into the pages, dropping edits made since the last send.
    showValues();
}

// ---- navigation ------------------------------------------------------------------------------

void TadvRefinance::next() {
    // On the last input page Next means Calc and does not move on by itself; calc switches to
    // Results when it succeeds.
    if (m_pages->currentIndex() == PossiblePage) {
        calc();
        return;
    }
    // The modulo wraps, but Next is disabled from Results on, so in use it only steps General to
    // Current to Possible.
    showPage((m_pages->currentIndex() + 1) % kPageCount);
}

void TadvRefinance::prior() {
    // Adding kPageCount keeps the index non-negative: from Results (3) this gives (3 + 5 - 1) % 5
    // = 2; from General it would wrap to Options, but Prior is disabled there.
    showPage((m_pages->currentIndex() + kPageCount - 1) % kPageCount);
}

void TadvRefinance::showPage(int page) {
    m_pages->setCurrentIndex(page);
}

void TadvRefinance::pageChanged(int index) {
    // m_page holds the page being left, because currentChanged only reports the new one.
    const int left = m_page;
    m_page = index;
    // Leaving Options in any direction writes the edited options to the buffer and the settings.
    if (left == OptionsPage && index != OptionsPage)
        storeOptions();
    const bool options = index == OptionsPage;
    // Print, Copy, Reset and Undo are off on the Options page only.
    for (QWidget* button : m_outputButtons)
        button->setEnabled(!options);
    // Prior is on for Current, Possible and Results; Next for General, Current and Possible; both
    // are off on Options.
    m_prior->setEnabled(index != GeneralPage && !options);
    m_next->setEnabled(index <= PossiblePage);
    applyNavigationTexts();
    if (options) {
        // The stored options are loaded again on entering Options; a load error is shown and the
        // page still shows what the buffer has.
        guarded([this] { m_buffer.LoadOptions(); });
        showOptions();
    } else if (index <= PossiblePage) {
        // Only input pages take focus here; the Results page keeps its own focus.
        m_inputs[static_cast<std::size_t>(index)]->focusFirst();
    }
}

void TadvRefinance::showOptions() {
    // Label texts are loaded along with the options because the options page shows both.
    m_buffer.GetTexts(m_values, m_options);
    m_buffer.GetOptions(m_options);
    m_optionsPage->showOptions(m_options);
}

void TadvRefinance::storeOptions() {
    m_optionsPage->readOptions(m_options);
    m_buffer.SetOptions(m_options);
    // The settings write runs inside StoreSettings, which deals with a write that fails.
    StoreSettings(this, app().userPrompts(), m_settings, [this] { m_buffer.SaveOptions(); });
}

// ---- keys and help ---------------------------------------------------------------------------

void TadvRefinance::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes; with a modifier the key goes on to the base window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TToolWindow::keyPressEvent(event);
}

void TadvRefinance::showHelp() {
    HelpRouter::requestTopic(this, m_pages->currentIndex() == OptionsPage ? 301 : 94);
}
