// The preference dialogs' settings: the assumed start date's rule and fixed date, the
// global defaults' working copy, and the reset of every option.
#include "persistence/app_info_xml.h"
#include "persistence/global_settings.h"
#include "persistence/reset_options.h"
#include "persistence/start_date_settings.h"
#include "settings_test_folder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace calvora {
namespace {

// Day numbers from Python: (date(y, m, d) - date(1899, 12, 30)).days.
constexpr TDateTime k1January2011 = 40544;
constexpr TDateTime k31January2011 = 40574;
constexpr TDateTime k1February2011 = 40575;
constexpr TDateTime k15March2011 = 40617;
constexpr TDateTime k1December2011 = 40878;
constexpr TDateTime k15December2011 = 40892;
constexpr TDateTime k16December2011 = 40893;
constexpr TDateTime k1January2012 = 40909;
constexpr TDateTime k1February2024 = 45323;
constexpr TDateTime k29February2024 = 45351;
constexpr TDateTime k1March2024 = 45352;

// Folder and Owner are fixture members, so each test builds its own settings folder and owner.
// Open can be called more than once in a test, and a later instance reads back what an earlier one
// saved in the same folder.
class PreferenceSettingsTest : public ::testing::Test {
protected:
    // The fixed Today and the United States regional settings make the stored values and date
    // texts the same on every machine and every day.
    std::unique_ptr<TAppInfoXML> Open() {
        TAppInfoEnvironment environment;
        environment.AppFolder = Folder.Path;
        environment.Regional = TRegionalSettings::UnitedStates();
        environment.Owner = &Owner;
        environment.Today = k31January2011;
        return std::make_unique<TAppInfoXML>(environment);
    }

    // Only the file's existence matters to the reset tests; the text written into it is never
    // read.
    void Touch(const std::string& name) const { std::ofstream(Folder.Path / name) << "values"; }
    bool Exists(const std::string& name) const {
        return std::filesystem::exists(Folder.Path / name);
    }

    testing::TSettingsFolder Folder;
    TFixedSystemOwner Owner{"Ada Lovelace", "Analytical Engines"};
};

// ---- assumed start date ------------------------------------------------------------------

TEST_F(PreferenceSettingsTest, RuleAppliedToTheInjectedDay) {
    // Each case picks a rule index, the day the clock lambda reports, and the date Accept must
    // return, for example rule 3 on 40574 (31 January 2011) giving 40575, while rule 2 on 45351
    // (29 February 2024) goes back to 45323.
    struct Case {
        std::int32_t rule;
        TDateTime today;
        TDateTime expected;
    } const cases[] = {
        {3, k31January2011, k1February2011},   // first of next month, end of January
        {3, k15December2011, k1January2012},   // first of next month rolls the year
        {2, k15December2011, k1December2011},  // first of current month
        {1, k15December2011, k16December2011}, // tomorrow
        {0, k15December2011, k15December2011}, // today
        {1, k29February2024, k1March2024},     // tomorrow of a leap day
        {2, k29February2024, k1February2024},
    };
    // One settings object serves every case, so each Accept overwrites the rule the previous case
    // stored.
    auto settings = Open();
    for (const Case& c : cases) {
        // A new buffer per case reads the clock through the lambda; the lambda captures c by
        // reference, so it must not outlive this iteration.
        TbufStartDateSettings buffer(*settings, [&] { return c.today; });
        // Clearing FixedDate makes Accept compute the date from the rule, and the stored opted
        // flag is checked as false below.
        buffer.Transfer().FixedDate = false;
        buffer.Transfer().Rule = c.rule;
        EXPECT_EQ(buffer.Accept(), c.expected) << "rule " << c.rule << " on " << c.today;
        EXPECT_EQ(settings->AssumedStartDate(), c.expected);
        EXPECT_EQ(settings->Fields().AssumedStartDateMthdText, c.rule);
        EXPECT_FALSE(settings->Fields().AssumedStartDateOptedText);
    }
    // The rule, not the date, is what the next run reads.
    auto again = Open();
    EXPECT_EQ(again->Fields().AssumedStartDateMthdText, 2);
}

TEST_F(PreferenceSettingsTest, FixedDateIsStoredInTheShortDateFormat) {
    auto settings = Open();
    // The clock is never consulted for a fixed date, so its value does not affect the result.
    TbufStartDateSettings buffer(*settings, [] { return k31January2011; });
    buffer.Transfer().FixedDate = true;
    // TDateTime keeps the time as the fraction of a day, so 40617.75 must come back as 40617.
    buffer.Transfer().Date = k15March2011 + 0.75; // the time of day is dropped
    EXPECT_EQ(buffer.Accept(), k15March2011);
    EXPECT_EQ(settings->AssumedStartDate(), k15March2011);
    // The saved text is searched directly, which checks the month/day/year form of the United
    // States settings, not just a round trip.
    const std::string file = Folder.FileText();
    EXPECT_NE(file.find("<AssumedStartDateDefaultText>03/15/2011<"), std::string::npos) << file;
    EXPECT_NE(file.find("<AssumedStartDateOptedText>1<"), std::string::npos) << file;
    auto again = Open();
    EXPECT_EQ(again->AssumedStartDate(), k15March2011);
}

TEST_F(PreferenceSettingsTest, StartDateDialogOpensWithTheStoredChoice) {
    auto settings = Open();
    // The rule is stored before the buffer exists, because the buffer takes its initial choice
    // from the settings when it is constructed.
    settings->Set(appkeys::AssumedStartDateMthdText, 1);
    TbufStartDateSettings buffer(*settings, [] { return k1January2011; });
    EXPECT_EQ(buffer.Transfer().Rule, 1);
    EXPECT_FALSE(buffer.Transfer().FixedDate);
    // The four rules are indexes 0 to 3, as the cases of the first test use them.
    EXPECT_EQ(buffer.Transfer().Rules.size(), 4u);
    // Applying again without OK follows the calendar.
    EXPECT_EQ(buffer.ApplyChoice(), k1January2011 + 1);

    // A rule outside the list opens as "First of Next Month".
    settings->Set(appkeys::AssumedStartDateMthdText, 9);
    // The stored 9 is not in the list of four, so the dialog opens on rule 3.
    TbufStartDateSettings damaged(*settings, [] { return k1January2011; });
    EXPECT_EQ(damaged.Transfer().Rule, 3);
}

// ---- global defaults ---------------------------------------------------------------------

TEST_F(PreferenceSettingsTest, GlobalDefaultsOpenWithTheStoredValues) {
    // Values set through Set before the buffer is built show up in its working copy.
    auto settings = Open();
    settings->Set(appkeys::RateText, 7.25L);
    settings->Set(appkeys::PointsText, 1.5L);
    settings->Set(appkeys::PVText, 125000.0L);
    TbufGlobalSettings buffer(*settings);
    EXPECT_EQ(buffer.Values().RateText, 7.25L);
    EXPECT_EQ(buffer.Values().PointsText, 1.5L);

    // Changing only the preparer writes only the preparer.
    const std::string before = Folder.FileText();
    // Only Preparer differs from the stored values; everything else in the buffer was loaded from
    // the settings.
    buffer.Values().Preparer = "Grace Hopper";
    buffer.Store();
    const std::string after = Folder.FileText();
    auto again = Open();
    EXPECT_EQ(again->Fields().RateText, 7.25L);
    EXPECT_EQ(again->Fields().PointsText, 1.5L);
    EXPECT_EQ(again->Fields().PVText, 125000.0L);
    EXPECT_EQ(again->Fields().Preparer, "Grace Hopper");
    // The expected file is the earlier text with just the Preparer element swapped. A
    // byte-for-byte match requires that Store rewrote no other key and kept the order and
    // formatting of the rest.
    std::string expected = before;
    const auto at = expected.find("<Preparer>Ada Lovelace</Preparer>");
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, std::string("<Preparer>Ada Lovelace</Preparer>").size(),
                     "<Preparer>Grace Hopper</Preparer>");
    EXPECT_EQ(after, expected);
}

// Every key is first set away from its default, so each value checked after reopening can only
// have come from SetDefaults. AmortLongInterestPmtMthdText and MACRSDeprecionMthdText are checked
// only for their defaults.
TEST_F(PreferenceSettingsTest, DefaultsThenStoreWritesTheDefaults) {
    auto settings = Open();
    settings->Set(appkeys::PYRText, 2);
    settings->Set(appkeys::CmpPYRText, 11);
    settings->Set(appkeys::AmortMthdText, 5);
    settings->Set(appkeys::PmtMthdText, 1);
    settings->Set(appkeys::YearLengthText, 2);
    settings->Set(appkeys::ApplyUS, 1);
    settings->Set(appkeys::AmortPointsAreText, 2);
    settings->Set(appkeys::RateText, 9.0L);
    settings->Set(appkeys::PointsText, 2.0L);
    settings->Set(appkeys::UseforStartingDateText, 0);
    TbufGlobalSettings buffer(*settings);
    buffer.SetDefaults();
    buffer.Store();
    const std::string file = Folder.FileText();
    // After SetDefaults, Preparer and DataPath are saved as empty elements rather than left out.
    EXPECT_NE(file.find("<Preparer></Preparer>"), std::string::npos) << file;
    EXPECT_NE(file.find("<DataPath></DataPath>"), std::string::npos) << file;

    auto again = Open();
    const TAppInfoFields& f = again->Fields();
    // The Defaults button's values, key by key.
    EXPECT_EQ(f.PYRText, 5);
    EXPECT_EQ(f.CmpPYRText, 6);
    EXPECT_EQ(f.AmortMthdText, 0);
    EXPECT_EQ(f.PmtMthdText, 0);
    EXPECT_EQ(f.YearLengthText, 0);
    EXPECT_EQ(f.ApplyUS, 0);
    EXPECT_EQ(f.AmortPointsAreText, 1);
    EXPECT_EQ(f.RateText, 0);
    EXPECT_EQ(f.PointsText, 0);
    EXPECT_EQ(f.UseforStartingDateText, 2);
    EXPECT_EQ(f.AmortLongInterestPmtMthdText, 3);
    EXPECT_EQ(f.MACRSDeprecionMthdText, 1);
}

// SetDefaults changes only the buffer. Destroying the buffer without Store must leave both the
// file and the in-memory value of 9.
TEST_F(PreferenceSettingsTest, DefaultsWithoutStoreWritesNothing) {
    auto settings = Open();
    settings->Set(appkeys::RateText, 9.0L);
    const std::string before = Folder.FileText();
    {
        TbufGlobalSettings buffer(*settings);
        buffer.SetDefaults();
    }
    EXPECT_EQ(Folder.FileText(), before);
    EXPECT_EQ(settings->Fields().RateText, 9.0L);
}

// key refers to a TAppInfoKey whose Field is a pointer to a member of the fields record. The .*
// operator reads that member from the buffer's copy and from the stored fields alike, for example
// a stored PYRText of 11 or -1 opening as 5.
TEST_F(PreferenceSettingsTest, StoredRowOutsideItsListBecomesItsDefault) {
    struct Case {
        const TAppInfoKey<std::int32_t>& key;
        std::int32_t stored;
        std::int32_t expected;
    } const cases[] = {
        {appkeys::PYRText, 11, 5},       {appkeys::PYRText, -1, 5},
        {appkeys::CmpPYRText, 13, 6},    {appkeys::AmortMthdText, 6, 0},
        {appkeys::YearLengthText, 3, 0}, {appkeys::AmortPointsAreText, -1, 1},
        {appkeys::ApplyUS, 2, 0},
    };
    for (const Case& c : cases) {
        // Each case opens the settings again, so it checks only the one key it has just corrupted.
        auto settings = Open();
        settings->Set(c.key, c.stored);
        TbufGlobalSettings buffer(*settings);
        EXPECT_EQ(buffer.Values().*c.key.Field, c.expected) << c.key.Key << " " << c.stored;
        buffer.Store();
        // Store writes back the corrected row, so the stored value also becomes the default.
        EXPECT_EQ(settings->Fields().*c.key.Field, c.expected) << c.key.Key;
    }
}

// The preparer is cut to 40 characters counted as UTF-8 characters, not bytes. The 306-character
// data path is saved whole.
TEST_F(PreferenceSettingsTest, PreparerKeepsFortyCharactersDataPathIsNeverCut) {
    auto settings = Open();
    TbufGlobalSettings buffer(*settings);
    // 50 characters, each "é" two bytes in UTF-8: the first 40 characters are 60 bytes.
    std::string name;
    // Twenty-five repetitions of two characters make 50 characters, and the 20 repetitions in
    // first40 are the first 40.
    for (int i = 0; i < 25; ++i)
        name += "é1";
    std::string first40;
    for (int i = 0; i < 20; ++i)
        first40 += "é1";
    const std::string longPath = "/tmp/" + std::string(300, 'd') + "/";
    buffer.Values().Preparer = name;
    buffer.Values().DataPath = longPath;
    buffer.Store();
    auto again = Open();
    EXPECT_EQ(again->Fields().Preparer, first40);
    EXPECT_EQ(again->Fields().DataPath, longPath);
}

// FirstCharacters counts a lead byte and its continuation bytes as one character. A count beyond
// the text returns all of it, empty text stays empty, and an incomplete sequence at the end is
// returned as it is.
TEST(FirstCharactersTest, CutsByCharacters) {
    struct Case {
        const char* text;
        std::size_t count;
        const char* expected;
    } const cases[] = {
        {"abcdef", 3, "abc"},
        {"ab", 40, "ab"},
        {"", 5, ""},
        {"\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9"}, // é é é
        {"a\xe2\x82\xac"
         "b",
         2, "a\xe2\x82\xac"},                         // a € b
        {"\xf0\x9f\x98\x80x", 1, "\xf0\x9f\x98\x80"}, // one emoji
        {"a\xe2\x82", 2, "a\xe2\x82"},                // cut-off sequence kept whole
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstCharacters(c.text, c.count), c.expected) << c.text;
}

// ---- reset ------------------------------------------------------------------------------

TEST_F(PreferenceSettingsTest, ResetDeletesTheSettingsThenTheQuickFiles) {
    // Non-default values plus a saved run counter give the reset something to undo in memory and
    // in the file.
    auto settings = Open();
    settings->Set(appkeys::RateText, 9.0L);
    settings->Set(appkeys::ShowHints, false);
    settings->WriteRunTimesAtExit();
    for (const char* name : {"Last.amo", "Last.lb", "Last.ref", "Last.bam", "Other.ref"})
        Touch(name);
    // The object's address is taken first, to check that the reset reinitialises this same object
    // instead of replacing it.
    TAppInfoXML* const identity = settings.get();

    // An empty message means the reset succeeded; the failure test below expects a non-empty one.
    EXPECT_EQ(ResetProgramOptions(*settings), "");
    EXPECT_EQ(settings.get(), identity);
    EXPECT_EQ(settings->Fields().RateText, 0);
    EXPECT_TRUE(settings->Fields().ShowHints);
    EXPECT_EQ(settings->RunTimes(), 0);
    // As on a first start: the owner is asked again and the file exists again.
    EXPECT_EQ(settings->Fields().UserName, "Ada Lovelace");
    EXPECT_TRUE(Exists("Calvora.xml"));
    // The rewritten file has no RateText element, so the next start reads its default.
    EXPECT_EQ(Folder.FileText().find("RateText"), std::string::npos);
    // Only names from ResetQuickFileNames are deleted; Last.bam and Other.ref are outside that
    // list and stay.
    for (const char* gone : {"Last.amo", "Last.lb", "Last.ref"})
        EXPECT_FALSE(Exists(gone)) << gone;
    for (const char* kept : {"Last.bam", "Other.ref"})
        EXPECT_TRUE(Exists(kept)) << kept;
}

// With the settings file removed first, the reset reports a problem and must change neither the
// stored values nor the quick files.
TEST_F(PreferenceSettingsTest, FailedResetTouchesNothing) {
    auto settings = Open();
    settings->Set(appkeys::RateText, 9.0L);
    Touch("Last.ref");
    std::filesystem::remove(Folder.SettingsFile());
    EXPECT_NE(ResetProgramOptions(*settings), "");
    EXPECT_EQ(settings->Fields().RateText, 9.0L);
    EXPECT_TRUE(Exists("Last.ref"));

    // A folder in the settings file's place is not deleted either.
    std::filesystem::create_directory(Folder.SettingsFile());
    EXPECT_NE(ResetProgramOptions(*settings), "");
    EXPECT_TRUE(std::filesystem::is_directory(Folder.SettingsFile()));
    EXPECT_TRUE(Exists("Last.ref"));
}

// Besides the three named files, every listed name starts with "Last.", appears exactly once, and
// Last.bam is excluded.
TEST(ResetQuickFileNamesTest, TheListOfLastEnteredFiles) {
    const auto names = ResetQuickFileNames();
    for (const char* named : {"Last.amo", "Last.lb", "Last.ref"})
        EXPECT_NE(std::find(names.begin(), names.end(), named), names.end()) << named;
    EXPECT_EQ(std::find(names.begin(), names.end(), "Last.bam"), names.end());
    for (const std::string_view name : names) {
        EXPECT_TRUE(name.starts_with("Last.")) << name;
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    }
}

} // namespace
} // namespace calvora
