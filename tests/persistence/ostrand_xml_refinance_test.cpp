#include "calculators/calc_buffer_fields.h"
#include "persistence/ostrand_xml_classes.h"
#include "settings_test_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace calvora {
namespace {

using testing::TSettingsFolder;

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
}

// Every value differs from its initial one; names longer than the 30 kept.
TAdvRefinTransferClass FilledValues() {
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    rec.AssetName = "A house with a long garden in the back";
    SelectChoice(rec.Deductible, 1);
    SelectChoice(rec.PointsAre, 1);
    rec.YearsUntilSale = 7;
    rec.TaxBracket = 7.1f;
    rec.DiscountRate = 4.33f;
    SelectChoice(rec.InvestDifference, 1);
    rec.CurrentLender = "\xC3\x9C" + std::string(34, 'b'); // "Ü" and 34 letters
    rec.CurrentBalance = 98765.43;
    rec.PeriodsRemaining = 301;
    rec.CurrentRate = 7.875f;
    SelectChoice(rec.CurrentPeriod, 7);
    rec.PossibleLender = "Second Bank";
    rec.NewLoanAmount = 101234.56L;
    rec.NewPayments = 240;
    rec.NewRate = 5.95f;
    SelectChoice(rec.PossiblePeriod, 3);
    rec.Points = 1.25f;
    rec.ClosingCosts = 2345.67L;
    rec.PrepaymentPenalty = 1000.01L;
    rec.NarrativeLines = {"An old verdict."};
    return rec;
}

TEST(OstrandXmlRefinance, RoundTripKeepsValuesAndCutsNamesTo30) {
    TSettingsFolder folder;
    const auto file = folder.Path / "loan.ref";
    TOstrandFileReadWrite files;
    ASSERT_TRUE(files.WriteRefinance(file, FilledValues())) << files.LastProblem();

    TAdvRefinTransferClass read = InitialRefinanceTransfer();
    ASSERT_TRUE(files.ReadRefinance(file, read)) << files.LastProblem();
    const TAdvRefinTransferClass written = FilledValues();
    EXPECT_EQ(read.AssetName, "A house with a long garden in ");
    EXPECT_EQ(read.CurrentLender, "\xC3\x9C" + std::string(29, 'b'));
    EXPECT_EQ(read.PossibleLender, "Second Bank");
    EXPECT_EQ(read.Deductible.Text, "Not Deductible");
    EXPECT_EQ(read.PointsAre.Text, "Amortized");
    EXPECT_EQ(read.InvestDifference.Text, "Yes");
    EXPECT_EQ(read.CurrentPeriod.Text, "Quarterly");
    EXPECT_EQ(read.PossiblePeriod.Index, 3);
    EXPECT_EQ(read.YearsUntilSale, written.YearsUntilSale);
    EXPECT_EQ(read.TaxBracket, written.TaxBracket);
    EXPECT_EQ(read.DiscountRate, written.DiscountRate);
    EXPECT_EQ(read.CurrentBalance, written.CurrentBalance);
    EXPECT_EQ(read.PeriodsRemaining, written.PeriodsRemaining);
    EXPECT_EQ(read.CurrentRate, written.CurrentRate);
    EXPECT_EQ(read.NewLoanAmount, written.NewLoanAmount);
    EXPECT_EQ(read.NewPayments, written.NewPayments);
    EXPECT_EQ(read.NewRate, written.NewRate);
    EXPECT_EQ(read.Points, written.Points);
    EXPECT_EQ(read.ClosingCosts, written.ClosingCosts);
    EXPECT_EQ(read.PrepaymentPenalty, written.PrepaymentPenalty);
    EXPECT_TRUE(read.NarrativeLines.empty());
    EXPECT_EQ(read.GeneralLabels.size(), 11u);
}

TEST(OstrandXmlRefinance, DocumentHasOneDeclarationAndTheElementsInOrder) {
    TSettingsFolder folder;
    const auto file = folder.Path / "loan.ref";
    TOstrandFileReadWrite files;
    ASSERT_TRUE(files.WriteRefinance(file, InitialRefinanceTransfer()));
    ASSERT_TRUE(files.WriteRefinance(file, InitialRefinanceTransfer())); // over an old one
    const std::string text = TSettingsFolder::ReadText(file);
    EXPECT_EQ(text.find("<?xml"), 0u);
    EXPECT_EQ(text.find("<?xml", 1), std::string::npos);

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "Refinance");
    EXPECT_STREQ(root.attribute("Calculator").value(), "ref");
    EXPECT_STREQ(root.attribute("MajorVersion").value(), "2");
    EXPECT_STREQ(root.attribute("MinorVersion").value(), "0");
    const std::vector<std::string> expected{"AssetValue",
                                            "DeductXfer",
                                            "PointsAreXfer",
                                            "SoldAfterValue",
                                            "ProTaxBracketValue",
                                            "DiscountRateValue",
                                            "InvestDifferenceXfer",
                                            "CurrentLenderValue",
                                            "CurrentloanbalanceValue",
                                            "PmtsRemainingValue",
                                            "CurrentRateValue",
                                            "CurrentPYRXfer",
                                            "PossibleLenderValue",
                                            "NewPVValue",
                                            "NumPmtsValue",
                                            "PossibleRateValue",
                                            "PossiblePYRXfer",
                                            "PointsValue",
                                            "MiscValue",
                                            "PenaltyValue"};
    std::vector<std::string> names;
    for (const pugi::xml_node child : root.children())
        names.emplace_back(child.name());
    EXPECT_EQ(names, expected);
    // First rows are written like any other.
    EXPECT_STREQ(root.child_value("DeductXfer"), "0");
    EXPECT_STREQ(root.child_value("PointsAreXfer"), "0");
    EXPECT_STREQ(root.child_value("CurrentPYRXfer"), "5");
}

std::string Document(const std::string& rootAttributes, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Refinance " + rootAttributes + ">" +
           body + "</Refinance>";
}

const std::string kRefAttributes = "Calculator=\"ref\" MajorVersion=\"2\" MinorVersion=\"0\"";

// All values, "7,5" style where the old regional form wrote a comma.
std::string OldCommaBody() {
    return "<AssetValue>Maison \xE9t\xE9</AssetValue><DeductXfer>1</DeductXfer>"
           "<PointsAreXfer>0</PointsAreXfer><SoldAfterValue>4</SoldAfterValue>"
           "<ProTaxBracketValue>33,5</ProTaxBracketValue>"
           "<DiscountRateValue>4,25</DiscountRateValue>"
           "<InvestDifferenceXfer>0</InvestDifferenceXfer>"
           "<CurrentLenderValue>Banque</CurrentLenderValue>"
           "<CurrentloanbalanceValue>80000,5</CurrentloanbalanceValue>"
           "<PmtsRemainingValue>200</PmtsRemainingValue>"
           "<CurrentRateValue>7,09999990463257</CurrentRateValue>"
           "<CurrentPYRXfer>5</CurrentPYRXfer><PossibleLenderValue></PossibleLenderValue>"
           "<NewPVValue>85000</NewPVValue><NumPmtsValue>180</NumPmtsValue>"
           "<PossibleRateValue>5,5</PossibleRateValue><PossiblePYRXfer>5</PossiblePYRXfer>"
           "<PointsValue>1</PointsValue><MiscValue>1500,75</MiscValue>"
           "<PenaltyValue>0</PenaltyValue>";
}

TEST(OstrandXmlRefinance, OlderRegionalFileIsRead) {
    TSettingsFolder folder;
    const auto file = folder.Path / "old.ref";
    WriteBytes(file, Document(kRefAttributes, OldCommaBody()));
    TRegionalSettings comma;
    comma.DecimalSeparator = ",";
    TOstrandFileReadWrite files(comma);
    TAdvRefinTransferClass read = InitialRefinanceTransfer();
    ASSERT_TRUE(files.ReadRefinance(file, read)) << files.LastProblem();
    EXPECT_EQ(read.AssetName, "Maison \xC3\xA9t\xC3\xA9"); // windows-1252 "été" as UTF-8
    EXPECT_EQ(read.TaxBracket, 33.5f);
    EXPECT_EQ(read.CurrentBalance, 80000.5);
    EXPECT_EQ(read.CurrentRate, 7.1f);
    EXPECT_EQ(read.ClosingCosts, 1500.75L);
    EXPECT_EQ(read.Deductible.Text, "Not Deductible");
}

struct RefusedCase {
    const char* Name;
    std::string Bytes;
    std::string Problem; // after the quoted path and ": "
};

TEST(OstrandXmlRefinance, RefusedDocumentsChangeNothing) {
    const std::string body = OldCommaBody();
    auto without = [&](const std::string& element) {
        const auto start = body.find("<" + element + ">");
        const auto end = body.find("</" + element + ">") + element.size() + 3;
        return body.substr(0, start) + body.substr(end);
    };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = body;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const RefusedCase cases[] = {
        {"wrong root", "<?xml version=\"1.0\"?><SimpleAmort " + kRefAttributes + "/>",
         "the root element is not \"Refinance\""},
        {"other kind",
         Document("Calculator=\"Simple Amort\" MajorVersion=\"2\" MinorVersion=\"0\"", body),
         "the file is not a \"ref\" document of version 2.0"},
        {"major version 1",
         Document("Calculator=\"ref\" MajorVersion=\"1\" MinorVersion=\"0\"", body),
         "the file is not a \"ref\" document of version 2.0"},
        {"minor version 1",
         Document("Calculator=\"ref\" MajorVersion=\"2\" MinorVersion=\"1\"", body),
         "the file is not a \"ref\" document of version 2.0"},
        {"missing number", Document(kRefAttributes, without("NewPVValue")),
         "NewPVValue: '' is not a valid floating point value"},
        {"not a number",
         Document(kRefAttributes, replaced("<MiscValue>1500,75", "<MiscValue>lots")),
         "MiscValue: 'lots' is not a valid floating point value"},
        {"row outside its list",
         Document(kRefAttributes, replaced("<CurrentPYRXfer>5", "<CurrentPYRXfer>11")),
         "CurrentPYRXfer: row 11 is not in the list"},
        {"count beyond 16 bits",
         Document(kRefAttributes, replaced("<NumPmtsValue>180", "<NumPmtsValue>40000")),
         "NumPmtsValue: '40000' is outside -32768..32767"},
    };
    TSettingsFolder folder;
    TRegionalSettings comma;
    comma.DecimalSeparator = ",";
    TOstrandFileReadWrite files(comma);
    for (const RefusedCase& c : cases) {
        const auto file = folder.Path / "refused.ref";
        WriteBytes(file, c.Bytes);
        TAdvRefinTransferClass read = InitialRefinanceTransfer();
        EXPECT_FALSE(files.ReadRefinance(file, read)) << c.Name;
        EXPECT_EQ(files.LastProblem(), "\"" + file.string() + "\": " + c.Problem) << c.Name;
        EXPECT_EQ(read.AssetName, "") << c.Name;
        EXPECT_EQ(read.Deductible.Index, 0) << c.Name;
        EXPECT_EQ(read.TaxBracket, 0) << c.Name;
    }
}

} // namespace
} // namespace calvora
