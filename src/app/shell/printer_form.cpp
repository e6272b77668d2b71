/*
 * Builds the dialog that shows the system's default printer, the stored program default and the
 * installed printers, and on OK stores the chosen printer as DefaultPrinter. The constructor fills
 * everything once from the PrinterCatalog. It preselects the list entry that SelectReportPrinter
 * picks, so the dialog shows the same match that reports use. Every fixed text is bound through
 * m_texts, so a language change sets it again. accept writes only when a list item is both current
 * and selected. A failed store keeps the dialog open.
 */
#include "app/shell/printer_form.h"

#include "app/shell/help_router.h"
#include "app/shell/printer_catalog.h"
#include "app/shell/settings_writes.h"
#include "app/shell/user_prompts.h"
#include "persistence/app_info_xml.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction under the TfrmSetPrinter context. The
// translation is looked up when m_texts applies it.
constexpr const char* kNoPrintersText = QT_TRANSLATE_NOOP(
    "TfrmSetPrinter",
    "No printer is installed.\n\nEvery report opens in a preview, which can save it as a PDF "
    "file (Save as PDF...) to print elsewhere or keep.");

} // namespace

TfrmSetPrinter::TfrmSetPrinter(calvora::TAppInfoXML& settings, UserPrompts& prompts,
                               const PrinterCatalog& printers, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_prompts(prompts) {
    setObjectName(QStringLiteral("frmSetPrinter"));
    m_texts.add(this, &QWidget::setWindowTitle, QT_TR_NOOP("Set Calvora's Default Printer"));
    // The dialog and its Help button are both routed to the printer set-up topic.
    HelpRouter::setTopic(this, kHelpTopicPrinterSetup);

    auto* group = new QGroupBox(this);
    auto* form = new QFormLayout;
    m_systemDefault = new QLabel(group);
    m_systemDefault->setObjectName(QStringLiteral("lSystemDefault"));
    m_programDefault = new QLabel(group);
    m_programDefault->setObjectName(QStringLiteral("lCalvoraDefault"));
    auto* systemCaption = new QLabel(group);
    auto* programCaption = new QLabel(group);
    m_texts.add(systemCaption, &QLabel::setText, QT_TR_NOOP("System Default Printer:"));
    m_texts.add(programCaption, &QLabel::setText, QT_TR_NOOP("Calvora's Default Printer:"));
    systemCaption->setBuddy(m_systemDefault);
    programCaption->setBuddy(m_programDefault);
    form->addRow(systemCaption, m_systemDefault);
    form->addRow(programCaption, m_programDefault);
    m_list = new QListWidget(group);
    m_list->setObjectName(QStringLiteral("lbPrinters"));
    m_noPrinters = new QLabel(group);
    m_texts.add(m_noPrinters, &QLabel::setText, kNoPrintersText);
    m_noPrinters->setObjectName(QStringLiteral("lNoPrinters"));
    m_noPrinters->setWordWrap(true);
    m_noPrinters->setAlignment(Qt::AlignCenter);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(form);
    groupLayout->addWidget(m_list);
    groupLayout->addWidget(m_noPrinters, 1);

    auto* buttons = new QDialogButtonBox(this);
    // The buttons start with empty texts. m_texts fills them in, and fills them in again on each
    // language change.
    QPushButton* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(QString(), QDialogButtonBox::HelpRole);
    m_texts.add(ok, &QAbstractButton::setText, QT_TR_NOOP("OK"));
    m_texts.add(cancel, &QAbstractButton::setText, QT_TR_NOOP("Cancel"));
    m_texts.add(help, &QAbstractButton::setText, QT_TR_NOOP("&Help"));
    help->setObjectName(QStringLiteral("btnHelp"));
    HelpRouter::setTopic(help, kHelpTopicPrinterSetup);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { HelpRouter::requestTopic(this, kHelpTopicPrinterSetup); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    resize(420, 320);

    m_list->addItems(printers.printerNames());
    // An empty list says nothing; the note says why, and what to do instead.
    const bool none = m_list->count() == 0;
    m_list->setVisible(!none);
    m_noPrinters->setVisible(none);
    const QString systemDefault = printers.defaultPrinterName();
    // "(none)" is bound through m_texts so that it is retranslated. A real printer name is set
    // directly and is never translated.
    if (systemDefault.isEmpty())
        m_texts.add(m_systemDefault, &QLabel::setText, QT_TR_NOOP("(none)"));
    else
        m_systemDefault->setText(systemDefault);
    const QString stored = QString::fromStdString(m_settings.Fields().DefaultPrinter);
    m_programDefault->setText(stored);
    // Example: with a stored "Laser" and the printers "Office Laser 2" and "Ink", there is no
    // exact match, so the name containing it, "Office Laser 2", is the one highlighted.
    const QString selected = SelectReportPrinter(printers, stored);
    if (!selected.isEmpty()) {
        // When the name is not found in the list, no item becomes current, and OK then stores
        // nothing.
        const QList<QListWidgetItem*> found = m_list->findItems(selected, Qt::MatchExactly);
        if (!found.isEmpty())
            m_list->setCurrentItem(found.first());
    }
}

void TfrmSetPrinter::changeEvent(QEvent* event) {
    // On LanguageChange every bound text is set again before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        m_texts.apply();
    QDialog::changeEvent(event);
}

void TfrmSetPrinter::accept() {
    const QListWidgetItem* item = m_list->currentItem();
    // An item can be current without being selected. In that case, as with no item at all, nothing
    // is written and the dialog closes normally.
    if (item != nullptr && item->isSelected()) {
        // When StoreSettings returns false, the early return skips QDialog::accept, so the dialog
        // stays open.
        if (!StoreSettings(this, m_prompts, m_settings, [&] {
                m_settings.Set(calvora::appkeys::DefaultPrinter, item->text().toStdString());
            })) {
            return;
        }
    }
    QDialog::accept();
}
