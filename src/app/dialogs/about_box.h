#pragma once

#include "app/dialogs/about_facts.h"
#include "app/widgets/text_bindings.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

// The About window: the program, its version and notice, facts about the computer, and on
// a second page the publisher's contact lines.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    TAboutBox(const QString& productName, const QString& version, const QString& notice,
              const QString& comments, const QStringList& moreInfo, bool showMore,
              const TAboutFacts& facts, QWidget* parent = nullptr);

    // The value shown beside a caption, named in English ("CPU:") in every language; empty
    // when there is no such line.
    QString factText(const QString& caption) const;
    QPushButton* moreButton() const { return m_more; }
    QPushButton* okButton() const { return m_ok; }
    int page() const;
    QString moreInfoText() const;

public slots:
    // "Mo&re" shows the second page and becomes "P&rior", and back.
    void toggleMore();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showMoreCaption();

    TTextBindings m_texts{"TAboutBox"};
    QStackedWidget* m_pages = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_more = nullptr;
    QPlainTextEdit* m_moreInfo = nullptr;
    QList<QPair<QString, QLabel*>> m_facts;
};

// The About box as the main window fills it.
class TAboutBoxDlg {
    Q_DECLARE_TR_FUNCTIONS(TAboutBoxDlg)

public:
    QString ProductName;
    QString Version;
    QString Notice;
    QString Comments;
    QStringList MoreInfo;
    bool ShowMore = true;

    // The program's own texts.
    static TAboutBoxDlg ForCalvora();
    std::unique_ptr<TAboutBox> MakeWindow(const TAboutFacts& facts, QWidget* parent) const;
    // Shows the window; true when it closed with OK.
    bool Execute(const TAboutFacts& facts, QWidget* parent) const;
};
