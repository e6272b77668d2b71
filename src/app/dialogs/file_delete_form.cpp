/*
 * Builds the confirmation dialog for resetting the program options: three translated lines, then
 * Yes, No and Help buttons, with No as both the default and the focus. The captions are registered
 * in m_texts and applied again on a language change. Yes runs accept, which calls
 * calvora::ResetProgramOptions on the shared settings object. The dialog closes accepted only when
 * that call returns no problem text; otherwise the failure is written to the error stream,
 * reported through the prompts and the dialog closes rejected.
 */
#include "app/dialogs/file_delete_form.h"

#include "app/dialogs/dialog_parts.h"
#include "app/shell/help_router.h"
#include "app/shell/user_prompts.h"
#include "persistence/reset_options.h"

#include <iostream>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmFileDeleteFormSettings::TfrmFileDeleteFormSettings(calvora::TAppInfoXML& settings,
                                                       UserPrompts& prompts, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_prompts(prompts) {
    setObjectName(QStringLiteral("frmFileDeleteFormSettings"));
    m_texts.add(this, &QWidget::setWindowTitle, QT_TR_NOOP("Reset Program Options"));
    // The topic is tied to the dialog for the help router, and the Help button asks for the same
    // topic.
    HelpRouter::setTopic(this, kHelpTopicResetOptions);

    auto* layout = new QVBoxLayout(this);
    for (const char* line : {QT_TR_NOOP("Do you want to reset all program options?"),
                             QT_TR_NOOP("If so, then close all calculators, schedules"),
                             QT_TR_NOOP("and advisers and click \"Yes\" to reset.")}) {
        auto* label = new QLabel(this);
        m_texts.add(label, &QLabel::setText, line);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    QPushButton* yes = NamedButton(QStringLiteral("btnYes"), QString(), this);
    QPushButton* no = NamedButton(QStringLiteral("btnNo"), QString(), this);
    QPushButton* help = NamedButton(QStringLiteral("btnHelp"), QString(), this);
    m_texts.add(yes, &QAbstractButton::setText, QT_TR_NOOP("&Yes"));
    m_texts.add(no, &QAbstractButton::setText, QT_TR_NOOP("&No"));
    m_texts.add(help, &QAbstractButton::setText, QT_TR_NOOP("&Help"));
    // A reset cannot be undone: Enter answers No.
    no->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &TfrmFileDeleteFormSettings::accept);
    connect(no, &QPushButton::clicked, this, &TfrmFileDeleteFormSettings::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { HelpRouter::requestTopic(this, kHelpTopicResetOptions); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {yes, no, help})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    no->setFocus();
}

void TfrmFileDeleteFormSettings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_texts.apply();
    QDialog::changeEvent(event);
}

void TfrmFileDeleteFormSettings::accept() {
    // An empty string means the reset was done; any other text says why it was refused.
    const std::string problem = calvora::ResetProgramOptions(m_settings);
    if (!problem.empty()) {
        std::cerr << "Calvora: reset refused: " << problem << '\n';
        m_prompts.fail(this, tr("Program Options failed to reset!"));
        // The base reject is called directly, so the caller sees the same result as when No is
        // pressed.
        QDialog::reject();
        return;
    }
    QDialog::accept();
}
