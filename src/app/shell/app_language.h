#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace calvora {
class TAppInfoXML;
}

// The interface language: the program's catalogues (one per part of the program, built from
// translations/*.ts into the resources under ":/i18n") and Qt's own catalogue for its
// standard dialogs. Installing a language sends every window a LanguageChange event, on
// which it sets its texts again; the core's texts follow through the same catalogues.
class TAppLanguage {
public:
    TAppLanguage();
    ~TAppLanguage();
    TAppLanguage(const TAppLanguage&) = delete;
    TAppLanguage& operator=(const TAppLanguage&) = delete;

    // The languages with a catalogue, English (the source texts) first.
    static QStringList available();
    // The first of the user's preferred languages ("de-DE", "de", "en-US"...) that has a
    // catalogue, by its language part; English when none has.
    static QString pick(const QStringList& preferred);

    // The user's choice in the settings file: "en", "de", or empty for the system's
    // language (also for a value no catalogue has).
    static QString storedChoice(const calvora::TAppInfoXML& settings);
    // Stores a choice ("" for the system's language) and saves the file.
    static void storeChoice(calvora::TAppInfoXML& settings, const QString& choice);
    // The language a choice stands for: itself, or for an empty choice the system's.
    static QString languageOf(const QString& choice);

    // Replaces the installed catalogues by those of `language` ("en" installs none).
    // False when one of the program's catalogues could not be loaded; English then stays.
    bool apply(const QString& language);
    QString current() const { return m_current; }

private:
    void removeInstalled();

    std::vector<std::unique_ptr<QTranslator>> m_installed;
    QString m_current = QStringLiteral("en");
};
