// Construction of the calculator window's pages, buttons and tab order.
#include "app/calculators/calc_window.h"
#include "app/calculators/calc_window_controls.h"
#include "app/calculators/calc_window_texts.h"
#include "app/shell/help_router.h"
#include "app/widgets/num_edit.h"

#include <span>

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

using calcwin::Text;

// Lays the page out as a three-column grid of caption, control and solved marker, driven by
// m_desc. Column 0 stretches, so captions sit against their controls. Rows run: non-result fields,
// date pickers, lists, an 8-pixel gap, then result fields, with a stretch row last to keep
// everything at the top.
void TCalcWindow::buildCalculatorPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    int row = 0;
    // Adds one numeric field at the current row. The field's caption, edit and marker are pushed
    // together into m_fieldLabels, m_edits and m_markers, so the three vectors share one index per
    // field.
    auto addField = [&](const CalcFieldSpec& desc) {
        auto* label = new QLabel(page);
        auto* edit = new TqvNumEdit(page, m_masks);
        edit->setObjectName(desc.name);
        // The display format, digit count and mask set all come from the field's spec. masksFor
        // picks the masks that match the format.
        ApplyFieldFormat(*edit, desc.format, desc.digits, masksFor(desc.format));
        edit->setAcceptNegatives(desc.acceptNegatives);
        HelpRouter::setTopic(edit, desc.helpTopic);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A label with a buddy reads "&&" as "&"; a result's buddy takes no focus.
        label->setBuddy(edit);
        // Results are only shown: they take no typing and no Tab focus. They are not connected to
        // inputChanged, so showing a result never reports an input change.
        if (desc.role == CalcRole::Result) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
        } else {
            connect(edit, &TqvNumEdit::valueChanged, this, &TCalcWindow::inputChanged);
        }
        // The marker is a bold "*" that starts hidden. Keeping its size while hidden holds column
        // 2 at a steady width, so showing a marker does not shift the fields. It is made even when
        // m_desc.markers is off, which keeps m_markers aligned with m_edits.
        auto* marker = new QLabel(Text(calctext::kSolvedMarker), page);
        marker->setObjectName(desc.name + QStringLiteral("Marker"));
        QFont bold = marker->font();
        bold.setBold(true);
        marker->setFont(bold);
        QSizePolicy keep = marker->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        marker->setSizePolicy(keep);
        marker->hide();
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        // Windows without markers give their column to the fields.
        if (m_desc.markers)
            grid->addWidget(marker, row, 2);
        ++row;
        m_fieldLabels.push_back(label);
        m_edits.push_back(edit);
        m_markers.push_back(marker);
        // The help line spans all three columns and is followed by a 4-pixel spacer row, so row
        // advances twice. Naming: the first line gets "lHelpText"; the second sees a size of 1 and
        // gets "lHelpText2".
        if (desc.helpTextAfter) {
            // Windows of two sections end each with this line: "lHelpText", "lHelpText2".
            auto* help = new QLabel(page);
            help->setObjectName(m_helpTexts.empty()
                                    ? QStringLiteral("lHelpText")
                                    : QStringLiteral("lHelpText%1").arg(m_helpTexts.size() + 1));
            help->setAlignment(Qt::AlignCenter);
            help->setWordWrap(true);
            grid->addWidget(help, row++, 0, 1, 3);
            grid->setRowMinimumHeight(row++, 4);
            m_helpTexts.push_back(help);
        }
    };
    // Inputs first, then the date pickers and the lists, then the results below a gap.
    for (const CalcFieldSpec& desc : m_desc.fields)
        if (desc.role != CalcRole::Result)
            addField(desc);
    // addDatePicker fills the row it is given but does not advance it, so the caller does.
    for (const CalcDateSpec& desc : m_desc.dates)
        addDatePicker(*grid, row++, desc);
    // Like the fields, each list reports a change of selection through inputChanged.
    for (const CalcChoiceSpec& desc : m_desc.choices) {
        auto* label = new QLabel(page);
        auto* box = new QComboBox(page);
        box->setObjectName(desc.name);
        // The column is as wide as the longest row of the language shown.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        label->setBuddy(box);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        HelpRouter::setTopic(box, desc.helpTopic);
        connect(box, &QComboBox::currentIndexChanged, this, &TCalcWindow::inputChanged);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
        m_choiceLabels.push_back(label);
        m_choices.push_back(box);
    }
    // This gap row separates the inputs from the results below them.
    grid->setRowMinimumHeight(row++, 8);
    for (const CalcFieldSpec& desc : m_desc.fields)
        if (desc.role == CalcRole::Result)
            addField(desc);
    // The stretch row after the last control takes up any extra height.
    grid->setRowStretch(row, 1);
}

// Puts a weekday box and a date picker side by side in column 1 of the given row, with the picker
// taking the spare width. The caption, picker and weekday box are pushed together, which keeps
// m_dateLabels, m_dates and m_dayBoxes aligned.
void TCalcWindow::addDatePicker(QGridLayout& grid, int row, const CalcDateSpec& desc) {
    // The grid must already be installed on its page, or there is no parent for the new widgets.
    QWidget* page = grid.parentWidget();
    auto* label = new QLabel(page);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* picker = new QDateEdit(page);
    picker->setObjectName(desc.name);
    picker->setCalendarPopup(true);
    // The date format comes from dateMask(), so pickers show dates the same way as the rest of the
    // window.
    picker->setDisplayFormat(Text(dateMask()));
    picker->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(picker);
    HelpRouter::setTopic(picker, desc.helpTopic);
    // The weekday box is shown, not typed into: clicking it lands in its picker.
    auto* weekday = new QLineEdit(page);
    weekday->setObjectName(desc.dayName);
    weekday->setReadOnly(true);
    weekday->setFocusPolicy(Qt::ClickFocus);
    weekday->setFocusProxy(picker);
    auto* cell = new QHBoxLayout;
    cell->setSpacing(6);
    cell->addWidget(weekday);
    cell->addWidget(picker, 1);
    grid.addWidget(label, row, 0);
    grid.addLayout(cell, row, 1);
    // This is the picker's index before the push. For example, the third picker captures 2, so its
    // change handler refreshes its own weekday box.
    const std::size_t index = m_dates.size();
    // The weekday is refreshed before inputChanged runs, so the box already matches the new date.
    connect(picker, &QDateEdit::dateChanged, this, [this, index] {
        showWeekday(index);
        inputChanged();
    });
    m_dateLabels.push_back(label);
    m_dates.push_back(picker);
    m_dayBoxes.push_back(weekday);
}

// Fills *m_options, which must already exist. Three group boxes are stacked: when the calculator
// opens, where its defaults come from, and the local defaults (rate and option lists).
void TCalcWindow::buildOptionsPage(QWidget* page) {
    OptionControls& o = *m_options;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(9);

    o.opens = new QGroupBox(page);
    // Each radio button is parented to its group box. Qt's auto-exclusive radios group by parent,
    // so each box's buttons exclude only each other.
    o.lastEntered = new QRadioButton(o.opens);
    o.lastEntered->setObjectName(QStringLiteral("rbLastEntered"));
    o.defaults = new QRadioButton(o.opens);
    o.defaults->setObjectName(QStringLiteral("rbDefaults"));
    auto* opensLayout = new QVBoxLayout(o.opens);
    opensLayout->addWidget(o.lastEntered);
    opensLayout->addWidget(o.defaults);

    o.defaultsAre = new QGroupBox(page);
    o.localDefaults = new QRadioButton(o.defaultsAre);
    o.localDefaults->setObjectName(QStringLiteral("rbLocal"));
    o.globalDefaults = new QRadioButton(o.defaultsAre);
    o.globalDefaults->setObjectName(QStringLiteral("rbGlobal"));
    o.publishers = new QRadioButton(o.defaultsAre);
    o.publishers->setObjectName(QStringLiteral("rbPublishers"));
    auto* defaultsLayout = new QHBoxLayout(o.defaultsAre);
    defaultsLayout->addWidget(o.localDefaults);
    defaultsLayout->addWidget(o.globalDefaults);
    defaultsLayout->addWidget(o.publishers);
    defaultsLayout->addStretch(1);

    o.local = new QGroupBox(page);
    auto* grid = new QGridLayout(o.local);
    grid->setColumnStretch(0, 1);
    o.rateLabel = new QLabel(o.local);
    o.rateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    o.rate = new TqvNumEdit(o.local, m_masks);
    o.rate->setObjectName(QStringLiteral("oedDefaultRate"));
    // The default rate uses the rate format with 2 digits and rejects negatives.
    ApplyFieldFormat(*o.rate, CalcFormat::Rate, 2, masksFor(CalcFormat::Rate));
    o.rate->setAcceptNegatives(false);
    o.rateLabel->setBuddy(o.rate);
    HelpRouter::setTopic(o.rate, m_desc.defaultRateHelpTopic);
    grid->addWidget(o.rateLabel, 0, 0);
    grid->addWidget(o.rate, 0, 1);
    // The option lists start on row 1, under the rate.
    int row = 1;
    // Unlike the Calculator page's lists, these boxes are not connected to inputChanged.
    for (const CalcChoiceSpec& desc : m_desc.optionChoices) {
        auto* label = new QLabel(o.local);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QComboBox(o.local);
        box->setObjectName(desc.name);
        label->setBuddy(box);
        HelpRouter::setTopic(box, desc.helpTopic);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
        o.labels.push_back(label);
        o.choices.push_back(box);
    }

    layout->addWidget(o.opens);
    layout->addWidget(o.defaultsAre);
    layout->addWidget(o.local);
    layout->addStretch(1);

    // clicked fires only on user action, not on setChecked. Radios set from code do not run
    // applyEnablingRules by themselves.
    for (QRadioButton* choice :
         {o.lastEntered, o.defaults, o.localDefaults, o.globalDefaults, o.publishers})
        connect(choice, &QRadioButton::clicked, this, &TCalcWindow::applyEnablingRules);
}

// Builds two rows of equally stretched buttons from the tables below. Each button gets its name,
// help topic and slot here. Its caption and hint are only stored in m_buttons, calculation row
// first, and chainTabOrder follows that order.
QWidget* TCalcWindow::buildButtons() {
    auto* box = new QWidget(this);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    struct ButtonDef {
        const char* name;
        const char* caption;
        const char* hint;
        int topic;
        void (TCalcWindow::*slot)();
    };
    // A window spec's own print hint, when set, replaces the "Print schedule [Ctrl][P]" hint.
    const char* printHint =
        m_desc.printHint != nullptr ? m_desc.printHint : calctext::kPrintScheduleHint;
    // The calculation's buttons on the first row, output, help and close on the second.
    const ButtonDef calculation[] = {
        {"btnCalc", calctext::kCalc, calctext::kCalcHint, calctext::kCalcTopic, &TCalcWindow::calc},
        {"btnUndo", calctext::kUndo, calctext::kUndoHint, calctext::kUndoTopic, &TCalcWindow::undo},
        {"btnReset", calctext::kReset, calctext::kResetHint, calctext::kResetTopic,
         &TCalcWindow::reset},
    };
    const ButtonDef output[] = {
        {"btnPrint", calctext::kPrint, printHint, calctext::kPrintTopic, &TCalcWindow::print},
        {"btnCopy", calctext::kCopy, calctext::kCopyHint, calctext::kCopyTopic, &TCalcWindow::copy},
        {"btnHelp", calctext::kHelp, calctext::kHelpHint, calctext::kHelpTopic,
         &TCalcWindow::showHelp},
        {"btnClose", calctext::kClose, calctext::kCloseHint, calctext::kCloseTopic,
         &TCalcWindow::closeWindow},
    };
    auto addRow = [&](std::span<const ButtonDef> defs) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        for (const ButtonDef& def : defs) {
            auto* button = new QPushButton(box);
            button->setObjectName(Text(def.name));
            // Turning off auto-default stops a focused button from becoming the default and taking
            // Return.
            button->setAutoDefault(false);
            HelpRouter::setTopic(button, def.topic);
            connect(button, &QPushButton::clicked, this, def.slot);
            row->addWidget(button, 1);
            m_buttons.push_back({button, def.caption, def.hint});
        }
        rows->addLayout(row);
    };
    addRow(calculation);
    addRow(output);
    // The print hint names Ctrl+P as well.
    auto* printKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(printKey, &QShortcut::activated, this, &TCalcWindow::print);
    return box;
}

// Builds two separate Tab chains. The first runs over the Calculator page: inputs, weekday and
// picker pairs, lists, buttons, then the tab bar. The second runs over the Options page. It must
// run after the pages and buttons exist.
void TCalcWindow::chainTabOrder() {
    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* next) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    // Result edits are left out because they take no focus.
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        if (m_desc.fields[i].role != CalcRole::Result)
            chain(m_edits[i]);
    // Each weekday box hands its focus to its picker, which Qt keeps right after the box in
    // the chain; both go in as a pair, or Tab from a picker goes back to the pickers.
    for (std::size_t i = 0; i < m_dates.size(); ++i) {
        chain(m_dayBoxes[i]);
        chain(m_dates[i]);
    }
    for (QComboBox* box : m_choices)
        chain(box);
    for (const Button& button : m_buttons)
        chain(button.button);
    chain(m_tabs);
    // Resetting here starts the Options chain fresh instead of linking it after m_tabs.
    previous = nullptr;
    OptionControls& o = *m_options;
    for (QWidget* widget :
         {static_cast<QWidget*>(o.lastEntered), static_cast<QWidget*>(o.defaults),
          static_cast<QWidget*>(o.localDefaults), static_cast<QWidget*>(o.globalDefaults),
          static_cast<QWidget*>(o.publishers), static_cast<QWidget*>(o.rate)})
        chain(widget);
    for (QComboBox* box : o.choices)
        chain(box);
}
