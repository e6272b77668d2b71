/*
 * Builds the basic amortization tool window: a tab widget with calculator, options, chart and
 * extra-payment pages, a menu bar and a four-panel status bar. All of them work around one
 * schedule buffer that TAmortRowsModel shows in the grid. Texts that depend on the language are
 * registered through translated, which sets them at once and keeps the setter. retranslate then
 * replays every setter, rewrites the window and buffer titles, and redraws the status panels.
 * Every calculator input reports its changes to inputChanged, and the year tabs choose which rows
 * the model shows. On destruction the buffer's transfer record is handed to the
 * latest-calculations store.
 */
#include "app/amortization/amort_window.h"

#include "app/amortization/amort_chart_page.h"
#include "app/amortization/amort_extras_page.h"
#include "app/amortization/amort_rows_model.h"
#include "app/amortization/amort_settings_form.h"
#include "app/calculators/calc_field.h"
#include "app/shell/app_context.h"
#include "app/shell/help_router.h"
#include "app/shell/latest_calculations.h"
#include "app/shell/recent_files_menu.h"
#include "app/shell/skin_engine.h"
#include "app/shell/tool_window_places.h"
#include "app/shell/user_prompts.h"
#include "app/widgets/num_edit.h"
#include "finance/financial_lists.h"
#include "persistence/format_text.h"
#include "persistence/masks_unit.h"

#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The window's starting size in pixels.
constexpr QSize kDesignSize(648, 586);

} // namespace

// The model keeps a reference to m_buffer, so the buffer is constructed before the model is
// created from it.
TcalcAmortSimple::TcalcAmortSimple(QWidget* owner, const ToolWindowContext& context)
    : TToolWindow(owner, context)
    , m_settings(context.app.settingsStore())
    , m_masks(context.app.masks)
    , m_buffer(context.app.account, context.app.todayClock())
    , m_model(std::make_unique<TAmortRowsModel>(m_buffer)) {
    m_title = tr("Basic Amortization Schedule");
    m_buffer.InitTransfer();
    m_buffer.InitOptions();
    // The buffer and the model get the same date mask from dateMask, so grid dates match the
    // buffer's own formatting.
    m_buffer.SetFormats(m_settings.Regional(), dateMask());
    // The sign goes in front when there are no masks, when the country code is 1, or when the
    // money mask has a left part. Masks with another country code and an empty left part put the
    // sign after the number.
    const bool currencyInFront =
        m_masks == nullptr || m_masks->CountryCode() == 1 || !m_masks->MoneyMask().LeftInfo.empty();
    m_model->setFormats(dateMask(), currencyInFront);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildMenus(this);
    m_pages = new QTabWidget(this);
    // The tabs are added in the order that the CalculatorPage, OptionsPage, ChartPage and
    // ExtrasPage indexes in the setter below assume.
    m_pages->addTab(buildCalculatorPage(), QString());
    m_pages->addTab(buildOptionsPage(), QString());
    m_chart = new TAmortChartPage(m_pages);
    m_pages->addTab(m_chart, QString());
    m_extrasPage = new TAmortExtrasPage(m_masks, context.app.userPrompts(), dateMask(), m_pages);
    m_extrasPage->setObjectName(QStringLiteral("tabExtras"));
    m_pages->addTab(m_extrasPage, QString());
    translated([this] {
        m_pages->setTabText(CalculatorPage, tr("Calculator"));
        m_pages->setTabText(OptionsPage, tr("Options"));
        m_pages->setTabText(ChartPage, tr("Chart"));
        m_pages->setTabText(ExtrasPage, tr("E&xtra Payments"));
    });
    // Edits on the extra-payment page come back through extrasEdited; the page itself only edits
    // its own copy of the list.
    connect(m_extrasPage, &TAmortExtrasPage::extrasChanged, this, &TcalcAmortSimple::extrasEdited);
    layout->addWidget(m_pages, 1);
    m_status = new QStatusBar(this);
    // The first three panels keep a minimum width. The last has width 0 and is added with stretch
    // 1, so it takes the remaining room.
    const int widths[] = {245, 150, 70, 0};
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        m_panels[i] = new QLabel(m_status);
        m_panels[i]->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        if (widths[i] > 0)
            m_panels[i]->setMinimumWidth(widths[i]);
        m_status->addWidget(m_panels[i], widths[i] > 0 ? 0 : 1);
    }
    layout->addWidget(m_status);
    connect(m_pages, &QTabWidget::currentChanged, this, &TcalcAmortSimple::pageChanged);

    // Copy number 1 until setupWindow gives the real one. The buffer's title mirrors the caption
    // so both carry the same text.
    setWindowTitle(m_title + QStringLiteral(" 1"));
    m_buffer.SetTitle(windowTitle().toStdString());
    resize(kDesignSize);
    setMinimumHeight(500);
    setAcceptDrops(true);
    const std::string section = m_section.toStdString();
    // Each construction adds one to a run counter stored in this window's settings section.
    m_settings.WriteInteger(section, "RunTimes",
                            m_settings.ReadInteger(section, "RunTimes", 0) + 1);
    // The results area starts hidden; nothing has been calculated yet.
    setResultsShown(false);
}

TcalcAmortSimple::~TcalcAmortSimple() {
    // Hands the buffer's transfer record to the latest-calculations store when the window goes
    // away.
    latest().LastAmortCalculation.Release(m_buffer.Transfer());
}

// Stores the file to load later, sets the caption to the given copy number and mirrors it into the
// buffer. It then calls the base setup last, after the title and position are in place.
void TcalcAmortSimple::setupWindow(const ToolWindowSetup& setup) {
    m_pendingFile = setup.pendingDataFile;
    setWindowTitle(m_title + QLatin1Char(' ') + QString::number(setup.copy));
    m_buffer.SetTitle(windowTitle().toStdString());
    // Positions are kept per copy, under the section name with the copy number appended.
    if (setup.restorePositions)
        PlaceWindow(*this, StoredWindowBounds(
                               m_settings, (m_section + QString::number(setup.copy)).toStdString(),
                               geometry()));
    TToolWindow::setupWindow(setup);
}

QAction* TcalcAmortSimple::recentFileItem(int slot) const {
    return m_recent->item(static_cast<std::size_t>(slot));
}

// The folder path and file name are joined without adding a separator.
QString TcalcAmortSimple::quickFile() const {
    return dataFolder() + QStringLiteral("Last.bam");
}

QString TcalcAmortSimple::dataFolder() const {
    return DataFolderPath(m_settings);
}

// The masks' date pattern when masks exist; otherwise one built from the system's short date
// format.
std::string TcalcAmortSimple::dateMask() const {
    if (m_masks != nullptr)
        return m_masks->DateMask();
    return calvora::TMasks::BuildDateMask(m_settings.Regional().ShortDateFormat);
}

// ---- construction ----------------------------------------------------------------------------

void TcalcAmortSimple::buildMenus(QWidget* holder) {
    // The bar is installed through the holder's layout, so the holder must already have one; the
    // constructor creates it before calling this.
    auto* bar = new QMenuBar(holder);
    holder->layout()->setMenuBar(bar);
    // An item's text is set again at every change of language.
    const auto named = [this](QAction* action, const char* text) {
        translated([action, text] { action->setText(tr(text)); });
        return action;
    };
    const auto menu = [&](const char* title) {
        QMenu* added = bar->addMenu(QString());
        named(added->menuAction(), title);
        return added;
    };
    QMenu* file = menu(QT_TR_NOOP("File"));
    // Ctrl+L opens a file; the Open button's hint shows the same keys.
    named(file->addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_L), this,
                          &TcalcAmortSimple::open),
          QT_TR_NOOP("&Open..."));
    named(file->addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { save(); }),
          QT_TR_NOOP("&Save"));
    named(file->addAction(QString(), this, [this] { saveAs(); }), QT_TR_NOOP("Save &As..."));
    m_csvItem = named(file->addAction(QString(), this, &TcalcAmortSimple::exportCsvAs),
                      QT_TR_NOOP("E&xport CSV..."));
    file->addSeparator();
    m_printItem = named(file->addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_P), this,
                                        &TcalcAmortSimple::print),
                        QT_TR_NOOP("&Print..."));
    m_recent = std::make_unique<RecentFilesMenu>(
        *file, this, [this](const QString& path) { openNamedFile(path); });
    file->addSeparator();
    named(file->addAction(QString(), this, &TcalcAmortSimple::closeWindow), QT_TR_NOOP("E&xit"));
    QMenu* edit = menu(QT_TR_NOOP("Edit"));
    named(edit->addAction(QString(), this, &TcalcAmortSimple::copy), QT_TR_NOOP("Copy"));
    // The standard Copy keys copy only the selected grid rows; the plain Copy item has no
    // shortcut.
    named(edit->addAction(QString(), QKeySequence::Copy, this, &TcalcAmortSimple::copySelectedRows),
          QT_TR_NOOP("Copy selected rows"));
    named(edit->addAction(QString(), this, &TcalcAmortSimple::reset), QT_TR_NOOP("Reset"));
    named(edit->addAction(QString(), this, &TcalcAmortSimple::undo), QT_TR_NOOP("Undo"));
    // Calc and Help are actions on the bar itself rather than menus. Alt+C triggers Calc.
    QAction* calcItem = named(bar->addAction(QString()), QT_TR_NOOP("&Calc"));
    calcItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    connect(calcItem, &QAction::triggered, this, &TcalcAmortSimple::calc);
    QMenu* preferences = menu(QT_TR_NOOP("Pr&eferences"));
    named(preferences->addAction(QString(), this, &TcalcAmortSimple::loanSettings),
          QT_TR_NOOP("Loan Settings..."));
    named(preferences->addAction(QString(), this, &TcalcAmortSimple::resetToDefaultSize),
          QT_TR_NOOP("R&eset to default size"));
    QAction* helpItem = named(bar->addAction(QString()), QT_TR_NOOP("&Help"));
    connect(helpItem, &QAction::triggered, this, &TcalcAmortSimple::showHelp);
    // Only the three real menus are kept; the Calc and Help actions are not among them.
    m_menus = {file, edit, preferences};
    // Called after m_recent exists, because it fills the recent-file items.
    showRecentFiles();
}

QWidget* TcalcAmortSimple::buildCalculatorPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    // Puts the caption in grid column 2×column and the control just right of it. For column 1 the
    // caption goes in grid column 2 and the control in 3. The caption slot indexes m_captions.
    auto addRow = [&](int row, int column, std::size_t caption, QWidget* control) {
        m_captions[caption] = new QLabel(page);
        m_captions[caption]->setBuddy(control);
        grid->addWidget(m_captions[caption], row, column * 2, Qt::AlignRight);
        grid->addWidget(control, row, column * 2 + 1);
    };
    // Every numeric field refuses negatives and sends each change to inputChanged.
    auto makeEdit = [&](const char* name, CalcFormat format, int digits) {
        auto* edit = new TqvNumEdit(page, m_masks);
        edit->setObjectName(QString::fromLatin1(name));
        ApplyFieldFormat(*edit, format, digits, m_masks);
        edit->setAcceptNegatives(false);
        connect(edit, &TqvNumEdit::valueChanged, this, &TcalcAmortSimple::inputChanged);
        return edit;
    };
    auto makeDate = [&](const char* name) {
        auto* picker = new QDateEdit(page);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(Text(dateMask()));
        connect(picker, &QDateEdit::dateChanged, this, &TcalcAmortSimple::inputChanged);
        return picker;
    };
    auto makeList = [&](const char* name) {
        auto* list = new QComboBox(page);
        list->setObjectName(QString::fromLatin1(name));
        // Rows filled again (another period, another language) may be longer than the first.
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(list, &QComboBox::currentIndexChanged, this, &TcalcAmortSimple::inputChanged);
        return list;
    };
    m_amount = makeEdit("oedPV", CalcFormat::Money, 9);
    m_count = makeEdit("oedNumPmts", CalcFormat::Count, 5);
    m_rate = makeEdit("oedRate", CalcFormat::Rate, 2);
    m_points = makeEdit("oedPoints", CalcFormat::Rate, 2);
    m_origination = makeDate("oedOrgDate");
    m_firstPayment = makeDate("oedFirstPmtDate");
    m_paymentPeriod = makeList("cbxPYR");
    m_compounding = makeList("cbxCmpPYR");
    // F1 on each field opens its own help topic.
    const std::pair<QWidget*, int> topics[] = {
        {m_amount, 1},        {m_count, 411},        {m_rate, 81},          {m_points, 70},
        {m_origination, 112}, {m_firstPayment, 113}, {m_paymentPeriod, 16}, {m_compounding, 13}};
    for (const auto& [control, topic] : topics)
        HelpRouter::setTopic(control, topic);
    addRow(0, 0, 0, m_amount);
    addRow(1, 0, 1, m_count);
    // The annual percentage rate of a loan with points shows beside the note rate.
    auto* rateRow = new QWidget(page);
    auto* rateLayout = new QHBoxLayout(rateRow);
    rateLayout->setContentsMargins(0, 0, 0, 0);
    rateLayout->addWidget(m_rate, 1);
    m_apr = new QLabel(rateRow);
    m_apr->setObjectName(QStringLiteral("lblApr"));
    translated([this] {
        m_apr->setToolTip(tr("Annual percentage rate: the rate at which the amount received (the "
                             "loan less the points) buys the payments"));
    });
    rateLayout->addWidget(m_apr);
    addRow(2, 0, 2, rateRow);
    // addRow made the rate row's container the buddy, so the caption's letter is redirected to the
    // rate edit itself.
    m_captions[2]->setBuddy(m_rate);
    // The points caption uses slot 7, because slots 3 to 6 belong to the four right-hand fields
    // added next.
    addRow(3, 0, 7, m_points);
    addRow(0, 1, 3, m_origination);
    addRow(1, 1, 4, m_firstPayment);
    addRow(2, 1, 5, m_paymentPeriod);
    addRow(3, 1, 6, m_compounding);
    // Finishing the amount clears the first status panel.
    connect(m_amount, &TqvNumEdit::editingFinished, this, [this] { m_panels[0]->clear(); });
    layout->addLayout(grid);
    layout->addWidget(buildButtons());
    layout->addWidget(buildResults(), 1);
    return page;
}

QWidget* TcalcAmortSimple::buildButtons() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    struct Button {
        const char* name;
        const char* caption;
        const char* hint;
        std::function<void()> action;
        bool withResults;
    };
    // withResults marks the buttons collected in m_withResults, which act on a calculated
    // schedule: navigation, print and copy.
    const Button buttons[] = {
        {"btnFirst", "|<", QT_TR_NOOP("First Year or All"), [this] { firstYear(); }, true},
        {"btnPrev", "<", QT_TR_NOOP("Goto Prior Year [Ctrl][PgUp]"), [this] { previousYear(); },
         true},
        {"btnNext", ">", QT_TR_NOOP("Goto Next Year [Ctrl][PgDn]"), [this] { nextYear(); }, true},
        {"btnLast", ">|", QT_TR_NOOP("Goto Last Year"), [this] { lastYear(); }, true},
        {"btnCalc", QT_TR_NOOP("Calc"), QT_TR_NOOP("Calculate [F9]"), [this] { calc(); }, false},
        {"btnSave", QT_TR_NOOP("Save"), QT_TR_NOOP("Save data [Ctrl][S]"), [this] { save(); },
         false},
        {"btnOpen", QT_TR_NOOP("Open"), QT_TR_NOOP("Load data from disk [Ctrl][L]"),
         [this] { open(); }, false},
        {"btnPrint", QT_TR_NOOP("Print"), QT_TR_NOOP("Print schedule [Ctrl][P]"),
         [this] { print(); }, true},
        {"btnCopy", QT_TR_NOOP("Copy"), QT_TR_NOOP("Copy to clipboard."), [this] { copy(); }, true},
        {"btnReset", QT_TR_NOOP("Reset"), QT_TR_NOOP("Reset - Clear all values."),
         [this] { reset(); }, false},
        {"btnUndo", QT_TR_NOOP("Undo"), QT_TR_NOOP("Undo changes since last calculation."),
         [this] { undo(); }, false},
        {"btnHelp", QT_TR_NOOP("Help"), QT_TR_NOOP("Help [F1]"), [this] { showHelp(); }, false},
        {"btnClose", QT_TR_NOOP("Close"), QT_TR_NOOP("Close [Esc]"), [this] { closeWindow(); },
         false},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(bar);
        button->setObjectName(QString::fromLatin1(b.name));
        // The arrows are symbols, the same in every language.
        const bool symbol = !QChar::isLetter(static_cast<unsigned char>(b.caption[0]));
        // The Button is copied into the setter, and its pointers are string literals, so the
        // setter stays valid after this array ends.
        translated([button, b, symbol] {
            button->setText(symbol ? QString::fromLatin1(b.caption) : tr(b.caption));
            button->setToolTip(tr(b.hint));
        });
        // Without auto-default, Enter in a field does not click the nearest button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.action);
        row->addWidget(button);
        if (b.withResults)
            m_withResults.push_back(button);
        // The Calc button is kept by name so it can be reached later.
        if (QLatin1String(b.name) == QLatin1String("btnCalc"))
            m_calcButton = button;
    }
    return bar;
}

QWidget* TcalcAmortSimple::buildResults() {
    m_results = new QWidget;
    auto* layout = new QVBoxLayout(m_results);
    layout->setContentsMargins(0, 0, 0, 0);
    m_years = new QTabBar(m_results);
    m_years->setObjectName(QStringLiteral("Years"));
    translated([this] { m_years->setToolTip(tr("Select fiscal year ending.")); });
    m_years->setExpanding(false);
    m_years->setUsesScrollButtons(true);
    // Choosing a year tab picks the rows the model shows.
    connect(m_years, &QTabBar::currentChanged, this, &TcalcAmortSimple::selectYearTab);
    m_grid = new QTableView(m_results);
    m_grid->setObjectName(QStringLiteral("sgTrans"));
    m_grid->setModel(m_model.get());
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->verticalHeader()->hide();
    // The row height is the font's line height plus 4 pixels.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
    // Banded rows take the skin's face colour, or the tooltip background without a skin;
    // unbanded, the grid is painted in the face colour or the window colour.
    const bool banded = m_settings.Fields().ShowAlternatecolorGird;
    const bool skinned = app().skins != nullptr && app().skins->isActive();
    QPalette colours = m_grid->palette();
    if (banded)
        colours.setColor(QPalette::AlternateBase,
                         skinned ? app().skins->faceColor() : colours.color(QPalette::ToolTipBase));
    else
        colours.setColor(QPalette::Base,
                         skinned ? app().skins->faceColor() : colours.color(QPalette::Window));
    m_grid->setPalette(colours);
    m_grid->setAlternatingRowColors(banded);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The extra part of a payment reads best beside the payment.
    m_grid->horizontalHeader()->moveSection(int(TAmortRowsModel::Column::Extra),
                                            int(TAmortRowsModel::Column::Payment) + 1);
    // The Extra column stays hidden until it is shown again.
    m_grid->setColumnHidden(int(TAmortRowsModel::Column::Extra), true);
    fitColumns();

    auto* totals = new QGridLayout;
    auto* annual = new QLabel(m_results);
    annual->setObjectName(QStringLiteral("lblAnnual"));
    auto* running = new QLabel(m_results);
    running->setObjectName(QStringLiteral("lblRunning"));
    totals->addWidget(annual, 0, 0);
    totals->addWidget(running, 1, 0);
    // Totals are laid out three to a row beside the two captions in column 0. For example, i = 4
    // lands in row 1, column 2.
    for (std::size_t i = 0; i < m_totals.size(); ++i) {
        m_totals[i] = new QLabel(m_results);
        m_totals[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_totals[i]->setFrameShape(QFrame::StyledPanel);
        totals->addWidget(m_totals[i], static_cast<int>(i / 3), static_cast<int>(i % 3) + 1);
    }
    layout->addWidget(m_years);
    layout->addWidget(m_grid, 1);
    layout->addLayout(totals);
    m_savings = new QLabel(m_results);
    m_savings->setObjectName(QStringLiteral("lblSavings"));
    m_savings->setWordWrap(true);
    layout->addWidget(m_savings);
    return m_results;
}

QWidget* TcalcAmortSimple::buildOptionsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* notes = new QLabel(page);
    notes->setObjectName(QStringLiteral("lblNotes"));
    notes->setWordWrap(true);
    layout->addWidget(notes);
    auto* opens = new QGroupBox(page);
    auto* opensLayout = new QVBoxLayout(opens);
    auto* defaults = new QGroupBox(page);
    auto* defaultsLayout = new QVBoxLayout(defaults);
    // The first two captions go in the opening-choice group and the rest in the defaults group,
    // matching the split by i < 2 below.
    static const char* const captions[] = {QT_TR_NOOP("Last entered calculation"),
                                           QT_TR_NOOP("Defaults"), QT_TR_NOOP("Local"),
                                           QT_TR_NOOP("Global"), QT_TR_NOOP("Publisher's")};
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        m_choices[i] = new QRadioButton(i < 2 ? opens : defaults);
        (i < 2 ? opensLayout : defaultsLayout)->addWidget(m_choices[i]);
    }
    auto* local = new QGroupBox(page);
    translated([this, opens, defaults, local] {
        opens->setTitle(tr(" When Calculator Opens use: "));
        defaults->setTitle(tr(" Defaults are: "));
        local->setTitle(tr(" Local Defaults "));
        for (std::size_t i = 0; i < m_choices.size(); ++i)
            m_choices[i]->setText(tr(captions[i]));
    });
    auto* form = new QGridLayout(local);
    m_defaultRate = new TqvNumEdit(local, m_masks);
    m_defaultRate->setObjectName(QStringLiteral("oedDefaultRate"));
    ApplyFieldFormat(*m_defaultRate, CalcFormat::Rate, 2, m_masks);
    m_defaultPoints = new TqvNumEdit(local, m_masks);
    m_defaultPoints->setObjectName(QStringLiteral("oedDefaultPoints"));
    ApplyFieldFormat(*m_defaultPoints, CalcFormat::Rate, 2, m_masks);
    // One object name per default list, in the order of m_defaultLists. The lists take grid rows 2
    // onward, below the rate and points rows.
    const char* names[] = {"cbxDefaultAmortMthd", "cbxDefaultPYR", "cbxDefaultCmpPYR",
                           "cbxDefaultDaysInYear", "cbxDefaultPointsPaidMthd"};
    // Each caption's letter moves the focus to its field.
    const auto captionFor = [local](QWidget* field) {
        auto* label = new QLabel(local);
        label->setBuddy(field);
        return label;
    };
    form->addWidget(captionFor(m_defaultRate), 0, 0);
    form->addWidget(m_defaultRate, 0, 1);
    form->addWidget(captionFor(m_defaultPoints), 1, 0);
    form->addWidget(m_defaultPoints, 1, 1);
    for (std::size_t i = 0; i < m_defaultLists.size(); ++i) {
        m_defaultLists[i] = new QComboBox(local);
        m_defaultLists[i]->setObjectName(QString::fromLatin1(names[i]));
        form->addWidget(captionFor(m_defaultLists[i]), static_cast<int>(i) + 2, 0);
        form->addWidget(m_defaultLists[i], static_cast<int>(i) + 2, 1);
    }
    auto* groups = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(opens);
    left->addWidget(defaults);
    left->addStretch();
    groups->addLayout(left);
    groups->addWidget(local, 1, Qt::AlignTop);
    layout->addLayout(groups);
    layout->addStretch();
    // Toggling any of the five choices calls defaultsEnabled.
    for (QRadioButton* choice : m_choices)
        connect(choice, &QRadioButton::toggled, this, [this] { defaultsEnabled(); });
    return page;
}

void TcalcAmortSimple::fitColumns() {
    // With extra payments their column takes a share from each of the others.
    static constexpr int kShares[] = {10, 15, 18, 19, 19, 19, 0};
    static constexpr int kSharesWithExtra[] = {8, 13, 15, 16, 16, 17, 15};
    const bool extra = !m_grid->isColumnHidden(int(TAmortRowsModel::Column::Extra));
    // Two pixels are kept free, and the width is not allowed below zero while the grid has no size
    // yet.
    const int usable = std::max(0, m_grid->viewport()->width() - 2);
    // The shares are in model column order and each table sums to 100. With a viewport 702 wide
    // the usable width is 700, and Balance gets 700×19/100 = 133 pixels without extras or
    // 700×17/100 = 119 with them.
    for (int c = 0; c < TAmortRowsModel::kColumnCount; ++c)
        m_grid->horizontalHeader()->resizeSection(
            c, usable * (extra ? kSharesWithExtra[c] : kShares[c]) / 100);
}

void TcalcAmortSimple::resizeEvent(QResizeEvent* event) {
    TToolWindow::resizeEvent(event);
    fitColumns();
}

void TcalcAmortSimple::showHelp() {
    // The options page has its own help topic; every other page opens the calculator's.
    HelpRouter::requestTopic(this, m_pages->currentIndex() == OptionsPage ? 301 : 436);
}

// ---- language --------------------------------------------------------------------------------

void TcalcAmortSimple::translated(std::function<void()> setTexts) {
    // Runs the setter at once so the texts appear now, then keeps it for retranslate. Anything it
    // captures must live as long as the window.
    setTexts();
    m_textSetters.push_back(std::move(setTexts));
}

// Replaces the previous panel setter. An empty function clears it, so retranslate then leaves the
// panels alone.
void TcalcAmortSimple::showStatus(std::function<void()> setPanels) {
    m_statusSetter = std::move(setPanels);
    if (m_statusSetter)
        m_statusSetter();
}

void TcalcAmortSimple::changeEvent(QEvent* event) {
    TToolWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TcalcAmortSimple::retranslate() {
    // The caption keeps its copy number or file name; only the title before it changes.
    const QString oldTitle = m_title;
    m_title = tr("Basic Amortization Schedule");
    // A caption such as the old title followed by " 2" becomes the new title followed by " 2". A
    // caption that does not start with the old title is kept unchanged.
    const auto retitled = [&](const QString& caption) {
        return caption.startsWith(oldTitle) ? m_title + caption.mid(oldTitle.size()) : caption;
    };
    setWindowTitle(retitled(windowTitle()));
    // The buffer's title gets the same rewrite, so it keeps matching the caption.
    m_buffer.SetTitle(retitled(QString::fromStdString(m_buffer.Title())).toStdString());
    for (const auto& setTexts : m_textSetters)
        setTexts();
    // These texts are written only when m_shownOnce is set.
    if (m_shownOnce) {
        applyTexts();
        showOptionTexts();
    }
    m_model->retranslate();
    // The first year tab is the "All" tab, so it alone is renamed.
    if (m_years->count() > 0)
        m_years->setTabText(0, tr("All"));
    // Redraws the extra-payment results with the current shown state, so their texts change
    // language too.
    showExtraResults(resultsShown());
    if (m_statusSetter)
        m_statusSetter();
    // The recent-file items are rebuilt so their texts follow the new language.
    showRecentFiles();
}
