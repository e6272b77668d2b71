// Every window in German at its default size: each label, button, group title, page tab, list
// item and column header shows its whole text, and no two controls of a window answer the
// same Alt+letter.
#include "accelerator_test_support.h"
#include "app/shell/app_language.h"
#include "window_gallery.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

QString SizeText(QSize size) {
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

// The controls of one shown window whose text does not fit the space they were given, each
// as "window › name/text: needs W×H, has w×h".
class FitCheck {
public:
    FitCheck(QWidget& window, const QString& view)
        : m_window(window)
        , m_view(view) {}

    QStringList misfits() {
        for (QWidget* widget : m_window.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&m_window))
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget))
                checkLabel(*label);
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                checkButton(*button);
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                checkGroupTitle(*group);
            else if (auto* tabs = qobject_cast<QTabBar*>(widget))
                checkTabs(*tabs);
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                checkItems(*combo);
            else if (auto* header = qobject_cast<QHeaderView*>(widget))
                checkHeader(*header);
            else if (auto* bar = qobject_cast<QMenuBar*>(widget))
                checkMenus(*bar);
        }
        return m_misfits;
    }

private:
    void report(const QWidget& widget, const QString& text, QSize needs, QSize has) {
        const QString name = widget.objectName().isEmpty()
                                 ? QString::fromLatin1(widget.metaObject()->className())
                                 : widget.objectName();
        m_misfits << QStringLiteral("%1 › %2/%3: needs %4, has %5")
                         .arg(m_view, name, text, SizeText(needs), SizeText(has));
    }
    // Height is compared only where a control cannot grow taller to show more (`height`).
    void need(const QWidget& widget, const QString& text, QSize needs, QSize has,
              bool height = false) {
        if (needs.width() > has.width() || (height && needs.height() > has.height()))
            report(widget, text, needs, has);
    }

    // A one-line label needs its whole text's width and height; a wrapping label needs its
    // longest word's width and the height of its text wrapped at its width.
    void checkLabel(const QLabel& label) {
        if (label.text().isEmpty())
            return;
        const QSize needs = label.wordWrap() ? QSize(label.minimumSizeHint().width(),
                                                     label.heightForWidth(label.width()))
                                             : label.sizeHint();
        need(label, label.text(), needs, label.size(), true);
    }

    void checkButton(const QAbstractButton& button) {
        if (button.text().isEmpty())
            return;
        need(button, button.text(), button.sizeHint(), button.size());
    }

    // The title's width as the group box asks for it, with the style's margins.
    void checkGroupTitle(const QGroupBox& group) {
        if (group.title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group.isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QFontMetrics metrics = group.fontMetrics();
        const QSize title(metrics.size(Qt::TextShowMnemonic, group.title()).width() +
                              metrics.horizontalAdvance(QLatin1Char(' ')),
                          metrics.height());
        const QSize needs =
            group.style()->sizeFromContents(QStyle::CT_GroupBox, &option, title, &group);
        need(group, group.title(), needs, group.size());
    }

    // No tab's text is cut short; the page tabs of a tab widget all show without scrolling
    // (a standalone bar, such as a list of years, may scroll).
    void checkTabs(const QTabBar& tabs) {
        QStringList texts;
        for (int i = 0; i < tabs.count(); ++i)
            texts << tabs.tabText(i);
        if (qobject_cast<const QTabWidget*>(tabs.parentWidget()) != nullptr)
            need(tabs, texts.join(QLatin1String(" | ")), tabs.sizeHint(), tabs.size());
        if (tabs.elideMode() == Qt::ElideNone)
            return;
        // Each tab at the width it takes when nothing is cut short.
        QTabBar full;
        full.setStyle(tabs.style());
        full.setFont(tabs.font());
        full.setShape(tabs.shape());
        full.setDocumentMode(tabs.documentMode());
        full.setIconSize(tabs.iconSize());
        full.setExpanding(false);
        full.setElideMode(Qt::ElideNone);
        full.setUsesScrollButtons(true);
        for (int i = 0; i < tabs.count(); ++i)
            full.addTab(tabs.tabIcon(i), tabs.tabText(i));
        full.resize(tabs.size());
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.isTabVisible(i))
                need(tabs, tabs.tabText(i), full.tabRect(i).size(), tabs.tabRect(i).size());
    }

    // Any item can be the one shown in the closed box, so every item must fit its field beside
    // the arrow; the open list grows to its widest item by itself.
    void checkItems(const QComboBox& combo) {
        const QFontMetrics metrics = combo.fontMetrics();
        for (int i = 0; i < combo.count(); ++i) {
            const QString text = combo.itemText(i);
            QStyleOptionComboBox option;
            option.initFrom(&combo);
            option.editable = combo.isEditable();
            option.frame = combo.hasFrame();
            option.subControls = QStyle::SC_All;
            option.currentText = text;
            option.currentIcon = combo.itemIcon(i);
            option.iconSize = combo.iconSize();
            // The style draws the text one pixel in from each side of the field.
            const int room = combo.style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, &combo)
                                 .width() -
                             2;
            int width = metrics.horizontalAdvance(text);
            if (!option.currentIcon.isNull())
                width += combo.iconSize().width() + 4;
            if (width > room)
                report(combo, text, QSize(combo.width() + width - room, combo.height()),
                       combo.size());
        }
    }

    // Column captions show in full (rows are numbered, not captioned).
    void checkHeader(const QHeaderView& header) {
        if (header.orientation() != Qt::Horizontal || header.model() == nullptr)
            return;
        for (int section = 0; section < header.count(); ++section) {
            if (header.isSectionHidden(section))
                continue;
            const QString text =
                header.model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            need(header, text, QSize(header.sectionSizeHint(section), header.sizeHint().height()),
                 QSize(header.sectionSize(section), header.height()));
        }
    }

    // Every menu title shows on the bar, none pushed into its overflow button.
    void checkMenus(const QMenuBar& bar) {
        QStringList titles;
        for (QAction* menu : bar.actions())
            if (menu->isVisible())
                titles << menu->text();
        need(bar, titles.join(QLatin1String(" | ")), bar.sizeHint(), bar.size());
    }

    QWidget& m_window;
    QString m_view;
    QStringList m_misfits;
};

// Lists every finding on a line of its own (a failure message would be cut short) and says
// how many there are.
QByteArray Listed(const QStringList& findings, const char* what) {
    for (const QString& finding : findings)
        qInfo().noquote() << finding;
    return QStringLiteral("%1 %2 (listed above)")
        .arg(findings.size())
        .arg(QLatin1String(what))
        .toUtf8();
}

} // namespace

class TranslationFitTest : public QObject {
    Q_OBJECT

private slots:
    // Every window is built in English for its size, then in German for both checks.
    void initTestCase() {
        QVERIFY(m_language.apply(QStringLiteral("en")));
        // The windows given a size of their own; the others take the size their contents ask
        // for, and may grow with longer texts.
        QHash<QString, QSize> designedSizes;
        ShowWindowGallery([&designedSizes](const GalleryView& view) {
            if (view.window.size() != view.window.sizeHint())
                designedSizes.insert(view.name, view.window.size());
        });
        QVERIFY(m_language.apply(QStringLiteral("de")));
        ShowWindowGallery(
            [&](const GalleryView& view) {
                ++m_views;
                for (const QString& clash : AcceleratorClashes(view.window))
                    m_clashes << view.name + QStringLiteral(" › ") + clash;
                if (!view.defaultSize)
                    return;
                // A window made larger than its own size by its texts.
                const QSize english =
                    designedSizes.value(view.name, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
                const QSize german = view.window.size();
                if (german.width() > english.width() || german.height() > english.height())
                    m_misfits << QStringLiteral("%1 › window/%2: needs %3, has %4")
                                     .arg(view.name, view.window.windowTitle(), SizeText(german),
                                          SizeText(english));
                m_misfits << FitCheck(view.window, view.name).misfits();
            },
            GalleryOptions{20});
        m_misfits.removeDuplicates();
        m_clashes.removeDuplicates();
    }
    void cleanupTestCase() { m_language.apply(QStringLiteral("en")); }

    void everyTextFitsItsControl() {
        QVERIFY(m_views > 0);
        if (!m_misfits.isEmpty())
            QFAIL(Listed(m_misfits, "texts do not fit their controls").constData());
    }

    void noTwoControlsShareALetter() {
        QVERIFY(m_views > 0);
        if (!m_clashes.isEmpty())
            QFAIL(Listed(m_clashes, "letters answered by two controls").constData());
    }

private:
    TAppLanguage m_language;
    int m_views = 0;
    QStringList m_misfits;
    QStringList m_clashes;
};

QTEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
