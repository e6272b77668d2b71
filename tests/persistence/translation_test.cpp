/*
 * Settings files and data files are written the same with or without a text translator, while the
 * problems shown to the user come out translated. The fixture's German table supplies translations
 * keyed by a context and the English text. Open builds a TAppInfoXML on the fixture's folder with
 * United States regional settings, a fixed owner and a fixed today. SettingsFileOfOneSession
 * replays one session from a first start, and MarkEveryText installs a translator whose prefix
 * would show in any text it reached. Each comparison first produces the English output with an
 * empty translator, then repeats the same steps translated.
 */
#include "finance/financial_lists.h"
#include "finance/german_translator.h"
#include "persistence/app_info_xml.h"
#include "persistence/global_settings.h"
#include "persistence/guarded_read.h"
#include "persistence/ostrand_xml_elements.h"
#include "persistence/start_date_settings.h"
#include "settings_test_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace calvora {
namespace {

// Day number of 31 January 2011 (Python: (date(2011, 1, 31) - date(1899, 12, 30)).days).
constexpr TDateTime k31January2011 = 40574;

class PersistenceTranslationTest : public testing::GermanTranslatorTest {
protected:
    // A fixed today and owner make two sessions write the same file text, so any difference must
    // come from the translator.
    std::unique_ptr<TAppInfoXML> Open() {
        TAppInfoEnvironment environment;
        environment.AppFolder = Folder.Path;
        environment.Regional = TRegionalSettings::UnitedStates();
        environment.Owner = &Owner;
        environment.Today = k31January2011;
        return std::make_unique<TAppInfoXML>(environment);
    }

    // A translator that changes every text it is asked for: whatever it reaches shows.
    static void MarkEveryText() {
        SetTextTranslator(
            [](const char*, const char* english) { return "[de] " + std::string(english); });
    }

    // A first start, the global defaults dialog's OK with other rows picked, the start date
    // dialog's OK and a plain write: everything the settings file gets from the windows.
    std::string SettingsFileOfOneSession() {
        // Removing the file makes each call a first start; otherwise the second session would load
        // what the first one wrote.
        std::filesystem::remove(Folder.SettingsFile());
        {
            auto settings = Open();
            TbufGlobalSettings global(*settings);
            global.Values().PYRText = PaymentFrequencyIndex(fqQuarterly);
            global.Values().CmpPYRText = CompoundingFrequencyIndex(fqDaily);
            global.Values().AmortMthdText = amCanadian;
            global.Store();
            // The start date buffer gets a clock that returns the same fixed day as the settings
            // object.
            TbufStartDateSettings start(*settings, [] { return k31January2011; });
            start.Transfer().Rule = 1;
            start.Accept();
            // A non-ASCII value checks that the written text does not depend on the translator
            // either.
            settings->WriteString("Account", "AccountCity", "Zürich");
            EXPECT_EQ(settings->SaveProblem(), "");
        }
        // The file is read only after the inner scope has destroyed the buffers and the settings
        // object.
        return Folder.FileText();
    }

    testing::TSettingsFolder Folder;
    TFixedSystemOwner Owner{"Ada Lovelace", "Analytical Engines"};
};

// The English run must produce a non-empty file for the equality to mean anything. The translated
// run must equal it and contain no "[de]" prefix.
TEST_F(PersistenceTranslationTest, SettingsFileIsTheSameWithATranslator) {
    SetTextTranslator({});
    const std::string english = SettingsFileOfOneSession();
    MarkEveryText();
    const std::string translated = SettingsFileOfOneSession();
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(translated, english);
    EXPECT_EQ(translated.find("[de]"), std::string::npos);
}

TEST_F(PersistenceTranslationTest, DataFileIsTheSameWithATranslator) {
    const TXmlDocumentKind kind{"TestDocument", "Loan", 1, 0};
    auto save = [&](const std::filesystem::path& path) {
        const std::string problem = SaveXmlDocument(path, kind, [](TXmlElementWriter& writer) {
            // Row 5 of the payment list and row 6 of the compounding list are written as list
            // texts. The check below shows row 5 stays "Monthly" in English even under the marking
            // translator.
            writer.Value("PaymentPeriod", ListText(PaymentFrequencyList(), 5));
            writer.Value("Compounding", ListText(CompoundingFrequencyList(), 6));
            writer.Value("Rate", Extended(7.25));
        });
        EXPECT_EQ(problem, "");
        return testing::TSettingsFolder::ReadText(path);
    };
    SetTextTranslator({});
    const std::string english = save(Folder.Path / "english.xml");
    MarkEveryText();
    const std::string translated = save(Folder.Path / "translated.xml");
    EXPECT_EQ(translated, english);
    EXPECT_NE(english.find("<PaymentPeriod>Monthly</PaymentPeriod>"), std::string::npos) << english;
}

// The entries are looked up under the "FileProblems" context. The fixture folder holds a "Data"
// folder, so reading it is refused as not a file rather than as missing.
TEST_F(PersistenceTranslationTest, RefusedReadsSayWhyInTheUsersLanguage) {
    German = {
        {{"FileProblems", "there is no such file"}, "die Datei existiert nicht"},
        {{"FileProblems", "it is a folder, not a file"}, "sie ist ein Ordner, keine Datei"},
    };
    const TGuardedRead missing = ReadFileGuarded(Folder.Path / "none.bam", kDataFileLimit);
    EXPECT_EQ(missing.Refusal, TReadRefusal::Missing);
    EXPECT_EQ(missing.Problem, "die Datei existiert nicht");
    const TGuardedRead folder = ReadFileGuarded(Folder.Path / "Data", kDataFileLimit);
    EXPECT_EQ(folder.Refusal, TReadRefusal::NotAFile);
    EXPECT_EQ(folder.Problem, "sie ist ein Ordner, keine Datei");
}

TEST_F(PersistenceTranslationTest, DataFileOfAnotherKindIsRefusedInTheUsersLanguage) {
    German = {
        {{"FileProblems", "the root element is not \"%1\""}, "das Wurzelelement ist nicht \"%1\""}};
    const std::filesystem::path path = Folder.Path / "other.xml";
    {
        std::ofstream stream(path, std::ios::binary);
        stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Other/>\n";
    }
    const std::string problem =
        LoadXmlDocument(path, {"TestDocument", "Loan", 1, 0}, {}, [](TXmlElementReader&) {});
    EXPECT_EQ(problem, "das Wurzelelement ist nicht \"TestDocument\"");
}

TEST_F(PersistenceTranslationTest, DamagedSettingsFileIsToldInTheUsersLanguage) {
    German = {{{"Settings", "The settings file %1 could not be loaded (%2). It was kept as "
                            "\"%3\"; the program starts with default settings."},
               "Die Einstellungsdatei %1 konnte nicht geladen werden (%2). Sie wurde als \"%3\" "
               "aufbewahrt; das Programm startet mit den Standardeinstellungen."}};
    // The file is cut off inside an element, so loading fails and the file is set aside under the
    // ".damaged" name.
    Folder.WriteFile("<?xml version=\"1.0\"?>\n<Calvora><CommonProperties><UserName>Ad");
    auto settings = Open();
    const std::string aside = (Folder.Path / "Calvora.xml.damaged").string();
    // The inserted path arrives already in quotes, though the translated pattern has none around
    // "%1". The parser's reason in "%2" varies, so only the text before and after it is compared.
    const std::string start = "Die Einstellungsdatei \"" + Folder.SettingsFile().string() +
                              "\" konnte nicht geladen "
                              "werden (";
    const std::string end = "). Sie wurde als \"" + aside +
                            "\" aufbewahrt; das Programm startet mit den Standardeinstellungen.";
    const std::string& told = settings->LoadProblem();
    // The size check makes both substr calls valid and requires a non-empty reason between the two
    // ends.
    ASSERT_GT(told.size(), start.size() + end.size()) << told;
    EXPECT_EQ(told.substr(0, start.size()), start) << told;
    EXPECT_EQ(told.substr(told.size() - end.size()), end) << told;
}

// The six rows keep their English labels, and translation happens only when a label is looked up
// under the dialog's context.
TEST_F(PersistenceTranslationTest, GlobalSettingsLabelsAreMarkedUnderTheDialogsContext) {
    German = {{{"TfrmGlobalSettings", "Payme&nt Period?:"}, "&Zahlungsperiode?:"}};
    const auto choices = GlobalChoices();
    ASSERT_EQ(choices.size(), 6u);
    EXPECT_STREQ(choices[2].Label, "Payme&nt Period?:");
    EXPECT_EQ(TranslateText("TfrmGlobalSettings", choices[2].Label), "&Zahlungsperiode?:");
}

} // namespace
} // namespace calvora
