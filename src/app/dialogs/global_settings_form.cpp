#include "app/dialogs/global_settings_form.h"

#include "app/calculators/calc_field.h"
#include "app/dialogs/dialog_parts.h"
#include "app/dialogs/folder_picker.h"
#include "app/shell/help_router.h"
#include "app/shell/settings_writes.h"
#include "app/widgets/num_edit.h"
#include "app/widgets/ui_text.h"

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
    auto* edit = new TqvNumEdit(parent);
    edit->setObjectName(name);
    // Two integer digits and four decimals, as the calculators' rates.
    ApplyFieldFormat(*edit, CalcFormat::Rate, 2, masks);
    return edit;
}

} // namespace

TfrmGlobalSettings::TfrmGlobalSettings(calvora::TAppInfoXML& settings, IFolderPicker& folders,
                                       const calvora::TMasks* masks, QWidget* parent)
    : QDialog(parent)
    , m_buffer(settings)
    , m_folders(folders) {
    setObjectName(QStringLiteral("frmGlobalSettings"));
    setWindowTitle(QStringLiteral("Global Settings"));
    HelpRouter::setTopic(this, kHelpTopicGlobalOptions);

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral("Page 1"));
    auto* group = new QGroupBox(QStringLiteral("Global Default Values"), page);
    auto* grid = new QGridLayout(group);
    int row = 0;
    auto addRow = [&](const QString& caption, QWidget* field, QWidget* extra = nullptr) {
        grid->addWidget(BuddyLabel(caption, field, group), row, 0);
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
    addRow(QStringLiteral("Annual &Rate?:"), m_rate);
    addRow(QStringLiteral("P&oints?:"), m_points);
    static const char* const kNames[kChoiceCount] = {"cbxPointsAre", "cbxYearLength", "cbxPYR",
                                                     "cbxCmpPYR",    "cbxAmortMthd",  "cbxApplyUS"};
    const auto choices = calvora::GlobalChoices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto* box = new QComboBox(group);
        box->setObjectName(QLatin1String(kNames[i]));
        FillRows(*box, choices[i].Rows());
        m_choices[i] = box;
        addRow(QString::fromUtf8(choices[i].Label), box);
    }
    m_dataPath = new QLineEdit(group);
    m_dataPath->setObjectName(QStringLiteral("edtDataPath"));
    m_browse = NamedButton(QStringLiteral("btnBrowse"), QStringLiteral("&Browse..."), group);
    connect(m_browse, &QPushButton::clicked, this, &TfrmGlobalSettings::browse);
    addRow(QStringLiteral("Default Data File &Path?:"), m_dataPath, m_browse);
    m_preparer = new QLineEdit(group);
    m_preparer->setObjectName(QStringLiteral("edtPreparer"));
    m_preparer->setMaxLength(static_cast<int>(calvora::kPreparerLength));
    addRow(QStringLiteral("Prepared &By:"), m_preparer);
    grid->setColumnStretch(1, 1);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group);
    pageLayout->addStretch(1);

    m_defaults = NamedButton(QStringLiteral("btnPublisher"), QStringLiteral("Defaults"), this);
    QPushButton* ok = NamedButton(QStringLiteral("btnOK"), QStringLiteral("OK"), this);
    ok->setDefault(true);
    QPushButton* cancel = NamedButton(QStringLiteral("btnClose"), QStringLiteral("&Cancel"), this);
    QPushButton* help = NamedButton(QStringLiteral("btnHelp"), QStringLiteral("Help"), this);
    connect(m_defaults, &QPushButton::clicked, this, &TfrmGlobalSettings::setDefaults);
    connect(ok, &QPushButton::clicked, this, &TfrmGlobalSettings::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmGlobalSettings::reject);
    connect(help, &QPushButton::clicked, this,
            [] { HelpRouter::instance().showTopic(kHelpTopicGlobalOptions); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_defaults, ok, cancel, help})
        buttons->addWidget(button);
    buttons->insertStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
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
    values.RateText = m_rate->numericValue();
    values.PointsText = m_points->numericValue();
    const auto choices = calvora::GlobalChoices();
    for (std::size_t i = 0; i < choices.size(); ++i)
        values.*choices[i].Key.Field = m_choices[i]->currentIndex();
    values.DataPath = m_dataPath->text().toStdString();
    values.Preparer = m_preparer->text().toStdString();
}

void TfrmGlobalSettings::setDefaults() {
    m_buffer.SetDefaults();
    showValues();
}

void TfrmGlobalSettings::browse() {
    const QString typed = m_dataPath->text();
    const QString start = !typed.isEmpty() && QDir(typed).exists() ? typed : QString();
    const QString chosen =
        m_folders.pickFolder(this, QStringLiteral("Calvora's default save folder."), start);
    if (chosen.isEmpty())
        return;
    // The program's data paths end with a separator.
    m_dataPath->setText(chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/'));
}

void TfrmGlobalSettings::accept() {
    collectValues();
    calvora::TAppInfoXML& settings = m_buffer.Settings();
    StoreSettings(this, settings, [&] { m_buffer.Store(); });
    QDialog::accept();
}
