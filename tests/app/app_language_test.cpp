// The interface language: the catalogue a user's preferred languages pick, and that applying
// a language installs the program's catalogues (for the windows and the core alike) and
// applying English takes them out again.
#include "app/shell/app_language.h"
#include "app/widgets/ui_text.h"
#include "finance/translation.h"

#include <QCoreApplication>
#include <QTest>

namespace {

const QString kEnglishTitle = QStringLiteral("Calvora, for Easy Loan Analysis");
const QString kGermanTitle = QStringLiteral("Calvora \u2013 Darlehensanalyse leicht gemacht");

// A text of the window layer and one the core looks up through its translator.
QString WindowText() {
    return QCoreApplication::translate("TfrmCalvoraMain", "&File");
}

QString CoreText() {
    return QString::fromStdString(calvora::TranslateText("TqvNumEdit", "The field is full."));
}

} // namespace

class AppLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void pickTakesTheFirstLanguageWithACatalogue_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("picked");
        QTest::newRow("German, then English") << QStringList{"de-DE", "en-US"} << "de";
        QTest::newRow("French only") << QStringList{"fr-FR"} << "en";
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("region after an underscore") << QStringList{"de_AT"} << "de";
        QTest::newRow("no preference") << QStringList{} << "en";
        QTest::newRow("unknown, then Swiss German") << QStringList{"fr-FR", "de-CH"} << "de";
        QTest::newRow("upper case") << QStringList{"DE-DE"} << "de";
        QTest::newRow("script and region") << QStringList{"de-Latn-DE"} << "de";
    }
    void pickTakesTheFirstLanguageWithACatalogue() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, picked);
        QCOMPARE(TAppLanguage::pick(preferred), picked);
    }

    void applyInstallsGermanAndEnglishRemovesIt() {
        TAppLanguage language;
        QCOMPARE(language.current(), QStringLiteral("en"));
        QCOMPARE(AppTitle(), kEnglishTitle);

        QVERIFY(language.apply(QStringLiteral("de")));
        QCOMPARE(language.current(), QStringLiteral("de"));
        QCOMPARE(AppTitle(), kGermanTitle);
        QCOMPARE(WindowText(), QStringLiteral("&Datei"));
        QCOMPARE(CoreText(), QStringLiteral("Das Feld ist voll."));

        QVERIFY(language.apply(QStringLiteral("en")));
        QCOMPARE(language.current(), QStringLiteral("en"));
        QCOMPARE(AppTitle(), kEnglishTitle);
        QCOMPARE(WindowText(), QStringLiteral("&File"));
        QCOMPARE(CoreText(), QStringLiteral("The field is full."));
    }

    // German applied twice is still taken out by one English.
    void applyingAgainReplacesTheCatalogues() {
        TAppLanguage language;
        QVERIFY(language.apply(QStringLiteral("de")));
        QVERIFY(language.apply(QStringLiteral("de")));
        QCOMPARE(AppTitle(), kGermanTitle);
        QVERIFY(language.apply(QStringLiteral("en")));
        QCOMPARE(AppTitle(), kEnglishTitle);
    }

    void aLanguageWithoutACatalogueLeavesEnglish() {
        TAppLanguage language;
        QVERIFY(language.apply(QStringLiteral("de")));
        QVERIFY(!language.apply(QStringLiteral("fr")));
        QCOMPARE(language.current(), QStringLiteral("en"));
        QCOMPARE(AppTitle(), kEnglishTitle);
    }

    void theLanguageEndsWithItsObject() {
        {
            TAppLanguage language;
            QVERIFY(language.apply(QStringLiteral("de")));
            QCOMPARE(CoreText(), QStringLiteral("Das Feld ist voll."));
        }
        QCOMPARE(AppTitle(), kEnglishTitle);
        QCOMPARE(CoreText(), QStringLiteral("The field is full."));
    }

    // Only the program's entry applies the locale's language: a test run under a German
    // locale (the _de_DE run of every desktop test) keeps the English texts.
    void nothingIsTranslatedUntilALanguageIsApplied() {
        QCOMPARE(AppTitle(), kEnglishTitle);
        QCOMPARE(WindowText(), QStringLiteral("&File"));
        QCOMPARE(CoreText(), QStringLiteral("The field is full."));
    }
};

QTEST_MAIN(AppLanguageTest)
#include "app_language_test.moc"
