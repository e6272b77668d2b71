/*
 * Builds the About dialog as a two-page stack. The first page holds the icon, product name,
 * version, notice, comments and a form of computer facts; the second holds read-only extra lines.
 * The More button flips between the pages, and its caption is recomputed from the current page by
 * showMoreCaption. Captions registered in m_texts are applied again on a language change, while
 * the passed-in strings and fact values stay as given. TAboutBoxDlg holds the texts, MakeWindow
 * builds a TAboutBox from them, and Execute runs that window modally.
 */
#include "app/dialogs/about_box.h"

#include "app/dialogs/dialog_parts.h"
#include "app/widgets/ui_text.h"

#include <memory>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Marked under the TAboutBoxDlg context, the same context that tr in ForCalvora uses, so the
// translation lookup there finds it.
constexpr const char* kPublisherNotice = QT_TRANSLATE_NOOP(
    "TAboutBoxDlg", "Copyright \u00a9 Brindlemoor Software. All rights reserved.");

} // namespace

TAboutBox::TAboutBox(const QString& productName, const QString& version, const QString& notice,
                     const QString& comments, const QStringList& moreInfo, bool showMore,
                     const TAboutFacts& facts, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    m_texts.add(this, &QWidget::setWindowTitle, QT_TR_NOOP("About"));
    m_pages = new QStackedWidget(this);

    auto* first = new QWidget(m_pages);
    auto* firstLayout = new QVBoxLayout(first);
    auto* heading = new QHBoxLayout;
    auto* icon = new QLabel(first);
    // Starts with the dialog's own icon; when there is a parent, the parent's icon replaces it.
    icon->setPixmap(windowIcon().pixmap(48, 48));
    if (parent != nullptr)
        icon->setPixmap(parent->windowIcon().pixmap(48, 48));
    auto* product = new QLabel(productName, first);
    product->setObjectName(QStringLiteral("lblProductName"));
    QFont bold = product->font();
    bold.setBold(true);
    // The product name is bold at 1.2 times the label's point size, so 10 pt becomes 12 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    product->setFont(bold);
    auto* titles = new QVBoxLayout;
    titles->addWidget(product);
    auto* versionLabel = new QLabel(version, first);
    versionLabel->setObjectName(QStringLiteral("lblVersion"));
    titles->addWidget(versionLabel);
    heading->addWidget(icon);
    heading->addLayout(titles, 1);
    firstLayout->addLayout(heading);
    auto* noticeLabel = new QLabel(notice, first);
    noticeLabel->setWordWrap(true);
    firstLayout->addWidget(noticeLabel);
    auto* commentsLabel = new QLabel(comments, first);
    firstLayout->addWidget(commentsLabel);

    auto* form = new QFormLayout;
    // The captions stay untranslated literals: m_texts translates them for display, while m_facts
    // keeps the English text as the lookup key.
    const QPair<const char*, QString> lines[] = {
        {QT_TR_NOOP("User:"), facts.user},
        {QT_TR_NOOP("Company:"), facts.company},
        {QT_TR_NOOP("System Version:"), facts.systemVersion},
        {QT_TR_NOOP("Other OS Info:"), facts.otherOsInfo},
        {QT_TR_NOOP("CPU:"), facts.cpu},
        {QT_TR_NOOP("Screen Resolution:"), facts.screen},
        {QT_TR_NOOP("Free Memory:"), facts.freeMemory},
        {QT_TR_NOOP("Free Disk Space:"), facts.freeDisk},
    };
    for (const auto& [caption, value] : lines) {
        auto* shown = new QLabel(value, first);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        shown->setWordWrap(true);
        auto* captionLabel = new QLabel(first);
        m_texts.add(captionLabel, &QLabel::setText, caption);
        captionLabel->setBuddy(shown);
        form->addRow(captionLabel, shown);
        // Found by the English caption, whatever the language shown.
        m_facts.append({QString::fromUtf8(caption), shown});
    }
    firstLayout->addLayout(form);
    firstLayout->addStretch(1);
    m_pages->addWidget(first);

    m_moreInfo = new QPlainTextEdit(m_pages);
    m_moreInfo->setObjectName(QStringLiteral("memMoreInfo"));
    m_moreInfo->setReadOnly(true);
    // One extra newline follows the join, so the last line ends with a newline like the others.
    m_moreInfo->setPlainText(moreInfo.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    m_pages->addWidget(m_moreInfo);

    // Created with an empty caption; m_texts supplies the translated text now and again after each
    // language change.
    m_ok = NamedButton(QStringLiteral("btnOK"), QString(), this);
    m_texts.add(m_ok, &QAbstractButton::setText, QT_TR_NOOP("&OK"));
    m_ok->setDefault(true);
    m_more = NamedButton(QStringLiteral("btnMore"), QString(), this);
    // Gives the button its page-0 caption before showMore decides whether it is visible.
    showMoreCaption();
    m_more->setVisible(showMore);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_more, &QPushButton::clicked, this, &TAboutBox::toggleMore);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_more);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    resize(440, 420);
}

// Searches the fact lines in order by English caption and returns the first match; an unknown
// caption gives an empty string.
QString TAboutBox::factText(const QString& caption) const {
    for (const auto& [shownCaption, label] : m_facts)
        if (shownCaption == caption)
            return label->text();
    return {};
}

int TAboutBox::page() const {
    return m_pages->currentIndex();
}

QString TAboutBox::moreInfoText() const {
    return m_moreInfo->toPlainText();
}

void TAboutBox::toggleMore() {
    // Page 0 goes to page 1, and any other page goes back to 0.
    const bool toMore = m_pages->currentIndex() == 0;
    m_pages->setCurrentIndex(toMore ? 1 : 0);
    showMoreCaption();
}

void TAboutBox::showMoreCaption() {
    // The caption is derived from the page rather than stored, so a language change or a page flip
    // can always rebuild it.
    m_more->setText(m_pages->currentIndex() == 1 ? tr("P&rior") : tr("Mo&re"));
}

void TAboutBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The More caption is not registered in m_texts, so it is rebuilt here after the
        // registered captions.
        m_texts.apply();
        showMoreCaption();
    }
    QDialog::changeEvent(event);
}

// Every field is public and can be changed before MakeWindow; ShowMore true makes the More button
// visible.
TAboutBoxDlg TAboutBoxDlg::ForCalvora() {
    TAboutBoxDlg about;
    about.ShowMore = true;
    about.ProductName = AppTitle();
    about.Version = AboutVersionText();
    about.Comments = tr("  Helping to make your financial decisions easier.");
    about.Notice = tr(kPublisherNotice);
    about.MoreInfo = {QStringLiteral("  Brindlemoor Software"),
                      QStringLiteral("  https://www.brindlemoor.example/"),
                      tr("  Support: %1").arg(QStringLiteral("support@brindlemoor.example")),
                      tr("  Forum: %1").arg(QStringLiteral("https://forum.brindlemoor.example/"))};
    return about;
}

std::unique_ptr<TAboutBox> TAboutBoxDlg::MakeWindow(const TAboutFacts& facts,
                                                    QWidget* parent) const {
    return std::make_unique<TAboutBox>(ProductName, Version, Notice, Comments, MoreInfo, ShowMore,
                                       facts, parent);
}

bool TAboutBoxDlg::Execute(const TAboutFacts& facts, QWidget* parent) const {
    // The unique_ptr owns the window, which is destroyed when Execute returns after the modal run.
    const std::unique_ptr<TAboutBox> window = MakeWindow(facts, parent);
    return RunWindowModal(*window);
}
