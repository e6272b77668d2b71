/*
 * Switches the interface language by installing Qt translators, and routes the core library's text
 * lookups through QCoreApplication::translate, so core texts and window texts come from the same
 * catalogues. The constructor sets that route and the destructor removes it after removing the
 * installed catalogues. The static helpers turn a stored choice or the system's preferences into a
 * language code, and apply() installs that language's catalogues, all of the program's own or none
 * of them.
 */
#include "app/shell/app_language.h"

#include "finance/translation.h"
#include "persistence/app_info_xml.h"

#include <string_view>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// One catalogue per part of the program; see translations/catalogues.cmake.
const QStringList& CatalogueNames() {
    static const QStringList names{QStringLiteral("calvora_core"), QStringLiteral("calvora_shell"),
                                   QStringLiteral("calvora_calculators"),
                                   QStringLiteral("calvora_amortization"),
                                   QStringLiteral("calvora_refinance")};
    return names;
}

// Where the choice of language is kept in the settings file.
constexpr std::string_view kChoiceSection = "Language";
constexpr std::string_view kChoiceKey = "Interface";

// Reduces a locale name to its lower-case language part: "de-DE" and "de_AT" both give "de", and
// "EN" gives "en".
QString LanguagePart(const QString& name) {
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

TAppLanguage::TAppLanguage() {
    // Each core lookup asks Qt's installed translators, so the core follows whatever apply()
    // installed last.
    calvora::SetTextTranslator([](const char* context, const char* english) {
        return QCoreApplication::translate(context, english).toStdString();
    });
}

TAppLanguage::~TAppLanguage() {
    removeInstalled();
    // Undoes the constructor's route, once the catalogues are already removed.
    calvora::SetTextTranslator({});
}

QStringList TAppLanguage::available() {
    return {QStringLiteral("en"), QStringLiteral("de")};
}

QString TAppLanguage::pick(const QStringList& preferred) {
    const QStringList languages = available();
    // The first name whose language part has a catalogue wins: {"fr-FR", "de-AT", "en-US"} skips
    // "fr" and returns "de".
    for (const QString& name : preferred) {
        const QString language = LanguagePart(name);
        if (languages.contains(language))
            return language;
    }
    return languages.front();
}

QString TAppLanguage::storedChoice(const calvora::TAppInfoXML& settings) {
    const QString choice =
        QString::fromStdString(settings.ReadString(kChoiceSection, kChoiceKey, ""));
    return available().contains(choice) ? choice : QString();
}

void TAppLanguage::storeChoice(calvora::TAppInfoXML& settings, const QString& choice) {
    settings.WriteString(kChoiceSection, kChoiceKey, choice.toStdString());
    // An emptied key is saved only on request.
    settings.Flush();
}

QString TAppLanguage::languageOf(const QString& choice) {
    // With an empty choice on a system that prefers "de-CH" this gives "de"; a stored "en" stays
    // "en" whatever the system prefers.
    return choice.isEmpty() ? pick(QLocale::system().uiLanguages()) : choice;
}

bool TAppLanguage::apply(const QString& language) {
    // Starts from English with nothing installed, so every early return below leaves English in
    // place. "en" returns true and an unknown code returns false, both without loading anything.
    removeInstalled();
    m_current = QStringLiteral("en");
    if (language == m_current || !available().contains(language))
        return language == m_current;

    // Loaded into a local list first, so a missing program catalogue returns before any is
    // installed, and the ones already loaded are destroyed with the list.
    std::vector<std::unique_ptr<QTranslator>> loaded;
    for (const QString& name : CatalogueNames()) {
        auto catalogue = std::make_unique<QTranslator>();
        // Resource names join catalogue and language, e.g. ":/i18n/calvora_core_de.qm".
        if (!catalogue->load(QStringLiteral(":/i18n/%1_%2.qm").arg(name, language)))
            return false;
        loaded.push_back(std::move(catalogue));
    }
    // Qt's own texts (standard buttons, file and print dialogs); a missing catalogue leaves
    // them in English without failing the program's.
    auto qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        loaded.push_back(std::move(qtTexts));

    // Installed only once every program catalogue has loaded. m_installed keeps each translator
    // alive while Qt holds its pointer, and each install sends the windows a LanguageChange.
    for (auto& catalogue : loaded) {
        QCoreApplication::installTranslator(catalogue.get());
        m_installed.push_back(std::move(catalogue));
    }
    // Set last, so current() names a language only while its catalogues are installed.
    m_current = language;
    return true;
}

void TAppLanguage::removeInstalled() {
    // Qt drops these pointers before clearing the list destroys the translators.
    for (auto& catalogue : m_installed)
        QCoreApplication::removeTranslator(catalogue.get());
    m_installed.clear();
}
