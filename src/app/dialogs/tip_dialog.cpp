/*
 * Builds the tip window and the wrapper that fills and runs it. TKTTipDialogFm lays out a framed
 * panel with a picture, a bold title and wrapped tip text, with a startup check box and four
 * buttons below. Its setters store values and then call retranslate or showTip, so the window can
 * be refilled at any time. Tips are kept in English and translated each time one is shown, so a
 * language change shows the current tip again. TKTTipDialog builds a fresh window for each showing
 * and, once it closes, copies the check box into ShowAtStartup.
 */
#include "app/dialogs/tip_dialog.h"

#include "app/dialogs/dialog_parts.h"
#include "app/dialogs/tip_texts.h"
#include "app/shell/help_router.h"

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QVBoxLayout>

TKTTipDialogFm::TKTTipDialogFm(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("KTTipDialogFm"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlTip"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    m_picture = new QLabel(panel);
    m_picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The default picture is the style's information icon at 40×40; setPicture replaces it only
    // with a non-null pixmap.
    m_picture->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(40, 40));
    m_title = new QLabel(panel);
    m_title->setObjectName(QStringLiteral("lblTipTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    // The title is 1.25 times the label's font size: an 8-point font becomes 10 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    m_title->setFont(bold);
    m_text = new QLabel(panel);
    m_text->setObjectName(QStringLiteral("lblTip"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Both labels use the Text role so they stay readable on the panel's Base background.
    m_text->setForegroundRole(QPalette::Text);
    m_title->setForegroundRole(QPalette::Text);
    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(m_title);
    textColumn->addWidget(m_text, 1);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(m_picture);
    panelLayout->addLayout(textColumn, 1);

    m_startup = new QCheckBox(this);
    m_startup->setObjectName(QStringLiteral("chkShowAtStartup"));
    m_close = NamedButton(QStringLiteral("btnClose"), QString(), this);
    m_close->setDefault(true);
    m_next = NamedButton(QStringLiteral("btnNextTip"), QString(), this);
    m_moreTips = NamedButton(QStringLiteral("btnMoreTips"), QString(), this);
    m_help = NamedButton(QStringLiteral("btnHelp"), QString(), this);
    m_texts.add(m_startup, &QAbstractButton::setText, QT_TR_NOOP("&Show Tips at Startup"));
    m_texts.add(m_close, &QAbstractButton::setText, QT_TR_NOOP("&Close"));
    m_texts.add(m_next, &QAbstractButton::setText, QT_TR_NOOP("&Next Tip"));
    m_texts.add(m_moreTips, &QAbstractButton::setText, QT_TR_NOOP("&More Tips..."));
    m_texts.add(m_help, &QAbstractButton::setText, QT_TR_NOOP("&Help"));
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_next, &QPushButton::clicked, this, &TKTTipDialogFm::nextTip);
    // The lambdas read the topic members when clicked, so topics set after construction take
    // effect.
    connect(m_help, &QPushButton::clicked, this,
            [this] { HelpRouter::requestTopic(this, m_helpContext); });
    connect(m_moreTips, &QPushButton::clicked, this,
            [this] { HelpRouter::requestTopic(this, m_moreTipsContext); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_startup);
    buttons->addStretch(1);
    for (QPushButton* button : {m_next, m_help, m_moreTips, m_close})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);
    // Both topics start at zero, which hides Help and More Tips until a caller gives a topic.
    setHelpTopics(0, 0);
    // Runs last because it needs the title, the text label and every bound widget. With no tips
    // yet, showTip only clears the text.
    retranslate();
    resize(520, 250);
}

void TKTTipDialogFm::retranslate() {
    // An empty caption or title falls back to the translated default; one set by the caller is
    // shown as given.
    setWindowTitle(m_caption.isEmpty() ? tr("Tip of the Day") : m_caption);
    m_title->setText(m_titleText.isEmpty() ? tr("Did you know...") : m_titleText);
    m_texts.apply();
    // Shows the current tip again so its translation follows the new language.
    showTip(m_current);
}

void TKTTipDialogFm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TKTTipDialogFm::setCaption(const QString& caption) {
    m_caption = caption;
    retranslate();
}

void TKTTipDialogFm::setTips(const QStringList& tips) {
    m_tips = tips;
    // Next Tip is enabled only with two or more tips, and new tips always start at the first.
    m_next->setEnabled(m_tips.size() > 1);
    showTip(0);
}

void TKTTipDialogFm::setTitle(const QString& title) {
    m_titleText = title;
    retranslate();
}

void TKTTipDialogFm::setPicture(const QPixmap& picture) {
    if (!picture.isNull())
        m_picture->setPixmap(picture);
}

void TKTTipDialogFm::setHelpTopics(int helpContext, int moreTipsContext) {
    m_helpContext = helpContext;
    m_moreTipsContext = moreTipsContext;
    // A zero topic hides its button; a nonzero Help topic also becomes the window's own help
    // topic.
    m_help->setVisible(helpContext != 0);
    m_moreTips->setVisible(moreTipsContext != 0);
    if (helpContext != 0)
        HelpRouter::setTopic(this, helpContext);
}

void TKTTipDialogFm::setStartupCheck(bool checked, bool enabled) {
    m_startup->setChecked(checked);
    m_startup->setEnabled(enabled);
}

bool TKTTipDialogFm::startupChecked() const {
    return m_startup->isChecked();
}

void TKTTipDialogFm::showTip(int index) {
    if (m_tips.isEmpty()) {
        m_current = 0;
        m_text->clear();
        return;
    }
    // C++ % keeps the sign of the dividend, hence the added size. With 5 tips, index 5 gives 0 and
    // index -1 gives ((-1 % 5) + 5) % 5 = 4.
    m_current = ((index % m_tips.size()) + m_tips.size()) % m_tips.size();
    // The tips are kept in English; one the catalogue lacks shows as it is.
    m_text->setText(QCoreApplication::translate(kTipTextContext, m_tips.at(m_current).toUtf8()));
}

QString TKTTipDialogFm::tipText() const {
    return m_text->text();
}

void TKTTipDialogFm::nextTip() {
    showTip(m_current + 1);
}

// Tips are copied from kTipTexts. The default FirstTip draws from [0, count) with Qt's global
// generator, and gives 0 when there are no tips.
TKTTipDialog::TKTTipDialog() {
    for (const char* tip : kTipTexts)
        Tips << QString::fromUtf8(tip);
    FirstTip = [](int count) {
        return count > 0 ? static_cast<int>(QRandomGenerator::global()->bounded(count)) : 0;
    };
}

std::unique_ptr<TKTTipDialogFm> TKTTipDialog::MakeWindow(QWidget* parent) const {
    auto window = std::make_unique<TKTTipDialogFm>(parent);
    window->setCaption(Caption);
    window->setTitle(TipTitle);
    window->setPicture(Picture);
    window->setHelpTopics(HelpContext, MoreTipsContext);
    window->setStartupCheck(ShowAtStartup, CanDisableStartUp);
    window->setTips(Tips);
    // setTips shows tip 0 and sets Next's enabling, so the chosen first tip has to come
    // afterwards. An out-of-range choice wraps in showTip; with no FirstTip, the window starts at
    // 0.
    window->showTip(FirstTip ? FirstTip(static_cast<int>(Tips.size())) : 0);
    return window;
}

void TKTTipDialog::Execute(QWidget* parent) {
    const std::unique_ptr<TKTTipDialogFm> window = MakeWindow(parent);
    // The window is destroyed when Execute returns, so the check box is read before that.
    RunWindowModal(*window);
    ShowAtStartup = window->startupChecked();
}
