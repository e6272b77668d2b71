/*
 * Lets the user pick a skin from the program's skins folder or any other folder, previewing it on
 * a sample of calculator controls and on a picture stored beside the skin file. Picking only
 * records a candidate name and path. accept loads that candidate into the shared skin engine and
 * stores its folder and name. reject reloads the stored skin, or turns skinning off when it
 * cannot. The sample is styled through a separate engine instance, so previewing never changes the
 * skin in use. Every settings write goes through StoreSettings, so refused keys and failed saves
 * reach the user.
 */
#include "app/shell/skin_dialog.h"

#include "app/calculators/calc_field.h"
#include "app/shell/app_context.h"
#include "app/shell/help_router.h"
#include "app/shell/settings_writes.h"
#include "app/shell/skin_engine.h"
#include "app/shell/user_prompts.h"
#include "app/widgets/num_edit.h"
#include "persistence/app_info_xml.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace appkeys = calvora::appkeys;

namespace {

// This is stored as the skin folder when the chosen skin lies in the program's own skins folder,
// instead of that folder's absolute path.
const QString kRelativeSkins = QStringLiteral("./skins/");

// Joins the stored SkinPath and SkinName into one file path through the engine; callers treat an
// empty result as no stored skin.
QString StoredPath(const calvora::TAppInfoXML& settings) {
    const auto& fields = settings.Fields();
    return TSkinEngine::skinFilePath(QString::fromStdString(fields.SkinPath),
                                     QString::fromStdString(fields.SkinName));
}

// The skin's own name, or the file's name when it cannot be read.
QString SkinTitle(const QString& path) {
    const std::optional<SkinData> skin = TSkinEngine::readSkinFile(path);
    // completeBaseName drops only the last suffix, so "blue.dark.skn" gives "blue.dark".
    return skin ? skin->name : QFileInfo(path).completeBaseName();
}

// The chosen skin's style sheet for the sample: its rules for edits also styling the numeric
// edit (as the program's engine maps it), and the texts of labels and check boxes in the
// skin's own text colour, which the style sheet in use would otherwise decide.
QString SampleStyleSheet(const QString& path, const SkinData& skin) {
    TSkinEngine sample;
    sample.addClassMapping(QStringLiteral("TqvNumEdit"), QStringLiteral("QLineEdit"));
    // When the file will not load into the sample engine, the style sheet already read into skin
    // is used instead.
    const QString sheet =
        sample.loadSkinFile(path) ? sample.effectiveStyleSheet() : skin.styleSheet;
    // The colour rule is appended last, so it wins over earlier rules of equal specificity in the
    // sheet.
    return sheet + QStringLiteral("\nQLabel, QCheckBox { color: %1; }")
                       .arg(skin.palette.color(QPalette::WindowText).name());
}

// A palette whose every colour counts as set, so a widget given it inherits none.
QPalette FullPalette(const QPalette& from) {
    QPalette full;
    // Every group is copied, including the disabled and inactive ones, so the sample shows the
    // skin's colours in each widget state.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            full.setColor(g, r, from.color(g, r));
        }
    return full;
}

} // namespace

TfrmSkin::TfrmSkin(const AppContext& context, TSkinEngine& skins, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_settings(context.settingsStore())
    , m_skins(skins)
    , m_folder(TSkinEngine::programSkinsFolder()) {
    setObjectName(QStringLiteral("frmSkin"));
    // Each caption is registered with m_texts rather than set directly, so changeEvent can apply
    // it again after a language change.
    m_texts.add(this, &QWidget::setWindowTitle, QT_TR_NOOP("Select Skin"));
    // Window-modal: the help window stays usable while the dialog is open.
    if (parent != nullptr)
        setWindowModality(Qt::WindowModal);
    HelpRouter::setTopic(this, kHelpTopicSkins);

    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QAction* other = menu->addAction(QString(), this, &TfrmSkin::chooseOtherSkin);
    m_texts.add(other, &QAction::setText, QT_TR_NOOP("Other skins..."));
    layout->setMenuBar(menu);

    m_box = new QComboBox(this);
    m_box->setObjectName(QStringLiteral("cbxSkins"));
    m_texts.add(m_box, &QComboBox::setPlaceholderText, QT_TR_NOOP("Change Skins"));
    // Each skin by the name it gives itself; the file name rides along as the item's data.
    for (const QString& file : TSkinEngine::skinFiles(m_folder)) {
        const std::optional<SkinData> skin = TSkinEngine::readSkinFile(m_folder + file);
        // The item's data is the bare file name; choose joins it to m_folder.
        m_box->addItem(skin ? skin->name : QFileInfo(file).completeBaseName(), file);
    }
    // No item is current at the start, so the placeholder shows until a skin is picked or the
    // stored one is found.
    m_box->setCurrentIndex(-1);
    m_selected = new QLabel(this);
    m_selected->setObjectName(QStringLiteral("lSelectedSkin"));
    auto* form = new QFormLayout;
    form->addRow(m_box);
    auto* selectedCaption = new QLabel(this);
    m_texts.add(selectedCaption, &QLabel::setText, QT_TR_NOOP("Selected Skin"));
    selectedCaption->setBuddy(m_selected);
    form->addRow(selectedCaption, m_selected);
    layout->addLayout(form);
    auto* hint = new QLabel(this);
    m_texts.add(hint, &QLabel::setText,
                QT_TR_NOOP("You may use the up/down arrow keys to change skins. "));
    hint->setEnabled(false);
    layout->addWidget(hint);

    // A live sample of the skin: a few of the controls the calculators use.
    m_sample = new QFrame(this);
    m_sample->setObjectName(QStringLiteral("skinSample"));
    m_sample->setFrameShape(QFrame::StyledPanel);
    // Without auto-fill, the frame would not paint its background with the skin palette's window
    // colour.
    m_sample->setAutoFillBackground(true);
    auto* sampleLayout = new QVBoxLayout(m_sample);
    auto* group = new QGroupBox(m_sample);
    m_texts.add(group, &QGroupBox::setTitle, QT_TR_NOOP(" Loan "));
    auto* sampleForm = new QFormLayout(group);
    // Formatted as the calculators format their fields, in the user's region.
    auto* amount = new TqvNumEdit(group, m_context.masks);
    ApplyFieldFormat(*amount, CalcFormat::Money, 9, m_context.masks);
    amount->setValue(250000);
    auto* rate = new TqvNumEdit(group, m_context.masks);
    ApplyFieldFormat(*rate, CalcFormat::Rate, 2, m_context.masks);
    rate->setValue(6.5);
    auto* period = new QComboBox(group);
    period->addItems({QString(), QString()});
    // The two period items are captioned through lambdas because setItemText needs the item's
    // index.
    m_texts.add(
        period, [period](const QString& text) { period->setItemText(0, text); },
        QT_TR_NOOP("Monthly"));
    m_texts.add(
        period, [period](const QString& text) { period->setItemText(1, text); },
        QT_TR_NOOP("Weekly"));
    auto addSampleRow = [this, group, sampleForm](const char* caption, QWidget* field) {
        auto* label = new QLabel(group);
        m_texts.add(label, &QLabel::setText, caption);
        label->setBuddy(field);
        sampleForm->addRow(label, field);
    };
    addSampleRow(QT_TR_NOOP("&Amount of Loan?:"), amount);
    addSampleRow(QT_TR_NOOP("Annual &Rate?:"), rate);
    addSampleRow(QT_TR_NOOP("Payme&nt Period?:"), period);
    auto* hints = new QCheckBox(group);
    m_texts.add(hints, &QAbstractButton::setText, QT_TR_NOOP("Show Hints"));
    sampleForm->addRow(hints);
    sampleLayout->addWidget(group);
    auto* sampleButtons = new QHBoxLayout;
    sampleButtons->addStretch(1);
    auto* calc = new QPushButton(m_sample);
    auto* close = new QPushButton(m_sample);
    m_texts.add(calc, &QAbstractButton::setText, QT_TR_NOOP("&Calc"));
    m_texts.add(close, &QAbstractButton::setText, QT_TR_NOOP("Close"));
    sampleButtons->addWidget(calc);
    sampleButtons->addWidget(close);
    sampleLayout->addLayout(sampleButtons);
    layout->addWidget(m_sample, 1);
    m_picture = new QLabel(this);
    m_picture->setAlignment(Qt::AlignCenter);
    // The picture stays hidden until showPreview finds one beside the skin file.
    m_picture->hide();
    layout->addWidget(m_picture);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(QString(), QDialogButtonBox::HelpRole);
    m_texts.add(ok, &QAbstractButton::setText, QT_TR_NOOP("OK"));
    m_texts.add(cancel, &QAbstractButton::setText, QT_TR_NOOP("Cancel"));
    m_texts.add(help, &QAbstractButton::setText, QT_TR_NOOP("&Help"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSkin::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmSkin::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { HelpRouter::requestTopic(this, kHelpTopicSkins); });
    layout->addWidget(buttons);

    // When the stored file is not in the program's folder, findData returns -1 and the box stays
    // empty. The label and the preview still show the stored skin.
    const QString stored = StoredPath(m_settings);
    if (!stored.isEmpty() && QFileInfo(stored).isFile()) {
        const QString name = QFileInfo(stored).fileName();
        m_box->setCurrentIndex(m_box->findData(name));
        m_selected->setText(SkinTitle(stored));
        showPreview(stored);
    } else {
        showPreview(QString());
    }
    // Connected only after the initial selection, so selecting the stored item does not make it a
    // candidate; OK without a new choice stores nothing.
    connect(m_box, &QComboBox::currentIndexChanged, this,
            [this](int index) { choose(m_box->itemData(index).toString()); });
    resize(380, 440);
}

void TfrmSkin::choose(const QString& fileName) {
    const QString path = QDir(m_folder).filePath(fileName);
    // The empty data of index -1, or a file that has gone, clears the label and hides the sample
    // but leaves the earlier candidate in place.
    if (!fileName.isEmpty() && QFileInfo(path).isFile()) {
        m_selected->setText(SkinTitle(path));
        m_candidateName = fileName;
        m_candidatePath = path;
        showPreview(path);
    } else {
        m_selected->clear();
        showPreview(QString());
    }
}

void TfrmSkin::chooseOtherSkin() {
    QString start = QString::fromStdString(m_settings.Fields().SkinPath);
    // A relative stored folder such as "./skins/" is resolved against the program's folder, so the
    // file dialog opens there.
    if (QDir::isRelativePath(start))
        start = QDir(QCoreApplication::applicationDirPath()).filePath(start);
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Other skins"), start, tr("All files (*.skn)"));
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // The file must read as a skin before it becomes the candidate; otherwise the user is warned
    // and the candidate is unchanged.
    if (!TSkinEngine::readSkinFile(info.absoluteFilePath())) {
        m_context.userPrompts().warn(this, tr("\"%1\" is not a skin file.").arg(info.fileName()));
        return;
    }
    // The trailing slash matches the form of m_folder. accept compares this folder with the
    // program's skins folder to decide between storing the relative or the absolute folder.
    m_folder = info.absolutePath() + QLatin1Char('/');
    m_candidateName = info.fileName();
    m_candidatePath = info.absoluteFilePath();
    m_selected->setText(SkinTitle(m_candidatePath));
    showPreview(m_candidatePath);
}

void TfrmSkin::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_texts.apply();
    QDialog::changeEvent(event);
}

void TfrmSkin::showPreview(const QString& path) {
    std::optional<SkinData> skin;
    if (!path.isEmpty())
        skin = TSkinEngine::readSkinFile(path);
    // The chosen skin alone: its own style sheet (which wins over the one in use) and a
    // palette with every role set, so nothing is inherited from the skin in use.
    m_sample->setVisible(skin.has_value());
    m_sample->setStyleSheet(skin ? SampleStyleSheet(path, *skin) : QString());
    if (skin)
        m_sample->setPalette(FullPalette(skin->palette));
    // The picture has the skin file's folder and base name with a .jpg suffix, so /x/Ocean.skn
    // looks for /x/Ocean.jpg.
    const QString picture = path.isEmpty()
                                ? QString()
                                : QFileInfo(path).path() + QLatin1Char('/') +
                                      QFileInfo(path).completeBaseName() + QStringLiteral(".jpg");
    // Only a plain file: a pipe named like the picture would block the dialog.
    const QPixmap pixmap = QFileInfo(picture).isFile() ? QPixmap(picture) : QPixmap();
    // The picture is scaled to 320 pixels wide; the height follows the aspect ratio.
    m_picture->setPixmap(pixmap.isNull() ? QPixmap()
                                         : pixmap.scaledToWidth(320, Qt::SmoothTransformation));
    m_picture->setVisible(!pixmap.isNull());
}

void TfrmSkin::storeHasSkinned(bool on) {
    StoreSettings(this, m_context.userPrompts(), m_settings,
                  [&] { m_settings.Set(appkeys::HasSkinned, on); });
}

void TfrmSkin::accept() {
    // The candidate must still be a file and must load into the shared engine; otherwise OK closes
    // with nothing stored and m_chosen stays false.
    if (!m_candidatePath.isEmpty() && QFileInfo(m_candidatePath).isFile() &&
        m_skins.loadSkinFile(m_candidatePath)) {
        m_chosen = true;
        // The two folders are compared as QDir objects rather than as strings.
        const bool besideProgram = QDir(m_folder) == QDir(TSkinEngine::programSkinsFolder());
        StoreSettings(this, m_context.userPrompts(), m_settings, [&] {
            m_settings.Set(appkeys::SkinPath,
                           (besideProgram ? kRelativeSkins : m_folder).toStdString());
            m_settings.Set(appkeys::SkinName, m_candidateName.toStdString());
        });
        // HasSkinned is written in its own StoreSettings call, so it is set even when the path and
        // name change was refused.
        storeHasSkinned(true);
    }
    QDialog::accept();
}

void TfrmSkin::reject() {
    // Every cancel reloads the stored skin into the shared engine. With no stored skin, a missing
    // file or a failed load, skinning is turned off and HasSkinned is stored as false.
    const QString stored = StoredPath(m_settings);
    const bool keep =
        !stored.isEmpty() && QFileInfo(stored).isFile() && m_skins.loadSkinFile(stored);
    if (keep)
        m_skins.setActive(true);
    else
        m_skins.setActive(false);
    storeHasSkinned(keep);
    QDialog::reject();
}
