#pragma once

#include "app/widgets/text_bindings.h"

#include <functional>

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

// The tip window, "Tip of the Day": a title, one tip, Next Tip walking the list and
// wrapping round after the last.
class TKTTipDialogFm : public QDialog {
    Q_OBJECT

public:
    explicit TKTTipDialogFm(QWidget* parent = nullptr);

    // The tips in English; each is shown in the interface language.
    void setTips(const QStringList& tips);
    // A caption and title of their own; empty keeps "Tip of the Day" and "Did you know...".
    void setCaption(const QString& caption);
    void setTitle(const QString& title);
    void setPicture(const QPixmap& picture);
    // Help and More Tips show only with a topic; when only Help does, it takes More Tips'
    // place.
    void setHelpTopics(int helpContext, int moreTipsContext);
    void setStartupCheck(bool checked, bool enabled);
    bool startupChecked() const;
    void showTip(int index);

    int currentTip() const { return m_current; }
    QString tipText() const;
    QPushButton* nextButton() const { return m_next; }
    QPushButton* closeButton() const { return m_close; }
    QPushButton* helpButton() const { return m_help; }
    QPushButton* moreTipsButton() const { return m_moreTips; }
    QCheckBox* startupCheck() const { return m_startup; }

public slots:
    void nextTip();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    TTextBindings m_texts{"TKTTipDialogFm"};
    QString m_caption;
    QString m_titleText;
    QStringList m_tips;
    int m_current = 0;
    int m_helpContext = 0;
    int m_moreTipsContext = 0;
    QLabel* m_picture = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_moreTips = nullptr;
    QPushButton* m_help = nullptr;
    QCheckBox* m_startup = nullptr;
};

// The tip of the day as the program uses it: the tips of the string table, a random first
// tip, the window shown window-modal; ShowAtStartup afterwards holds the check box.
class TKTTipDialog {
public:
    TKTTipDialog();

    QString Caption;
    QString TipTitle;
    int HelpContext = 0;
    int MoreTipsContext = 0;
    bool ShowAtStartup = true;
    bool CanDisableStartUp = false;
    QPixmap Picture;
    QStringList Tips;
    // Picks the first tip among `count`; the default draws at random.
    std::function<int(int count)> FirstTip;

    // Shows the window over `parent` and waits until it closes.
    void Execute(QWidget* parent);
    // The window for one showing, filled from the properties (as Execute shows it).
    std::unique_ptr<TKTTipDialogFm> MakeWindow(QWidget* parent) const;
};
