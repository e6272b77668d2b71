/*
 * A generic calculator tool window, laid out from a CalcWindowSpec and driven through a
 * TCalcWindowBinding that holds the calculation buffer. Construction builds the calculator and
 * options tabs, the buttons and the status bar, and reads the stored bounds. The first show then
 * pulls texts, options and values from the binding. On Calc, sendFields pushes the edits into the
 * buffer, the binding calculates, and getTransfer followed by showValues brings the results back.
 * The flags m_needsCalc, m_bufferStale, m_calculated and m_fresh track whether the inputs on
 * screen match the results shown, and they govern undo, print, copy and the marker colour.
 */
#include "app/calculators/calc_window.h"

#include "app/calculators/calc_window_controls.h"
#include "app/calculators/calc_window_output.h"
#include "app/calculators/calc_window_texts.h"
#include "app/shell/app_context.h"
#include "app/shell/app_notices.h"
#include "app/shell/help_router.h"
#include "app/shell/settings_writes.h"
#include "app/shell/tool_window_places.h"
#include "app/shell/user_prompts.h"
#include "app/widgets/num_edit.h"
#include "app/widgets/ui_text.h"
#include "calculators/value_limits.h"
#include "finance/date_math.h"
#include "finance/financial_lists.h"
#include "persistence/date_pattern.h"
#include "persistence/masks_unit.h"
#include "persistence/number_text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using calcwin::Text;

namespace {

using calctext::Tr;

// Group captions carry one blank on each side, as the group frames show them.
QString GroupCaption(const char* text) {
    // For example, a caption "Rate" becomes " Rate ".
    return QLatin1Char(' ') + Tr(text) + QLatin1Char(' ');
}

// A caption of the buffer's records (kept in English) in the interface language.
QString FieldCaption(const std::string& caption) {
    return Text(calvora::ShownCaption(caption));
}

// List rows (kept in English) as shown.
QStringList Items(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << Text(calvora::TranslateText(calvora::kListContext, item));
    return list;
}

// Selects a row the list offers; any other row selects none.
void SelectRow(QComboBox& box, int row) {
    // For example, row 5 in a three-row list, or row -1, clears the selection.
    box.setCurrentIndex(row >= 0 && row < box.count() ? row : -1);
}

// The rows and selection the buffer gives, without counting as a change of the user's.
void FillChoice(QComboBox& box, const std::vector<std::string>& items, int row) {
    // The box's signals stay blocked while the blocker lives, so the clear and refill emit no
    // index changes.
    const QSignalBlocker block(&box);
    box.clear();
    box.addItems(Items(items));
    // Shows every row without scrolling, and at least one for an empty list.
    box.setMaxVisibleItems(std::max(1, box.count()));
    SelectRow(box, row);
}

void SetMarkerColour(QLabel& marker, const QColor& colour) {
    QPalette palette = marker.palette();
    palette.setColor(QPalette::WindowText, colour);
    marker.setPalette(palette);
}

// Pixels per inch of the screen the window opens on, over the 96 the sizes are given in.
double ScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // For example, 144 dots per inch gives 1.5. With no screen, the sizes stay unscaled.
    return screen != nullptr ? screen->logicalDotsPerInch() / 96.0 : 1.0;
}

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
}

int ScaledPixels(int pixels, double scale) {
    // Platform rounding of pixel sizes is half to even.
    return static_cast<int>(std::nearbyint(pixels * scale));
}

} // namespace

TCalcWindow::TCalcWindow(QWidget* owner, const ToolWindowContext& context, CalcWindowSpec desc,
                         std::unique_ptr<TCalcWindowBinding> binding)
    : TToolWindow(owner, context)
    , m_desc(std::move(desc))
    , m_binding(std::move(binding))
    , m_settings(context.app.settingsStore())
    , m_masks(context.app.masks)
    , m_options(std::make_unique<OptionControls>()) {
    // The section name doubles as the settings section and the position key's prefix.
    setObjectName(m_desc.section);
    // The reset-size command; desktop shells offer no portable system menu, so the window
    // carries it in its own context menu.
    m_resetSizeAction = new QAction(this);
    connect(m_resetSizeAction, &QAction::triggered, this, &TCalcWindow::resetToDefaultSize);
    addAction(m_resetSizeAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pgcCalc"));
    auto* calculatorPage = new QWidget;
    auto* optionsPage = new QWidget;
    buildCalculatorPage(calculatorPage);
    buildOptionsPage(optionsPage);
    m_tabs->addTab(calculatorPage, QString());
    m_tabs->addTab(optionsPage, QString());
    // Connected only after both tabs exist, so the index change that adding the first tab causes
    // does not reach pageChanged.
    connect(m_tabs, &QTabWidget::currentChanged, this, &TCalcWindow::pageChanged);
    // A new assumed start date shows in the status bar at once.
    connect(context.app.notices.get(), &TAppNotices::assumedStartDateChanged, this,
            &TCalcWindow::refreshStatus);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setSizeGripEnabled(true);
    m_status = new QLabel(m_statusBar);
    m_status->setObjectName(QStringLiteral("lStatus"));
    m_statusBar->addWidget(m_status, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(9, 9, 9, 9);
    body->setSpacing(9);
    body->addWidget(m_tabs, 1);
    body->addWidget(buildButtons());
    layout->addLayout(body, 1);
    layout->addWidget(m_statusBar);
    // The tab order is chained once every control and button has been created.
    chainTabOrder();

    HelpRouter::setTopic(this, m_desc.helpTopic);

    applyFixedTexts();
    // Copy 1 stands in until setupWindow supplies the real copy number.
    showCaption(1);
    // Each construction adds one to the section's RunTimes counter.
    raiseUseCounter();

    const double scale = ScreenScale();
    const QSize size = defaultSize();
    resize(size);
    setMinimumHeight(ScaledPixels(m_desc.minimumHeight, scale));
    // With nothing stored the window opens below and right of its owner, cascaded from the
    // windows open already.
    const QPoint origin = CascadePosition(owner, size);
    // The cascaded design bounds go to readBounds alongside the stored key.
    m_designBounds = {origin.x(), origin.y(), size.width(), size.height()};
    m_bounds = readBounds(positionKey());
    // Markers start red until a Calc marks the results fresh.
    m_fresh = false;
}

TCalcWindow::~TCalcWindow() {
    // The controls are freed after this object's own parts; a field losing the focus while
    // the window is torn down must not call back into it.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

QSize TCalcWindow::defaultSize() const {
    const double scale = ScreenScale();
    // For example, 406×467 at scale 1.5 gives 609×700, because 700.5 rounds half to even.
    return {ScaledPixels(m_desc.resetSize.width(), scale),
            ScaledPixels(m_desc.resetSize.height(), scale)};
}

QString TCalcWindow::positionKey() const {
    // For example, section "AccelPayment" and copy 1 give "AccelPayment1".
    return m_desc.section + QString::number(copyNumber());
}

void TCalcWindow::raiseUseCounter() {
    const std::string section = ToStd(m_desc.section);
    std::int32_t runs = 0;
    try {
        // If the read throws, runs stays 0, so the counter is written as 1.
        runs = m_settings.ReadInteger(section, "RunTimes", 0);
    } catch (const calvora::EConvertError&) {
        // An unreadable counter starts again.
    }
    m_settings.WriteInteger(section, "RunTimes", runs + 1);
}

calvora::TBounds TCalcWindow::readBounds(const QString& key) const {
    const QSize screen = ScreenSize();
    return m_settings.ReadBounds(ToStd(key), m_designBounds, screen.width(), screen.height());
}

// ---- the main window's protocol -------------------------------------------------------------

void TCalcWindow::setupWindow(const ToolWindowSetup& setup) {
    ToolWindowSetup stored = setup;
    // Any copy number other than 2, such as 0 or 3, becomes 1.
    stored.copy = setup.copy == 2 ? 2 : 1;
    // The base stores the setup and shows the window; the caption and bounds come first.
    showCaption(stored.copy);
    if (stored.restorePositions)
        m_bounds = readBounds(m_desc.section + QString::number(stored.copy));
    // Placed before the window is shown, so that the window manager maps it there.
    applyBounds();
    TToolWindow::setupWindow(stored);
}

void TCalcWindow::applyBounds() {
    // Runs once: setupWindow and showEvent both call it, and only the first call places the
    // window.
    if (m_boundsApplied)
        return;
    m_boundsApplied = true;
    // The stored height is raised to the minimum height when it is smaller.
    PlaceWindow(*this, QRect(m_bounds.Left, m_bounds.Top, m_bounds.Width,
                             std::max(m_bounds.Height, minimumHeight())));
}

void TCalcWindow::showEvent(QShowEvent* event) {
    applyBounds();
    TToolWindow::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        // The buffer load runs only on the first show; later shows keep what is on screen.
        openOnFirstShow();
    }
}

void TCalcWindow::openOnFirstShow() {
    m_tabs->setCurrentIndex(CalculatorPage);
    focusFirstInput();
    // The buffer's texts must arrive before applyTexts builds labels and lists from them.
    m_binding->getTexts();
    applyTexts();
    loadShownOptions();
    bool withResults = false;
    // If opening the values throws, the error is shown, withResults stays false, and the remaining
    // steps still run.
    guarded([this, &withResults] { withResults = m_binding->openValues(); });
    m_binding->getOptions();
    showOptions();
    m_binding->getTransfer();
    showValues();
    showCalculated(withResults);
    // Without stored results the next Print or Copy calculates first.
    m_needsCalc = !withResults;
    showMarkers();
    applyHints();
}

QString TCalcWindow::caption() const {
    return Tr(m_desc.title);
}

void TCalcWindow::showCaption(int copy) {
    // For example, "Balloon Payment Calculator 2".
    const QString title = caption() + QLatin1Char(' ') + QString::number(copy);
    setWindowTitle(title);
    m_binding->setTitle(ToStd(title));
}

void TCalcWindow::applyFixedTexts() {
    m_resetSizeAction->setText(UiText(Tr(calctext::kResetSize)));
    m_tabs->setTabText(CalculatorPage, Tr(calctext::kCalculatorPage));
    m_tabs->setTabText(OptionsPage, Tr(calctext::kOptionsPage));
    for (const Button& button : m_buttons)
        button.button->setText(Tr(button.caption));
    for (QLabel* help : m_helpTexts)
        help->setText(Tr(calctext::kUnknownHelp));
}

void TCalcWindow::changeEvent(QEvent* event) {
    TToolWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    applyFixedTexts();
    // Before setup the copy number can be 0, which is shown as 1.
    showCaption(std::max(1, copyNumber()));
    // Before the first show the binding has given no texts, so only the fixed texts change.
    if (!m_opened)
        return;
    // Lists keep the row the user has selected instead of returning to the buffer's row.
    applyTexts(true);
    applyHints();
    // Results that are not calculated get the not-calculated text again, in the new language.
    if (!m_calculated)
        showCalculated(false);
}

void TCalcWindow::applyTexts(bool keepShown) {
    const auto fill = [keepShown](QComboBox& box, const std::vector<std::string>& items,
                                  int bufferRow) {
        // When keepShown is false, the buffer's row is selected.
        FillChoice(box, items, keepShown ? box.currentIndex() : bufferRow);
    };
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        m_fieldLabels[i]->setText(FieldCaption(m_binding->label(m_desc.fields[i].label)));
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        const int index = static_cast<int>(i);
        m_choiceLabels[i]->setText(FieldCaption(m_binding->label(m_desc.choices[i].label)));
        fill(*m_choices[i], m_binding->choiceItems(index), m_binding->choice(index));
    }
    for (std::size_t i = 0; i < m_dates.size(); ++i) {
        m_dateLabels[i]->setText(FieldCaption(m_binding->label(m_desc.dates[i].label)));
        showWeekday(i);
    }
    fitWeekdayBoxes();
    refreshStatus();
    OptionControls& o = *m_options;
    o.opens->setTitle(GroupCaption(calctext::kOpensGroup));
    o.defaultsAre->setTitle(GroupCaption(calctext::kDefaultsGroup));
    o.local->setTitle(GroupCaption(calctext::kLocalGroup));
    o.lastEntered->setText(Tr(calctext::kLastEntered));
    o.defaults->setText(Tr(calctext::kDefaults));
    o.localDefaults->setText(Tr(calctext::kLocal));
    o.globalDefaults->setText(Tr(calctext::kGlobal));
    o.publishers->setText(Tr(calctext::kPublishers));
    o.rateLabel->setText(FieldCaption(m_binding->optionLabel(m_desc.defaultRateLabel)));
    for (std::size_t i = 0; i < o.choices.size(); ++i) {
        const int index = static_cast<int>(i);
        o.labels[i]->setText(FieldCaption(m_binding->optionLabel(m_desc.optionChoices[i].label)));
        fill(*o.choices[i], m_binding->optionChoiceItems(index), m_binding->optionChoice(index));
    }
    applyFixedTexts();
}

void TCalcWindow::refreshStatus() {
    // A negative status label means the window has no status line.
    if (m_desc.statusLabel < 0) {
        m_status->clear();
        return;
    }
    const std::string date = calvora::FormatDateText(m_settings.AssumedStartDate(),
                                                     m_settings.Regional().ShortDateFormat);
    m_status->setText(QLatin1Char(' ') + FieldCaption(m_binding->label(m_desc.statusLabel)) +
                      QLatin1Char(' ') + Text(date));
}

void TCalcWindow::applyHints() {
    for (const Button& button : m_buttons)
        button.button->setToolTip(setup().showButtonHints ? UiText(Tr(button.hint)) : QString());
}

// ---- values ----------------------------------------------------------------------------------

bool TCalcWindow::sendFields() {
    // Every field is checked before any value is sent, so an out-of-range count leaves the buffer
    // untouched.
    std::vector<long double> values(m_edits.size());
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        const CalcFieldSpec& desc = m_desc.fields[i];
        // Result fields are skipped: their slot stays 0 and is never sent.
        if (desc.role == CalcRole::Result)
            continue;
        long double value = m_edits[i]->numericValue();
        if (desc.format == CalcFormat::Count)
            value = WholeCount(value, desc.roundCount);
        // For example, 40000 is refused, and focus returns to that field.
        if (desc.count16 && !FitsCount16(value)) {
            app().userPrompts().fail(this, Text(calvora::OutOfRangeMessage()));
            m_edits[i]->setFocus();
            return false;
        }
        values[i] = value;
    }
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        if (m_desc.fields[i].role != CalcRole::Result)
            m_binding->setNumber(static_cast<int>(i), values[i]);
    for (std::size_t i = 0; i < m_dates.size(); ++i)
        m_binding->setDate(static_cast<int>(i), FromQDate(m_dates[i]->date()));
    // The record keeps a list's own (English) row, never the text shown in the interface
    // language: records become settings and data files.
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        const int row = m_choices[i]->currentIndex();
        // The selected row's text is looked up in the buffer's own item list, not in the combo
        // box.
        m_binding->setChoice(static_cast<int>(i), row,
                             calvora::ListText(m_binding->choiceItems(static_cast<int>(i)), row));
    }
    m_binding->setTransfer();
    // Inputs sent without a Calc leave the buffer holding inputs that do not match its results;
    // undo reads this.
    if (m_needsCalc)
        m_bufferStale = true;
    return true;
}

void TCalcWindow::showValues() {
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setNumericValue(m_binding->number(static_cast<int>(i)));
    for (std::size_t i = 0; i < m_dates.size(); ++i)
        m_dates[i]->setDate(ToQDate(m_binding->date(static_cast<int>(i))));
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        SelectRow(*m_choices[i], m_binding->choice(static_cast<int>(i)));
    }
}

template <class Action>
bool TCalcWindow::guarded(Action action, const char* notDone) {
    // Only ECalvoraError is caught; other exceptions pass to the caller.
    try {
        action();
        return true;
    } catch (const calvora::ECalvoraError& error) {
        // The user reads the catalogue message; the log keeps which check raised it.
        qInfo("%s: error %u %s", qPrintable(m_desc.section), error.Code(), error.Detail().c_str());
        QString text = QString::fromUtf8(error.what());
        // Print and Copy add a line saying the output was not made.
        if (notDone != nullptr)
            text += QStringLiteral("\n\n") + Tr(notDone);
        app().userPrompts().fail(this, text);
        return false;
    }
}

void TCalcWindow::calc() {
    runCalc(nullptr);
}

bool TCalcWindow::runCalc(const char* notDone) {
    // A refused count stops the run before anything is calculated.
    if (!sendFields())
        return false;
    // On an error the fields keep what was typed, and the marker stays as it was.
    if (!guarded([this] { m_binding->calculate(); }, notDone))
        return false;
    // The results and the solved value are read back before the flags say the screen matches the
    // buffer.
    m_binding->getTransfer();
    showValues();
    showCalculated(true);
    m_needsCalc = false;
    m_bufferStale = false;
    refreshStatus();
    // The binding publishes the new calculation as the latest one.
    m_binding->publishLatest();
    m_fresh = true;
    showMarkers();
    return true;
}

bool TCalcWindow::prepareOutput(const char* notDone) {
    // A report never pairs the inputs on screen with the results of earlier ones.
    if (m_needsCalc)
        return runCalc(notDone);
    // The inputs already match the results, so sending the fields only refreshes the buffer.
    return sendFields();
}

void TCalcWindow::showCalculated(bool calculated) {
    m_calculated = calculated;
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        if (m_desc.fields[i].role == CalcRole::Result)
            m_edits[i]->setTextInsteadOfValue(calculated ? QString()
                                                         : Tr(calctext::kNotCalculated));
}

void TCalcWindow::undo() {
    m_binding->getTransfer();
    showValues();
    // The buffer's values are those of the last Calc, Print or Copy; after a failed Calc
    // they are the typed ones beside the results of an earlier calculation.
    m_needsCalc = m_bufferStale || !m_calculated;
}

void TCalcWindow::reset() {
    // A reset error is reported, but the window still reloads whatever the buffer now holds.
    guarded([this] { m_binding->reset(); });
    m_binding->getOptions();
    showOptions();
    m_binding->getTransfer();
    showValues();
    showCalculated(false);
    m_needsCalc = true;
    m_bufferStale = false;
    m_tabs->setCurrentIndex(CalculatorPage);
    focusFirstInput();
}

void TCalcWindow::print() {
    if (!prepareOutput(calctext::kNotPrinted))
        return;
    guarded([this] {
        // The report uses the binding's pages, printer setup and printer name, with the window
        // title.
        app().windowOutput().printReport(this, m_binding->reportPages(), m_binding->printerConfig(),
                                         Text(m_binding->printerName()), windowTitle());
    });
}

void TCalcWindow::copy() {
    if (!prepareOutput(calctext::kNotCopied))
        return;
    guarded([this] { app().windowOutput().copyText(Text(m_binding->clipboardText())); });
}

void TCalcWindow::closeWindow() {
    close();
}

void TCalcWindow::showHelp() {
    HelpRouter::requestTopic(this, m_desc.helpTopic);
}

void TCalcWindow::resetToDefaultSize() {
    // Leaves the maximized or minimized state first, so the resize takes effect.
    showNormal();
    resize(defaultSize());
}

// ---- markers ---------------------------------------------------------------------------------

int TCalcWindow::shownMarker() const {
    // Returns the code of the first visible marker, or 0 when none is shown.
    for (std::size_t i = 0; i < m_markers.size(); ++i)
        if (!m_markers[i]->isHidden())
            return calvora::Code(m_desc.fields[i].marker);
    return 0;
}

QString TCalcWindow::statusText() const {
    return m_status->text();
}

TqvNumEdit* TCalcWindow::field(const QString& name) const {
    return findChild<TqvNumEdit*>(name);
}

QComboBox* TCalcWindow::choice(const QString& name) const {
    return findChild<QComboBox*>(name);
}

QDateEdit* TCalcWindow::datePicker(const QString& name) const {
    return findChild<QDateEdit*>(name);
}

void TCalcWindow::fitWeekdayBoxes() {
    // Wide enough for the longest weekday name of the interface language and the box's frame.
    for (QLineEdit* box : m_dayBoxes) {
        int width = 0;
        for (int day = 0; day < 7; ++day) {
            const QString name = Text(calvora::ShownWeekdayName(day));
            width = std::max(width, box->fontMetrics().horizontalAdvance(name));
        }
        // The 12 extra pixels leave room for the box's frame.
        box->setFixedWidth(width + 12);
    }
}

void TCalcWindow::showWeekday(std::size_t index) {
    const calvora::TDateTime date = FromQDate(m_dates.at(index)->date());
    m_dayBoxes.at(index)->setText(Text(calvora::ShownWeekdayName(date)));
}

const calvora::TMasks* TCalcWindow::masksFor(CalcFormat format) const {
    // With maskMoneyOnly, only money fields get the regional mask; rate and count fields keep
    // their designed formats.
    return m_desc.maskMoneyOnly && format != CalcFormat::Money ? nullptr : m_masks;
}

std::string TCalcWindow::dateMask() const {
    if (m_masks != nullptr)
        return m_masks->DateMask();
    // Without masks, the date mask is built from the regional short date format.
    return calvora::TMasks::BuildDateMask(m_settings.Regional().ShortDateFormat);
}

void TCalcWindow::showMarkers() {
    const calvora::SolvedFor solved = m_binding->lastSolved();
    for (std::size_t i = 0; i < m_markers.size(); ++i) {
        QLabel& marker = *m_markers[i];
        const calvora::SolvedFor solves = m_desc.fields[i].marker;
        // A marker shows only when markers are on, the field has a marker, and that marker equals
        // the buffer's last solved value.
        const bool shown = m_desc.markers && solves != calvora::SolvedFor::None && solves == solved;
        // Green after a Calc; red once an input changes.
        SetMarkerColour(marker, m_fresh ? QColor(Qt::darkGreen) : QColor(Qt::red));
        marker.setVisible(shown);
    }
}

void TCalcWindow::inputChanged() {
    // Any edit forces a Calc before the next Print or Copy.
    m_needsCalc = true;
    if (!m_desc.markers)
        return;
    // The marker stays visible but turns red to show the result no longer matches.
    m_fresh = false;
    showMarkers();
}

// ---- options page ----------------------------------------------------------------------------

void TCalcWindow::loadShownOptions() {
    // A load error is reported, and whatever options the buffer holds are still shown.
    guarded([this] { m_binding->loadOptions(); });
    m_binding->getOptions();
    showOptions();
}

void TCalcWindow::showOptions() {
    OptionControls& o = *m_options;
    const CalcSwitches switches = m_binding->switches();
    o.lastEntered->setChecked(switches.lastEntered);
    o.defaults->setChecked(switches.defaults);
    o.localDefaults->setChecked(switches.local);
    o.globalDefaults->setChecked(switches.global);
    o.publishers->setChecked(switches.publishers);
    o.rate->setValue(m_binding->defaultRate());
    for (std::size_t i = 0; i < o.choices.size(); ++i) {
        SelectRow(*o.choices[i], m_binding->optionChoice(static_cast<int>(i)));
    }
    // Group enabling is recomputed from the switches just shown.
    applyEnablingRules();
}

void TCalcWindow::collectOptions() {
    OptionControls& o = *m_options;
    CalcSwitches switches;
    switches.lastEntered = o.lastEntered->isChecked();
    switches.defaults = o.defaults->isChecked();
    switches.local = o.localDefaults->isChecked();
    switches.global = o.globalDefaults->isChecked();
    switches.publishers = o.publishers->isChecked();
    m_binding->setSwitches(switches);
    // The binding takes the default rate as a float.
    m_binding->setDefaultRate(static_cast<float>(o.rate->numericValue()));
    for (std::size_t i = 0; i < o.choices.size(); ++i) {
        const int row = o.choices[i]->currentIndex();
        m_binding->setOptionChoice(
            static_cast<int>(i), row,
            calvora::ListText(m_binding->optionChoiceItems(static_cast<int>(i)), row));
    }
}

void TCalcWindow::storeOptions() {
    collectOptions();
    // The controls go into the buffer first, so the save writes what is on screen.
    m_binding->setOptions();
    StoreSettings(this, app().userPrompts(), m_settings, [this] { m_binding->saveOptions(); });
}

void TCalcWindow::applyEnablingRules() {
    OptionControls& o = *m_options;
    const bool defaults = o.defaults->isChecked();
    o.defaultsAre->setEnabled(defaults);
    // The local group is enabled only when defaults is checked and local defaults is selected.
    o.local->setEnabled(defaults && o.localDefaults->isChecked());
}

void TCalcWindow::pageChanged(int index) {
    const int left = m_page;
    m_page = index;
    // Leaving the options page for the calculator page stores the options. Entering the options
    // page reloads them, so edits made elsewhere show.
    if (left == OptionsPage && index == CalculatorPage)
        storeOptions();
    else if (index == OptionsPage)
        loadShownOptions();
}

void TCalcWindow::focusFirstInput() {
    // Focus goes to the first field that is not a result.
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        if (m_desc.fields[i].role != CalcRole::Result) {
            m_edits[i]->setFocus();
            return;
        }
}

// ---- closing ---------------------------------------------------------------------------------

void TCalcWindow::keyPressEvent(QKeyEvent* event) {
    // Esc reaches the window only when no edit used it to take back its typing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TToolWindow::keyPressEvent(event);
}

void TCalcWindow::closeEvent(QCloseEvent* event) {
    // Options edited but not yet stored, because the page was never left, are saved on close.
    if (m_tabs->currentIndex() == OptionsPage)
        storeOptions();
    StoreSettings(this, app().userPrompts(), m_settings, [this] {
        // The values the buffer last took (Calc, Print or Copy), not edits since then.
        if (m_binding->switches().lastEntered)
            m_binding->saveLastEntered();
        if (setup().savePositions)
            m_settings.WriteBounds(ToStd(positionKey()), BoundsToStore(*this));
    });
    // The latest-calculation link is released after the settings are written.
    m_binding->releaseLatest();
    TToolWindow::closeEvent(event);
}
