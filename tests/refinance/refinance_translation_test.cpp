// The refinance advisor in another interface language: whole sentences are translated with
// their values put in afterwards, the report and clipboard follow the language, the data
// file never does. A small fake catalogue stands for the program's German one.
#include "calculators/buf_test_settings.h"
#include "finance/translation.h"
#include "refinance/advisor_errors.h"
#include "refinance/advisor_narrative.h"
#include "refinance/buf_refinance.h"
#include "refinance/refinance_test_support.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace calvora {
namespace {

using testing::TBufferSettings;

// Context and English text -> translation; anything else stays English.
using Catalogue = std::map<std::pair<std::string, std::string>, std::string>;

// Installs a catalogue for the life of the object, English again afterwards.
class ScopedCatalogue {
public:
    // Takes the catalogue by value and moves it in, so the object owns the map the translator
    // reads for its whole life.
    explicit ScopedCatalogue(Catalogue catalogue)
        : m_catalogue(std::move(catalogue)) {
        // The translator captures this, so it reads m_catalogue in place; this is why copying is
        // deleted below, since a copy's translator would still point at the original.
        SetTextTranslator([this](const char* context, const char* english) {
            // The key is the context and English text together, so the same English text can
            // translate differently in different contexts; a text missing from the map comes back
            // unchanged, which the untranslated error message test relies on.
            const auto found = m_catalogue.find({context, english});
            return found == m_catalogue.end() ? std::string(english) : found->second;
        });
    }
    // Installing an empty function puts the program back to English when the object goes out of
    // scope, so one test's catalogue does not leak into the next.
    ~ScopedCatalogue() { SetTextTranslator({}); }
    ScopedCatalogue(const ScopedCatalogue&) = delete;
    ScopedCatalogue& operator=(const ScopedCatalogue&) = delete;

private:
    Catalogue m_catalogue;
};

// Only the entries these tests need; the third one lists %3 before %2 and %1, so the filled
// sentence proves that values are put in by number and not by position.
const Catalogue kGerman = {
    {{"RefinanceNarrative", "Bottom line? Your total LOSS will be %1. We do not recommend you "
                            "assume the possible refinancing."},
     "Fazit? Ihr gesamter VERLUST beträgt %1. Wir raten von der möglichen Umschuldung ab."},
    {{"RefinanceNarrative", "Bottom line? Your total net SAVINGS will be %1. Why are you "
                            "waiting?"},
     "Fazit? Ihre gesamte Netto-ERSPARNIS beträgt %1. Worauf warten Sie noch?"},
    // The values in another order than the English sentence has them.
    {{"RefinanceNarrative", "By the time you sell after %1 years, you'll have paid down %2 "
                            "under your current loan, or %3 under the possible refinancing."},
     "Mit der möglichen Umschuldung haben Sie %3 getilgt, mit dem bisherigen Darlehen %2, "
     "wenn Sie nach %1 Jahren verkaufen."},
    {{"RefinanceNarrative", "The amounts used in this analysis are discounted to today's "
                            "dollars. The assumed discount rate is %1%."},
     "Abgezinst mit %1 %."},
    {{"AdvisorErrors", "Too many years for either finance or lease term.\n\r\n\rTerm cannot "
                       "exceed %1 periods.\n\r\n\rReduce the number of payments."},
     "Zu viele Jahre.\n\r\n\rHöchstens %1 Perioden."},
    {{"AdvisorErrors", "Version Mismatch"}, "Versionskonflikt"},
    {{"RefinanceFigures", "Month %1"}, "Monat %1"},
    {{"RefinanceFigures", "Bottom line"}, "Fazit"},
    {{"RefinanceFigures", "Current payment (%1)"}, "Bisherige Rate (%1)"},
    {{"RefinanceReport", "General Information:"}, "Allgemeine Angaben:"},
    {{"RefinanceLabels", "Asset &being financed?:"}, "&Finanziertes Objekt?:"},
    {{"RefinanceLabels", "Points &are?:"}, "Punkte z&ahlbar?:"},
    {{"RefinanceLists", "Amortized"}, "Mitgetilgt"},
};

// ---- the narrative and messages ----------------------------------------------------------

TEST(RefinanceTranslation, BottomLineIsTheTranslatedSentenceWithItsAmount) {
    // Lives until the end of the test, so both calls below see the German sentences.
    const ScopedCatalogue german(kGerman);
    // Amounts as the English table of the narrative test has them (United States forms).
    EXPECT_EQ(BottomLineParagraph(-2500.5L, test::UsSettings()),
              "     Fazit? Ihr gesamter VERLUST beträgt -$2,500.50. Wir raten von der möglichen "
              "Umschuldung ab.");
    // The expected text ends with a space that the catalogue sentence lacks, while the loss
    // sentence above has none, so that space is added outside the translated sentence; both start
    // with the same five-space indent.
    EXPECT_EQ(BottomLineParagraph(500, test::UsSettings()),
              "     Fazit? Ihre gesamte Netto-ERSPARNIS beträgt $500.00. Worauf warten Sie noch? ");
}

// Paragraph1 holds two translated sentences joined together; the expectation puts the refinanced
// amount first as the German entry orders it, and shows the 6.5 discount rate as 7.
TEST(RefinanceTranslation, SentenceKeepsTheWordOrderOfItsLanguage) {
    const ScopedCatalogue german(kGerman);
    TRefinanceInputs in = test::MonthlyInputs();
    in.YearsUntilSale = 12;
    in.DiscountRate = 6.5f;
    TRefinanceResults r;
    r.CurrentPaidDown = 5000;
    r.PossiblePaidDown = 6000.5L;
    EXPECT_EQ(BuildRefinanceNarrative(in, r, test::UsSettings()).Paragraph1,
              "     Mit der möglichen Umschuldung haben Sie $6,000.50 getilgt, mit dem bisherigen "
              "Darlehen $5,000.00, wenn Sie nach 12 Jahren verkaufen. Abgezinst mit 7 %.");
}

// The limit is put into %1 after translation; the German entry keeps the \n\r pairs the English
// one has.
TEST(RefinanceTranslation, MessagesAreTranslatedWithTheirLimits) {
    const ScopedCatalogue german(kGerman);
    EXPECT_EQ(AdvisorErrorText('h'), "Zu viele Jahre.\n\r\n\rHöchstens 373 Perioden.");
    EXPECT_EQ(AdvisorErrorText('|'), "Versionskonflikt");
    // A message the catalogue lacks stays English.
    EXPECT_EQ(AdvisorErrorText('n'), "Loan amount can't be zero.");
}

// ---- the buffer: figures, report, clipboard, data file -----------------------------------

TAdvRefinTransferClass ValidValues() {
    // Index 1 of PointsAre is the row shown in English as "Amortized" and in the fake catalogue as
    // "Mitgetilgt".
    TAdvRefinTransferClass rec = test::MonthlyTransfer();
    SelectChoice(rec.PointsAre, 1);
    return rec;
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, so
// callers first assert the result is not empty before comparing.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same calculation is saved once in English and once after the narrative has been rewritten in
// German.
TEST(RefinanceTranslation, DataFileIsTheSameInEveryLanguage) {
    TBufferSettings settings;
    TbufRefinance buffer(*settings);
    buffer.SetTransfer(ValidValues());
    buffer.Calculate();
    const std::filesystem::path english = settings->AppFolder() / "english.ref";
    const std::filesystem::path german = settings->AppFolder() / "german.ref";
    ASSERT_TRUE(buffer.SaveToFile(english)) << buffer.LastProblem();
    {
        const ScopedCatalogue catalogue(kGerman);
        // RewriteNarrative changes narrative wording (the report test sees a line differ), so
        // identical bytes below mean that wording is not what gets written.
        buffer.RewriteNarrative();
        ASSERT_TRUE(buffer.SaveToFile(german)) << buffer.LastProblem();
    }
    const std::string bytes = FileBytes(english);
    ASSERT_FALSE(bytes.empty());
    // Byte-for-byte equality: neither the language nor the rewritten narrative may reach the data
    // file.
    EXPECT_EQ(FileBytes(german), bytes);
    // The file holds rows by number, never a shown text of either language.
    EXPECT_EQ(bytes.find("Amortized"), std::string::npos);
    // Checked in both languages' files, since the German file equals the English one.
    EXPECT_EQ(bytes.find("Mitgetilgt"), std::string::npos);
}

// The window hands its values back with the rows' shown texts; the settings keep rows by
// number, so what is stored is the same in either language.
TEST(RefinanceTranslation, StoredSettingsAreTheSameInEveryLanguage) {
    TBufferSettings settings;
    TbufRefinance buffer(*settings);
    // Repeats the window's round trip: GetTexts fills the shown texts, the options and values come
    // back with the choice picked again by index, and then both sets are saved.
    auto storeAsTheWindowDoes = [&buffer, &settings] {
        TAdvRefinTransferClass values;
        TAdvRefinOptionsTransferClass options;
        buffer.GetTexts(values, options);
        buffer.GetOptions(options);
        // The choice is picked by number, as a user would pick a row, whatever text that row
        // shows.
        SelectChoice(options.DefaultPointsAre, 1);
        buffer.SetOptions(options);
        buffer.GetTransfer(values);
        SelectChoice(values.PointsAre, 1);
        buffer.SetTransfer(values);
        buffer.SaveOptions();
        buffer.SaveLastEntered();
        // Flush writes the settings out first, so the file read next holds what was just saved.
        settings->Flush();
        return FileBytes(settings->SettingsFileName());
    };
    const std::string english = storeAsTheWindowDoes();
    ASSERT_FALSE(english.empty());
    const ScopedCatalogue german(kGerman);
    // The second round trip, now under German texts, must store the same bytes as the English one.
    EXPECT_EQ(storeAsTheWindowDoes(), english);
    // The file holds no German row text, so the shown text the window hands back is not what gets
    // stored.
    EXPECT_EQ(english.find("Mitgetilgt"), std::string::npos);
}

TEST(RefinanceTranslation, ReportAndClipboardFollowTheLanguage) {
    TBufferSettings settings;
    TbufRefinance buffer(*settings);
    buffer.SetTransfer(ValidValues());
    buffer.Calculate();
    const std::string englishClip = buffer.ClipboardText();
    const std::vector<std::string> englishNarrative = buffer.Transfer().NarrativeLines;
    // The English clipboard heading has a trailing space before CRLF; the German check below
    // expects the same layout.
    ASSERT_NE(englishClip.find("General Information: \r\n"), std::string::npos);

    const ScopedCatalogue german(kGerman);
    // The title is set by the caller, already in the target language; it does not come from the
    // catalogue.
    buffer.SetTitle("Umschuldungsberater");
    buffer.RewriteNarrative();
    const std::string clip = buffer.ClipboardText();
    // rfind with position 0 is a starts-with test: the title and a blank line open the clipboard
    // text.
    EXPECT_EQ(clip.rfind("Umschuldungsberater\r\n\r\n", 0), 0u);
    for (const char* text :
         {"Allgemeine Angaben: \r\n", "Finanziertes Objekt?:", "Punkte zahlbar?:", "Mitgetilgt",
          "     Fazit? Ihre gesamte Netto-ERSPARNIS beträgt "}) {
        EXPECT_NE(clip.find(text), std::string::npos) << text;
    }
    // Neither English heading nor English bottom line may remain once the German texts are in use.
    EXPECT_EQ(clip.find("General Information:"), std::string::npos);
    EXPECT_EQ(clip.find("Bottom line?"), std::string::npos);
    // The report gets the same translated title, heading, row text and bottom line as the
    // clipboard.
    const std::string report = buffer.ReportText();
    for (const char* text : {"Umschuldungsberater", "Allgemeine Angaben:", "Mitgetilgt", "Fazit?"})
        EXPECT_NE(report.find(text), std::string::npos) << text;

    // Only the narrative's wording changed: the same five lines, the same amounts.
    const std::vector<std::string>& lines = buffer.Transfer().NarrativeLines;
    // The narrative keeps its number of lines in the new language.
    ASSERT_EQ(lines.size(), englishNarrative.size());
    // The line at index 4 is expected to change wording under the German catalogue.
    EXPECT_NE(lines[4], englishNarrative[4]);
    // Rewriting the narrative does not throw away the calculation.
    EXPECT_TRUE(buffer.HasCalculation());
}

// Figures are built again on each call, so the second call, made under the German catalogue, gives
// translated labels and values.
TEST(RefinanceTranslation, FiguresFollowTheLanguage) {
    TBufferSettings settings;
    TbufRefinance buffer(*settings);
    buffer.SetTransfer(ValidValues());
    buffer.Calculate();
    const std::vector<TRefinanceFigure> english = buffer.Figures();
    const ScopedCatalogue german(kGerman);
    const std::vector<TRefinanceFigure> figures = buffer.Figures();
    ASSERT_EQ(figures.size(), english.size());
    // The period name comes from the shared lists, English in this fake catalogue.
    EXPECT_EQ(figures.front().Label, "Bisherige Rate (Monthly)");
    EXPECT_EQ(figures.back().Label, "Fazit");
    // A value starting with "Month " must come back as "Monat " with the same remainder; substr(6)
    // drops the six English characters, so "Month 12" becomes "Monat 12". Every other value must
    // stay as it was.
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (english[i].Value.rfind("Month ", 0) == 0)
            EXPECT_EQ(figures[i].Value, "Monat " + english[i].Value.substr(6));
        else
            EXPECT_EQ(figures[i].Value, english[i].Value) << english[i].Label;
    }
}

// The catalogue is installed before the first GetTexts call, so the window texts come out in
// German from the start.
TEST(RefinanceTranslation, WindowTextsAreTranslatedAndTheBufferKeepsEnglish) {
    TBufferSettings settings;
    TbufRefinance buffer(*settings);
    const ScopedCatalogue german(kGerman);
    TAdvRefinTransferClass texts;
    TAdvRefinOptionsTransferClass options;
    buffer.GetTexts(texts, options);
    // Window labels keep their '&' accelerator marks; only the clipboard drops them.
    EXPECT_EQ(texts.GeneralLabels[reflabel::Asset], "&Finanziertes Objekt?:");
    ASSERT_EQ(texts.PointsAre.Items.size(), 2u);
    // Both the value lists and the option lists offer the translated row text.
    EXPECT_EQ(texts.PointsAre.Items[1], "Mitgetilgt");
    EXPECT_EQ(options.DefaultPointsAre.Items[1], "Mitgetilgt");
    // The window's choice comes back with its shown text; the rows stay English.
    SelectChoice(options.DefaultPointsAre, 1);
    buffer.SetOptions(options);
    // The buffer keeps the chosen index from the window's options.
    EXPECT_EQ(buffer.Options().DefaultPointsAre.Index, 1);
    // The buffer's own row texts stay English although the window handed back German ones, so only
    // the index is taken over.
    EXPECT_EQ(buffer.Options().DefaultPointsAre.Items[1], "Amortized");
    EXPECT_EQ(buffer.Transfer().PointsAre.Items[1], "Amortized");
    // The buffer's label stays English too, with its '&' in place.
    EXPECT_EQ(buffer.Transfer().GeneralLabels[reflabel::Asset], "Asset &being financed?:");
}

} // namespace
} // namespace calvora
