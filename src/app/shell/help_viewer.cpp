/*
 * Builds a standalone help window: a toolbar, a tab widget holding a contents tree and a keyword
 * index built from the help catalogue, and a text browser showing pages from the :/help resources.
 * Each tree and list entry carries its topic number under a custom item role, and activating the
 * entry opens that topic's URL in the browser. Visible texts are registered with m_texts together
 * with their setters, and m_texts.apply() runs on every language change. showTopic, showContents
 * and showIndex move the browser or the tabs and then bring the window forward.
 */
#include "app/shell/help_viewer.h"

#include "app/shell/help_catalog.h"
#include "app/widgets/ui_text.h"

#include <map>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The item role that holds the topic number on tree and list items; chapter items hold none and so
// read as 0.
constexpr int kTopicRole = Qt::UserRole + 1;

} // namespace

THelpViewer::THelpViewer()
    : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("helpViewer"));
    // Closing the help window never quits the application, even when it is the last window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_texts.add(this, &QWidget::setWindowTitle, QT_TR_NOOP("Calvora Help"));

    auto* toolbar = new QToolBar(this);
    toolbar->setIconSize(QSize(18, 18));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // External links go to the desktop's browser, and relative links resolve against the help
    // resources.
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    QAction* back = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString(),
                                       m_browser, &QTextBrowser::backward);
    QAction* forward = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString(),
                                          m_browser, &QTextBrowser::forward);
    QAction* home = toolbar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QString(),
                                       this, &THelpViewer::showContents);
    m_texts.add(back, &QAction::setText, QT_TR_NOOP("Back"));
    m_texts.add(forward, &QAction::setText, QT_TR_NOOP("Forward"));
    m_texts.add(home, &QAction::setText, QT_TR_NOOP("Contents"));
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Both start disabled until the browser reports history to move through.
    back->setEnabled(false);
    forward->setEnabled(false);

    m_tabs = new QTabWidget(this);
    // Contents is added first and the index second; showContents and showIndex select tabs 0 and 1
    // by this order.
    buildContents();
    buildIndex();

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    // The browser takes any extra width; 240 and 560 pixels are only the starting split.
    splitter->setSizes({240, 560});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(splitter, 1);
    resize(900, 620);
}

void THelpViewer::buildContents() {
    m_contents = new QTreeWidget(this);
    m_contents->setHeaderHidden(true);
    for (const HelpChapter& chapter : HelpContents()) {
        auto* chapterItem = new QTreeWidgetItem(m_contents, {QString::fromUtf8(chapter.title)});
        for (int topic : chapter.topics) {
            const HelpTopicEntry* entry = FindHelpTopic(topic);
            // Numbers missing from the catalogue are skipped, so a chapter may show fewer topics
            // than it lists.
            if (entry == nullptr)
                continue;
            auto* item = new QTreeWidgetItem(chapterItem, {QString::fromUtf8(entry->title)});
            item->setData(0, kTopicRole, topic);
        }
    }
    m_contents->expandAll();
    connect(m_contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // A chapter item reads as topic 0, so activating it opens nothing.
        if (const int topic = item->data(0, kTopicRole).toInt(); topic != 0)
            open(QUrl(HelpTopicUrl(topic)));
    });
    // A single click also counts as activation, so one click opens a topic.
    connect(m_contents, &QTreeWidget::itemClicked, m_contents, &QTreeWidget::itemActivated);
    // The help pages and their titles are written in English only; the window around them
    // follows the interface language.
    const int tab = m_tabs->addTab(m_contents, QString());
    // The tab's index is captured, so the setter relies on the tab staying at that position.
    m_texts.add(
        m_tabs, [tabs = m_tabs, tab](const QString& text) { tabs->setTabText(tab, text); },
        QT_TR_NOOP("Contents"));
}

void THelpViewer::buildIndex() {
    auto* page = new QWidget(this);
    m_search = new QLineEdit(page);
    m_texts.add(m_search, &QLineEdit::setPlaceholderText, QT_TR_NOOP("Type a keyword"));
    m_search->setClearButtonEnabled(true);
    m_index = new QListWidget(page);
    m_index->setObjectName(QStringLiteral("helpIndex"));
    // Each key is the lower-cased word, a tab, then the word as written, so the map sorts without
    // regard to case and the written form can be recovered after the tab; "Calc" becomes "calc", a
    // tab, "Calc".
    std::map<QString, int> keywords; // sorted, case-insensitively by the key
    for (const HelpTopicEntry& entry : HelpTopics()) {
        const QStringList words =
            QString::fromUtf8(entry.keywords).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& word : words)
            keywords.emplace(word.toLower() + QLatin1Char('\t') + word, entry.topic);
    }
    for (const auto& [key, topic] : keywords) {
        // Drops the sort key and shows the word as written.
        auto* item = new QListWidgetItem(key.section(QLatin1Char('\t'), 1), m_index);
        item->setData(kTopicRole, topic);
    }
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_search);
    layout->addWidget(m_index, 1);
    connect(m_search, &QLineEdit::textChanged, this, &THelpViewer::filterIndex);
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        // Enter opens the first entry the filter left visible; when none is visible nothing
        // happens.
        for (int i = 0; i < m_index->count(); ++i)
            if (!m_index->item(i)->isHidden()) {
                open(QUrl(HelpTopicUrl(m_index->item(i)->data(kTopicRole).toInt())));
                return;
            }
    });
    connect(m_index, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        open(QUrl(HelpTopicUrl(item->data(kTopicRole).toInt())));
    });
    connect(m_index, &QListWidget::itemClicked, m_index, &QListWidget::itemActivated);
    const int tab = m_tabs->addTab(page, QString());
    m_texts.add(
        m_tabs, [tabs = m_tabs, tab](const QString& text) { tabs->setTabText(tab, text); },
        QT_TR_NOOP("Index"));
}

void THelpViewer::changeEvent(QEvent* event) {
    // The registered texts are set again in the new language before the base class handles the
    // event.
    if (event->type() == QEvent::LanguageChange)
        m_texts.apply();
    QWidget::changeEvent(event);
}

void THelpViewer::filterIndex(const QString& text) {
    for (int i = 0; i < m_index->count(); ++i) {
        QListWidgetItem* item = m_index->item(i);
        // An entry stays visible when the typed text appears anywhere in it, ignoring case: "pay"
        // keeps "payment amount" and "down payment", and empty text shows every entry.
        item->setHidden(!item->text().startsWith(text, Qt::CaseInsensitive) &&
                        !item->text().contains(text, Qt::CaseInsensitive));
    }
}

void THelpViewer::open(const QUrl& url) {
    m_browser->setSource(url);
}

void THelpViewer::present() {
    // A minimized window is restored first, since show() alone would leave it minimized.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void THelpViewer::showTopic(int topic) {
    open(QUrl(HelpTopicUrl(topic)));
    present();
}

void THelpViewer::showContents() {
    m_tabs->setCurrentIndex(0);
    open(QUrl(HelpContentsUrl()));
    present();
}

void THelpViewer::showIndex(const QString& keyword) {
    m_tabs->setCurrentIndex(1);
    m_search->setText(keyword);
    // The contents page loads only when nothing is shown yet, so the page the reader was on stays
    // in view.
    if (m_browser->source().isEmpty())
        open(QUrl(HelpContentsUrl()));
    present();
    m_search->setFocus();
}

QUrl THelpViewer::currentUrl() const {
    return m_browser->source();
}
