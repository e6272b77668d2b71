/*
 * Builds the Global Settings dialog, which edits program-wide defaults held in a settings buffer
 * over the shared settings object. These are the rate and points, the global choice lists, the
 * default data folder and the preparer's name. showValues copies the buffer into the controls and
 * collectValues copies the controls back. The constructor shows the values once, Defaults resets
 * the buffer and shows it again, and OK collects the values and stores them. The choice lists
 * follow calvora::GlobalChoices and are matched by index with kNames and m_choices. On a language
 * change the captions are applied again and the lists are refilled.
 */
#include "app/dialogs/global_settings_form.h"

#include "app/calculators/calc_field.h"
#include "app/dialogs/dialog_parts.h"
#include "app/dialogs/folder_picker.h"
#include "app/shell/help_router.h"
#include "app/shell/settings_writes.h"
#include "app/widgets/num_edit.h"
#include "app/widgets/ui_text.h"
#include "finance/financial_lists.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString Std(const std::string& text) {
    return QString::fromStdString(text);
}

TqvNumEdit* RateEdit(const QString& name, const calvora::TMasks* masks, QWidget* parent) {
    auto* edit = new TqvNumEdit(parent, masks);
    edit->setObjectName(name);
    // Two integer digits and four decimals, as the calculators' rates.
    ApplyFieldFormat(*edit, CalcFormat::Rate, 2, masks);
    return edit;
}

} // namespace

TfrmGlobalSettings::TfrmGlobalSettings(calvora::TAppInfoXML& settings, UserPrompts& prompts,
                                       IFolderPicker& folders, const calvora::TMasks* masks,
                                       QWidget* parent)
    : QDialog(parent)
    , m_prompts(prompts)
    , m_buffer(settings)
    , m_folders(folders) {
    setObjectName(QStringLiteral("frmGlobalSettings"));
    m_texts.add(this, &QWidget::setWindowTitle, QT_TR_NOOP("Global Settings"));
    HelpRouter::setTopic(this, kHelpTopicGlobalOptions);

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, QString());
    // A lambda sets the text of tab 0, the only tab, because the tab widget has no setter that
    // takes just the text.
    m_texts.add(
        tabs, [tabs](const QString& text) { tabs->setTabText(0, text); }, QT_TR_NOOP("Page 1"));
    auto* group = new QGroupBox(page);
    m_texts.add(group, &QGroupBox::setTitle, QT_TR_NOOP("Global Default Values"));
    auto* grid = new QGridLayout(group);
    int row = 0;
    // The caption goes in column 0 as the field's buddy. Without extra, the field spans columns 1
    // and 2; with extra, the field takes column 1 and extra takes column 2. Row advances after
    // each call.
    auto addRow = [&](const char* caption, QWidget* field, QWidget* extra = nullptr) {
        QLabel* label = BuddyLabel(QString(), field, group);
        m_texts.add(label, &QLabel::setText, caption);
        grid->addWidget(label, row, 0);
        if (extra == nullptr) {
            grid->addWidget(field, row, 1, 1, 2);
        } else {
            grid->addWidget(field, row, 1);
            grid->addWidget(extra, row, 2);
        }
        ++row;
    };
    m_rate = RateEdit(QStringLiteral("oedRate"), masks, group);
    m_points = RateEdit(QStringLiteral("oedPoints"), masks, group);
    addRow(QT_TR_NOOP("Annual &Rate?:"), m_rate);
    addRow(QT_TR_NOOP("P&oints?:"), m_points);
    // The names pair with the GlobalChoices entries by index, so their order must follow that
    // list.
    static const char* const kNames[kChoiceCount] = {"cbxPointsAre", "cbxYearLength", "cbxPYR",
                                                     "cbxCmpPYR",    "cbxAmortMthd",  "cbxApplyUS"};
    const auto choices = calvora::GlobalChoices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto* box = new QComboBox(group);
        box->setObjectName(QLatin1String(kNames[i]));
        // The rows are filled here, while the current row is set later by showValues from the
        // buffer.
        FillRows(*box, choices[i].Rows(), calvora::kListContext);
        m_choices[i] = box;
        addRow(choices[i].Label, box);
    }
    m_dataPath = new QLineEdit(group);
    m_dataPath->setObjectName(QStringLiteral("edtDataPath"));
    m_browse = NamedButton(QStringLiteral("btnBrowse"), QString(), group);
    m_texts.add(m_browse, &QAbstractButton::setText, QT_TR_NOOP("&Browse..."));
    connect(m_browse, &QPushButton::clicked, this, &TfrmGlobalSettings::browse);
    addRow(QT_TR_NOOP("Default Data File &Path?:"), m_dataPath, m_browse);
    m_preparer = new QLineEdit(group);
    m_preparer->setObjectName(QStringLiteral("edtPreparer"));
    // The edit refuses more than kPreparerLength characters, and showValues trims a longer stored
    // name to that same length.
    m_preparer->setMaxLength(static_cast<int>(calvora::kPreparerLength));
    addRow(QT_TR_NOOP("Prepared &By:"), m_preparer);
    // Column 1 takes any extra width, so the fields grow with the dialog while the Browse button
    // keeps its size.
    grid->setColumnStretch(1, 1);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group);
    pageLayout->addStretch(1);

    m_defaults = NamedButton(QStringLiteral("btnPublisher"), QString(), this);
    QPushButton* ok = NamedButton(QStringLiteral("btnOK"), QString(), this);
    ok->setDefault(true);
    QPushButton* cancel = NamedButton(QStringLiteral("btnClose"), QString(), this);
    QPushButton* help = NamedButton(QStringLiteral("btnHelp"), QString(), this);
    m_texts.add(m_defaults, &QAbstractButton::setText, QT_TR_NOOP("Defaults"));
    m_texts.add(ok, &QAbstractButton::setText, QT_TR_NOOP("OK"));
    m_texts.add(cancel, &QAbstractButton::setText, QT_TR_NOOP("&Cancel"));
    m_texts.add(help, &QAbstractButton::setText, QT_TR_NOOP("Help"));
    connect(m_defaults, &QPushButton::clicked, this, &TfrmGlobalSettings::setDefaults);
    connect(ok, &QPushButton::clicked, this, &TfrmGlobalSettings::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmGlobalSettings::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { HelpRouter::requestTopic(this, kHelpTopicGlobalOptions); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_defaults, ok, cancel, help})
        buttons->addWidget(button);
    // A stretch inserted at index 1, after Defaults, keeps Defaults on the left and pushes OK,
    // Cancel and Help to the right.
    buttons->insertStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    // The controls are filled from the buffer before the dialog is first shown, and focus then
    // starts in the rate field.
    showValues();
    m_rate->setFocus();
}

void TfrmGlobalSettings::showValues() {
    const calvora::TAppInfoFields& values = m_buffer.Values();
    m_rate->setNumericValue(values.RateText);
    m_points->setNumericValue(values.PointsText);
    const auto choices = calvora::GlobalChoices();
    for (std::size_t i = 0; i < choices.size(); ++i)
        m_choices[i]->setCurrentIndex(values.*choices[i].Key.Field);
    // Never cut: a folder path is kept whole however long it is.
    m_dataPath->setText(Std(values.DataPath));
    m_preparer->setText(Std(calvora::FirstCharacters(values.Preparer, calvora::kPreparerLength)));
}

void TfrmGlobalSettings::collectValues() {
    calvora::TAppInfoFields& values = m_buffer.Values();
    // The rate and points are read back through numericValue, matching how showValues wrote them
    // with setNumericValue.
    values.RateText = m_rate->numericValue();
    values.PointsText = m_points->numericValue();
    const auto choices = calvora::GlobalChoices();
    for (std::size_t i = 0; i < choices.size(); ++i)
        values.*choices[i].Key.Field = m_choices[i]->currentIndex();
    values.DataPath = m_dataPath->text().toStdString();
    values.Preparer = m_preparer->text().toStdString();
}

void TfrmGlobalSettings::setDefaults() {
    // The buffer is reset first, and the controls are then refilled from it so that every field
    // shows its default.
    m_buffer.SetDefaults();
    showValues();
}

void TfrmGlobalSettings::browse() {
    const QString typed = m_dataPath->text();
    // A typed folder that does not exist is not used as the start, so the picker opens with no
    // particular folder.
    const QString start = !typed.isEmpty() && QDir(typed).exists() ? typed : QString();
    const QString chosen = m_folders.pickFolder(this, tr("Calvora's default save folder."), start);
    if (chosen.isEmpty())
        return;
    // The program's data paths end with a separator.
    m_dataPath->setText(chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/'));
}

void TfrmGlobalSettings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_texts.apply();
        const auto choices = calvora::GlobalChoices();
        // The lists are refilled in the new language; FillRows keeps each list's current row.
        for (std::size_t i = 0; i < choices.size(); ++i)
            FillRows(*m_choices[i], choices[i].Rows(), calvora::kListContext);
    }
    QDialog::changeEvent(event);
}

void TfrmGlobalSettings::accept() {
    collectValues();
    calvora::TAppInfoXML& settings = m_buffer.Settings();
    // The buffer's Store runs as the write step inside StoreSettings, and the dialog then closes
    // accepted whatever StoreSettings reported.
    StoreSettings(this, m_prompts, settings, [&] { m_buffer.Store(); });
    QDialog::accept();
}
