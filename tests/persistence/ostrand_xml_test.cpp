#include "persistence/number_text.h"
#include "persistence/ostrand_xml_classes.h"
#include "persistence/ostrand_xml_values.h"
#include "settings_test_folder.h"
#include "support/generator.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <pugixml.hpp>
#include <string>
#include <tuple>
#include <vector>

namespace calvora {
namespace {

// Day numbers from Python: (date(y, m, d) - date(1899, 12, 30)).days.
constexpr TDateTime k15January2026 = 46037;
constexpr TDateTime k15February2026 = 46068;
constexpr TDateTime k15March2026 = 46096;

TXmlReadFormats PointFormats() {
    return {".", "M/d/yyyy", "MM/dd/yyyy", k15January2026};
}

TXmlReadFormats CommaFormats() {
    return {",", "dd.MM.yyyy", "dd.MM.yyyy", k15January2026};
}

TRegionalSettings CommaRegion() {
    TRegionalSettings regional;
    regional.DecimalSeparator = ",";
    regional.ThousandSeparator = ".";
    regional.ShortDateFormat = "dd.MM.yyyy";
    return regional;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
}

// text with the first (or every) `from` replaced by `to`; `from` must occur.
std::string Replaced(std::string text, const std::string& from, const std::string& to,
                     bool every = false) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        at = every ? text.find(from, at + to.size()) : std::string::npos;
    }
    return text;
}

// ---- value texts --------------------------------------------------------------

TEST(OstrandXmlValues, WrittenTextsAreRegionFreeAndShortest) {
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        // A 32-bit rate is written as the float it is, not widened.
        {XmlNumberText(7.1f), "7.1"},
        {XmlNumberText(0.1), "0.1"},
        {XmlNumberText(599.55L), "599.55"},
        {XmlNumberText(-0.005L), "-0.005"},
        {XmlNumberText(100000.0), "100000"},
        {XmlNumberText(std::int64_t{-42}), "-42"},
        {XmlBoolText(true), "True"},
        {XmlBoolText(false), "False"},
        {XmlDateText(k15January2026), "2026-01-15"},
        // The time of day is dropped.
        {XmlDateText(k15February2026 + 0.75), "2026-02-15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(OstrandXmlValues, NonFiniteNumbersAreNotWritten) {
    EXPECT_THROW(XmlNumberText(std::numeric_limits<double>::infinity()), EConvertError);
    EXPECT_THROW(XmlNumberText(std::numeric_limits<Extended>::quiet_NaN()), EConvertError);
}

TEST(OstrandXmlValues, NumbersReadWithPointOrTheRegionalSeparator) {
    const struct {
        const char* text;
        bool comma;
        double expected;
    } cases[] = {
        {"1.5", false, 1.5},   {"1.5", true, 1.5}, {"1,5", true, 1.5},    {"-0,25", true, -0.25},
        {" 8.5 ", false, 8.5}, {"+3", false, 3},   {"1E-5", false, 1e-5}, {"1,5E3", true, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XmlDouble(c.text, c.comma ? CommaFormats() : PointFormats()), c.expected);
    }
    // The older files widened 32-bit values to 15 digits; they come back as the float.
    EXPECT_EQ(XmlSingle("7.09999990463257", PointFormats()), 7.1f);
    EXPECT_EQ(XmlSingle("7,09999990463257", CommaFormats()), 7.1f);
}

TEST(OstrandXmlValues, TextsThatAreNoNumberFail) {
    const struct {
        const char* text;
        bool comma;
    } cases[] = {
        {"", false},    {"abc", false}, {"1,5", false},   {"1.2.3", false}, {"1,5.0", true},
        {"nan", false}, {"inf", false}, {"12abc", false}, {"--1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TXmlReadFormats formats = c.comma ? CommaFormats() : PointFormats();
        EXPECT_THROW(XmlDouble(c.text, formats), EConvertError);
        EXPECT_THROW(XmlExtended(c.text, formats), EConvertError);
    }
    EXPECT_THROW(XmlDouble("1e400", PointFormats()), EConvertError);
    EXPECT_THROW(XmlSingle("1e60", PointFormats()), EConvertError);
}

// Every double, float and extended value, whatever its magnitude, reads back to the
// same bits from the text it is written as.
TEST(OstrandXmlValues, NumbersRoundTripBitForBit) {
    testing::Generator random(20261215);
    for (int i = 0; i < 20000; ++i) {
        const double d = std::bit_cast<double>(random.Next());
        if (std::isfinite(d)) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(XmlDouble(XmlNumberText(d), PointFormats())),
                      std::bit_cast<std::uint64_t>(d))
                << XmlNumberText(d);
        }
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random.Next()));
        if (std::isfinite(f)) {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(XmlSingle(XmlNumberText(f), PointFormats())),
                      std::bit_cast<std::uint32_t>(f))
                << XmlNumberText(f);
        }
        // A full 64-bit significand over a wide range of exponents.
        const Extended significand =
            static_cast<Extended>(random.Next() | (std::uint64_t{1} << 63)) / 0x1p64L;
        const Extended e =
            std::ldexp(significand, random.Below(2000) - 1000) * (random.Below(2) == 0 ? 1 : -1);
        ASSERT_EQ(XmlExtended(XmlNumberText(e), PointFormats()), e) << XmlNumberText(e);

        // Amounts and rates with a few decimals: n / 10^k as an extended.
        const int decimals = random.Below(7);
        const auto n = static_cast<std::int64_t>(random.Next() >> random.Below(64));
        const Extended amount = static_cast<Extended>(n) /
                                std::pow(10.0L, static_cast<Extended>(decimals)) *
                                (random.Below(2) == 0 ? 1 : -1);
        ASSERT_EQ(XmlExtended(XmlNumberText(amount), PointFormats()), amount)
            << XmlNumberText(amount);
    }
    const struct {
        Extended value;
        const char* text;
    } fewDecimals[] = {{599.55L, "599.55"}, {0.000001L, "0.000001"},
                       {-12.5L, "-12.5"},   {-0.0L, "-0"},
                       {0.0L, "0"},         {1e-7L, "1e-07"},
                       {0.005L, "0.005"},   {0x1p-10L, "0.0009765625"}};
    for (const auto& c : fewDecimals) {
        EXPECT_EQ(XmlNumberText(c.value), c.text);
        EXPECT_EQ(XmlExtended(c.text, PointFormats()), c.value) << c.text;
    }
}

TEST(OstrandXmlValues, IntegersAndSwitches) {
    EXPECT_EQ(XmlInteger("255", 0, 255), 255);
    EXPECT_EQ(XmlInteger(" +7", 0, 255), 7);
    EXPECT_EQ(XmlInteger("-32768", INT16_MIN, INT16_MAX), -32768);
    for (const char* bad : {"256", "-1", "", "7.0", "7x", "+-1", "x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(XmlInteger(bad, 0, 255), EConvertError);
    }
    const struct {
        const char* text;
        bool expected;
    } switches[] = {{"True", true},   {"False", false}, {"TRUE", true},
                    {"false", false}, {"1", true},      {"0", false}};
    for (const auto& s : switches) {
        EXPECT_EQ(XmlBool(s.text), s.expected) << s.text;
    }
    EXPECT_THROW(XmlBool("yes"), EConvertError);
    EXPECT_THROW(XmlBool(""), EConvertError);
}

TEST(OstrandXmlValues, DatesReadInIsoAndInTheRegionalForms) {
    const struct {
        const char* text;
        bool comma;
        TDateTime expected;
    } cases[] = {
        {"2026-01-15", false, k15January2026}, {"2026-01-15", true, k15January2026},
        {"1/15/2026", false, k15January2026},  {"02/15/2026", false, k15February2026},
        {"15.03.2026", true, k15March2026},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XmlDate(c.text, c.comma ? CommaFormats() : PointFormats()), c.expected);
    }
    for (const char* bad : {"2026-02-30", "2026-13-01", "", "soon", "15.03.2026"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(XmlDate(bad, PointFormats()), EConvertError);
    }
}

// ---- file kinds ---------------------------------------------------------------

TEST(OstrandFileKind, ByExtensionWithoutLetterCase) {
    const struct {
        const char* path;
        int kind;
    } cases[] = {
        {"loan.ref", 26},    {"LOAN.REF", 26},       {"/data/Last.ref", 26}, {"loan.bam", 27},
        {"Loan.Bam", 27},    {"/data/Last.bam", 27}, {"notes.txt", 0},       {"noextension", 0},
        {"loan.bam.bak", 0}, {"folder.bam/x", 0},    {"loan.", 0},           {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TOstrandFileReadWrite::FileKind(c.path), c.kind) << c.path;
    }
}

// ---- documents ----------------------------------------------------------------

// The stored fields of a row.
auto StoredFields(const TTransactionClass& r) {
    return std::make_tuple(r.Date, r.Kind, r.ExtraPayment, r.LoanAdvance, r.Balance, r.DailyRate,
                           r.Interest, r.PeriodicRate, r.Payment, r.PrincipalBalance, r.Principal,
                           r.CumulativePayments, r.CumulativePrincipal, r.CumulativeInterest,
                           r.PeriodNumber, r.AnnualRate, std::string(r.Label));
}

auto ValueFields(const TcalcAmortSimpleTransferRec& v) {
    return std::make_tuple(v.Amount, v.Periods, v.AnnualRate, v.OriginationDate, v.FirstPaymentDate,
                           v.PaymentPeriod.Index, v.Compounding.Index, v.Points, v.Labels);
}

class OstrandDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Values.Labels[0] = "&Amount of Loan?:";
        Values.Amount = 1234.56;
        Values.Periods = 2;
        Values.AnnualRate = 7.1f;
        Values.OriginationDate = k15January2026;
        Values.FirstPaymentDate = k15February2026;
        Values.PaymentPeriod.Index = 5;
        Values.Compounding.Index = 6;
        Values.Points = 1.25f;

        Loan.LoanNo = "L-17";
        Loan.fltPV = 1234.56L;
        Loan.iNumPmts = 2;
        Loan.sRate = 7.1f;
        Loan.fltPmt = 1.0L / 3; // more digits than a double holds
        Loan.dOrgDate = k15January2026;
        Loan.dFirstPmtDate = k15February2026;
        Loan.PYR = 6;
        Loan.CmpPYR = 6;
        Loan.sPoints = 1.25f;
        Loan.AmortMthd = 5;
        Loan.DaysInYear = 2;
        Loan.USRule = true;
        Loan.fltFracPeriodsToFirstPmt = 0.1;
        Loan.OptimizePmts = true;
        Loan.Collateral = "House";
        Loan.City = "Zürich";
        Loan.OtherCollateral = "A <boat> & \"trailer\"";
        Loan.BalloonPmt = 1e-20;
        Loan.CashFlowCount = 3;

        Account.Id = "C-9";
        Account.FirstName = "Zoë";
        Account.Initial = " ";
        Account.LastName = "Ångström";

        for (int i = 0; i < 3; ++i) {
            TTransactionClass& row = Rows.Add();
            row.Date = k15January2026 + 31 * i;
            row.Kind = i == 0 ? ekLoan : ekPayment;
            row.ExtraPayment = i == 2;
            row.PeriodNumber = i;
            row.Label = i == 0 ? "Init/1" : (i == 1 ? "1/01" : "2/01");
            row.Payment = i == 0 ? 0 : 620.02L;
            row.LoanAdvance = i == 0 ? 1234.56L : 0;
            row.Interest = 7.3L / (i + 1);
            row.Principal = i == 0 ? -0.0L : i;
            row.Balance = 1234.56L - 612.7L * i;
            row.PrincipalBalance = row.Balance;
            row.AnnualRate = 7.1L;
            row.PeriodicRate = 0.071L / 12;
            row.DailyRate = 0.071L / 365;
            row.CumulativePayments = 620.02 * i;
            row.CumulativePrincipal = 0.1 * i;
            row.CumulativeInterest = 1.0 / 3 * i;
        }
        File = Folder.Path / "loan.bam";
    }

    bool Write(const TRegionalSettings& regional = {}) {
        TOstrandFileReadWrite io(regional);
        return io.WriteSimpleAmort(File, TAmortStreamHeader{}, Values, Rows, Loan, Account);
    }

    // Reads into fresh records; true when it read.
    bool Read(const TRegionalSettings& regional = {}, const std::string& dateMask = "MM/dd/yyyy") {
        TOstrandFileReadWrite io(regional, dateMask);
        const bool read = io.ReadSimpleAmort(File, ReadRows, ReadAccount, ReadLoan, ReadValues);
        Problem = io.LastProblem();
        return read;
    }

    std::string FileText() const { return testing::TSettingsFolder::ReadText(File); }

    testing::TSettingsFolder Folder;
    std::filesystem::path File;
    TcalcAmortSimpleTransferRec Values;
    TLoanRec Loan;
    TAccountInfo Account;
    TTransactionsList Rows;

    TcalcAmortSimpleTransferRec ReadValues;
    TLoanRec ReadLoan;
    TAccountInfo ReadAccount;
    TTransactionsList ReadRows;
    std::string Problem;
};

TEST_F(OstrandDocumentTest, RoundTripKeepsEveryStoredValueExactly) {
    for (const TRegionalSettings& regional : {TRegionalSettings{}, CommaRegion()}) {
        SCOPED_TRACE(regional.DecimalSeparator);
        ASSERT_TRUE(Write(regional));
        ReadValues.Labels[0] = "&Amount of Loan?:"; // captions are not in the file
        ASSERT_TRUE(Read(regional)) << Problem;
        EXPECT_EQ(ValueFields(ReadValues), ValueFields(Values));
        EXPECT_EQ(ReadLoan, Loan);
        EXPECT_EQ(ReadAccount, Account);
        ASSERT_EQ(ReadRows.Count(), Rows.Count());
        for (std::size_t i = 0; i < Rows.Count(); ++i) {
            EXPECT_EQ(StoredFields(ReadRows[i]), StoredFields(Rows[i])) << "row " << i;
        }
        // -0 keeps its sign.
        EXPECT_TRUE(std::signbit(ReadRows[0].Principal));
        EXPECT_EQ(Problem, "");
    }
}

TEST_F(OstrandDocumentTest, DocumentShape) {
    ASSERT_TRUE(Write(CommaRegion()));
    const std::string text = FileText();
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << text;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "SimpleAmort");
    EXPECT_STREQ(root.attribute("Calculator").value(), "Simple Amort");
    EXPECT_STREQ(root.attribute("MajorVersion").value(), "1");
    EXPECT_STREQ(root.attribute("MinorVersion").value(), "0");

    // The element order of the file format.
    const std::vector<std::string> expected = {"oedPVValue",
                                               "oedNumPmtsValue",
                                               "oedRateValue",
                                               "oedOrgDateValue",
                                               "oedFirstPmtDateValue",
                                               "cbxPYRXfer",
                                               "cbxCmpPYRXfer",
                                               "oedPointsValue",
                                               "LoanNo",
                                               "fltPV",
                                               "iNumPmts",
                                               "sRate",
                                               "fltPmt",
                                               "dOrgDate",
                                               "dFirstPmtDate",
                                               "PYR",
                                               "CmpPYR",
                                               "sPoints",
                                               "AmortMthd",
                                               "DaysInYear",
                                               "PmtMthd",
                                               "AccelMthd",
                                               "PointsPaidMthd",
                                               "TwiceMonthlyMthd",
                                               "AdjustWeekendMthd",
                                               "AdjustLastMthd",
                                               "USRule",
                                               "LastDayMonth",
                                               "LongInterestPmtMthd",
                                               "ShortInterestPmtMthd",
                                               "fltTotalPmts",
                                               "fltLongOddPeriodInt",
                                               "iOddDays",
                                               "iIntOnlyPeriods",
                                               "iBalloonPeriod",
                                               "fltOneTimeFees",
                                               "fltPointsInMoney",
                                               "iTotalDaysToFirstPmt",
                                               "iUnitPeriodsToFirstPmt",
                                               "fltFracPeriodsToFirstPmt",
                                               "iTotalDays",
                                               "iPYR",
                                               "ForcePmtCalc",
                                               "RecalcPmtAfterZero",
                                               "OptimizePmts",
                                               "Collateral",
                                               "BlockNo",
                                               "LotNo",
                                               "PropertyAddress",
                                               "City",
                                               "State",
                                               "Zip",
                                               "Country",
                                               "OtherCollateral",
                                               "BalloonPmt",
                                               "CashFlowCount",
                                               "Schedule",
                                               "PreparedFor"};
    std::vector<std::string> names;
    for (const pugi::xml_node child : root.children()) {
        names.emplace_back(child.name());
    }
    EXPECT_EQ(names, expected);

    const std::vector<std::string> flowExpected = {"dTransDate",
                                                   "Event",
                                                   "IsExtraPmt",
                                                   "fltAdvance",
                                                   "fltBalance",
                                                   "fltDailyRate",
                                                   "fltInterestAccrued",
                                                   "fltPeriodicRate",
                                                   "fltPmt",
                                                   "fltPrincipalBalance",
                                                   "fltPrincipalPaid",
                                                   "fltRunningPmt",
                                                   "fltRunningPrincipalPaid",
                                                   "fltRunningInterestAccrued",
                                                   "iTransNo",
                                                   "sRate",
                                                   "strPmtNoYr"};
    const pugi::xml_node schedule = root.child("Schedule");
    EXPECT_EQ(std::distance(schedule.children().begin(), schedule.children().end()), 3);
    for (const pugi::xml_node flow : schedule.children()) {
        EXPECT_STREQ(flow.name(), "Flow");
        std::vector<std::string> flowNames;
        for (const pugi::xml_node child : flow.children()) {
            flowNames.emplace_back(child.name());
        }
        EXPECT_EQ(flowNames, flowExpected);
    }
    const std::vector<std::string> accountExpected = {
        "ID",   "FName", "Initial", "LName",  "Business", "Adrs1", "Adrs2",
        "City", "Zip",   "Country", "Phone1", "Phone2",   "Extn",  "State"};
    std::vector<std::string> accountNames;
    for (const pugi::xml_node child : root.child("PreparedFor").children()) {
        accountNames.emplace_back(child.name());
    }
    EXPECT_EQ(accountNames, accountExpected);

    // Written the same in every region.
    EXPECT_STREQ(root.child_value("oedPVValue"), "1234.56");
    EXPECT_STREQ(root.child_value("oedRateValue"), "7.1");
    EXPECT_STREQ(root.child_value("oedOrgDateValue"), "2026-01-15");
    EXPECT_STREQ(root.child_value("USRule"), "True");
    EXPECT_STREQ(root.child("Schedule").first_child().child_value("dTransDate"), "2026-01-15");
    EXPECT_STREQ(root.child("PreparedFor").child_value("FName"), "Zoë");
}

// A date in the regional short form is placed by the reader's clock: without a year it
// takes today's year, a two-digit year falls within 50 years before and 49 after today's
// (from 30 June 2026: 1976..2075; from 30 June 2000: 1950..2049). Day numbers from
// python3 datetime, counted from 30 December 1899.
TEST_F(OstrandDocumentTest, ShortDatesArePlacedByTheReadersClock) {
    struct Case {
        TDateTime Today;
        const char* Written;
        TDateTime Expected;
    } const data[] = {
        {46203, "1/15/60", 58455}, // 30 June 2026: 15 January 2060
        {36707, "1/15/60", 21930}, // 30 June 2000: 15 January 1960
        {46203, "1/15", 46037},    // 15 January 2026
        {36707, "1/15", 36540},    // 15 January 2000
    };
    ASSERT_TRUE(Write());
    const std::string written = FileText();
    const std::string iso = "<oedOrgDateValue>2026-01-15</oedOrgDateValue>";
    const std::size_t at = written.find(iso);
    ASSERT_NE(at, std::string::npos) << written;
    for (const Case& c : data) {
        std::string text = written;
        text.replace(at, iso.size(),
                     std::string("<oedOrgDateValue>") + c.Written + "</oedOrgDateValue>");
        WriteBytes(File, text);
        TOstrandFileReadWrite io({}, "MM/dd/yyyy", [&c] { return c.Today; });
        ASSERT_TRUE(io.ReadSimpleAmort(File, ReadRows, ReadAccount, ReadLoan, ReadValues))
            << io.LastProblem();
        EXPECT_EQ(ReadValues.OriginationDate, c.Expected) << c.Written << " from " << c.Today;
    }
}

TEST_F(OstrandDocumentTest, OlderFormWithRegionalTextsAndWindows1252IsRead) {
    // As the older program wrote it under a German region: comma decimals,
    // dd.MM.yyyy dates, floats widened to 15 digits, windows-1252 text.
    const std::string file =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
        "<SimpleAmort Calculator=\"Simple Amort\" MajorVersion=\"1\" MinorVersion=\"0\">\r\n"
        "\t<oedPVValue>1000,5</oedPVValue><oedNumPmtsValue>2</oedNumPmtsValue>"
        "<oedRateValue>7,09999990463257</oedRateValue>"
        "<oedOrgDateValue>15.01.2026</oedOrgDateValue>"
        "<oedFirstPmtDateValue>15.02.2026</oedFirstPmtDateValue>"
        "<cbxPYRXfer>5</cbxPYRXfer><cbxCmpPYRXfer>6</cbxCmpPYRXfer>"
        "<oedPointsValue>0</oedPointsValue><LoanNo></LoanNo><fltPV>1000,5</fltPV>"
        "<iNumPmts>2</iNumPmts><sRate>7,09999990463257</sRate><fltPmt>504,19</fltPmt>"
        "<dOrgDate>15.01.2026</dOrgDate><dFirstPmtDate>15.02.2026</dFirstPmtDate><PYR>6</PYR>"
        "<CmpPYR>6</CmpPYR><sPoints>0</sPoints><AmortMthd>0</AmortMthd>"
        "<DaysInYear>0</DaysInYear><PmtMthd>0</PmtMthd><AccelMthd>0</AccelMthd>"
        "<PointsPaidMthd>1</PointsPaidMthd><TwiceMonthlyMthd>0</TwiceMonthlyMthd>"
        "<AdjustWeekendMthd>0</AdjustWeekendMthd><AdjustLastMthd>0</AdjustLastMthd>"
        "<USRule>False</USRule><LastDayMonth>0</LastDayMonth>"
        "<LongInterestPmtMthd>1</LongInterestPmtMthd>"
        "<ShortInterestPmtMthd>1</ShortInterestPmtMthd><fltTotalPmts>1008,38</fltTotalPmts>"
        "<fltLongOddPeriodInt>0</fltLongOddPeriodInt><iOddDays>0</iOddDays>"
        "<iIntOnlyPeriods>0</iIntOnlyPeriods><iBalloonPeriod>0</iBalloonPeriod>"
        "<fltOneTimeFees>0</fltOneTimeFees><fltPointsInMoney>0</fltPointsInMoney>"
        "<iTotalDaysToFirstPmt>31</iTotalDaysToFirstPmt>"
        "<iUnitPeriodsToFirstPmt>1</iUnitPeriodsToFirstPmt>"
        "<fltFracPeriodsToFirstPmt>0,5</fltFracPeriodsToFirstPmt><iTotalDays>59</iTotalDays>"
        "<iPYR>12</iPYR><ForcePmtCalc>True</ForcePmtCalc>"
        "<RecalcPmtAfterZero>True</RecalcPmtAfterZero><OptimizePmts>False</OptimizePmts>"
        "<Collateral>Stra\xDF"
        "e</Collateral><BlockNo/><LotNo/><PropertyAddress/><City/><State/><Zip/><Country/>"
        "<OtherCollateral/><BalloonPmt>0</BalloonPmt><CashFlowCount>3</CashFlowCount>"
        "<Schedule><Flow><dTransDate>15.01.2026</dTransDate><Event>1</Event>"
        "<IsExtraPmt>False</IsExtraPmt><fltAdvance>1000,5</fltAdvance>"
        "<fltBalance>1000,5</fltBalance><fltDailyRate>0</fltDailyRate>"
        "<fltInterestAccrued>0</fltInterestAccrued><fltPeriodicRate>0</fltPeriodicRate>"
        "<fltPmt>0</fltPmt><fltPrincipalBalance>0</fltPrincipalBalance>"
        "<fltPrincipalPaid>0</fltPrincipalPaid><fltRunningPmt>0</fltRunningPmt>"
        "<fltRunningPrincipalPaid>0</fltRunningPrincipalPaid>"
        "<fltRunningInterestAccrued></fltRunningInterestAccrued><iTransNo>0</iTransNo>"
        "<sRate>7,09999990463257</sRate><strPmtNoYr>Init/1</strPmtNoYr></Flow></Schedule>"
        "<PreparedFor><ID></ID><FName>Zo\xEB</FName><Initial>Q</Initial>"
        "<LName>M\xFCller-L\xFC"
        "denscheidt-Oberhausen</LName></PreparedFor>\r\n"
        "</SimpleAmort>\r\n";
    WriteBytes(File, file);
    ASSERT_TRUE(Read(CommaRegion(), "dd.MM.yyyy")) << Problem;
    EXPECT_EQ(ReadValues.Amount, 1000.5);
    EXPECT_EQ(ReadValues.AnnualRate, 7.1f);
    EXPECT_EQ(ReadValues.OriginationDate, k15January2026);
    EXPECT_EQ(ReadValues.FirstPaymentDate, k15February2026);
    EXPECT_EQ(ReadValues.PaymentPeriod.Index, 5);
    EXPECT_EQ(ReadLoan.fltPmt, 504.19L);
    EXPECT_EQ(ReadLoan.sRate, 7.1f);
    EXPECT_EQ(ReadLoan.fltFracPeriodsToFirstPmt, 0.5);
    EXPECT_EQ(ReadLoan.Collateral, "Straße");
    EXPECT_EQ(ReadLoan.CashFlowCount, 3);
    ASSERT_EQ(ReadRows.Count(), 1u);
    EXPECT_EQ(ReadRows[0].Date, k15January2026);
    EXPECT_EQ(ReadRows[0].LoanAdvance, 1000.5L);
    EXPECT_EQ(ReadRows[0].CumulativeInterest, 0); // empty in older files
    EXPECT_EQ(ReadRows[0].AnnualRate, 7.09999990463257L);
    EXPECT_EQ(ReadRows[0].Label, "Init/1");
    EXPECT_EQ(ReadAccount.FirstName, "Zoë");
    // Cut to 25 characters, counted as characters, not bytes.
    EXPECT_EQ(ReadAccount.LastName, "Müller-Lüdenscheidt-Oberh");
    // Missing account elements are empty, not carried over from before.
    EXPECT_EQ(ReadAccount.Phone1, "");
}

TEST_F(OstrandDocumentTest, TextsAreCutToTheirWidths) {
    Account.FirstName = std::string(30, 'x');
    Account.State = "Bayern";
    Loan.BlockNo = "1234567890";
    Rows[1].Label = "12345678";
    ASSERT_TRUE(Write());
    // Nine characters, one of them two bytes long, in the eight-byte label.
    WriteBytes(File, Replaced(FileText(), "<strPmtNoYr>12345678</strPmtNoYr>",
                              "<strPmtNoYr>1234567é9</strPmtNoYr>"));
    ASSERT_TRUE(Read()) << Problem;
    EXPECT_EQ(ReadAccount.FirstName, std::string(25, 'x'));
    EXPECT_EQ(ReadAccount.State, "Ba");
    EXPECT_EQ(ReadLoan.BlockNo, "12345678");
    EXPECT_EQ(ReadRows[1].Label, "1234567");
}

TEST_F(OstrandDocumentTest, EmptyScheduleReadsAsNoRows) {
    Rows.Clear();
    ASSERT_TRUE(Write());
    EXPECT_NE(FileText().find("<Schedule />"), std::string::npos) << FileText();
    ReadRows.Add(); // replaced by the file's (no) rows
    ASSERT_TRUE(Read()) << Problem;
    EXPECT_TRUE(ReadRows.Empty());
}

TEST_F(OstrandDocumentTest, AFileWithoutBorrowerKeepsTheAccount) {
    ASSERT_TRUE(Write());
    std::string text = FileText();
    const auto from = text.find("\t<PreparedFor>");
    const std::string end = "</PreparedFor>\n";
    ASSERT_NE(from, std::string::npos);
    text.erase(from, text.find(end) + end.size() - from);
    WriteBytes(File, text);
    ReadAccount.FirstName = "Kept";
    ASSERT_TRUE(Read()) << Problem;
    EXPECT_EQ(ReadAccount.FirstName, "Kept");
}

TEST_F(OstrandDocumentTest, EntitiesFromOutsideAreNeverRead) {
    const std::filesystem::path secret = Folder.Path / "secret.txt";
    WriteBytes(secret, "TOPSECRET");
    ASSERT_TRUE(Write());
    std::string text = FileText();
    const std::string doctype = "<!DOCTYPE SimpleAmort [\n<!ENTITY xxe SYSTEM \"file://" +
                                secret.string() + "\">\n<!ENTITY % p SYSTEM \"file://" +
                                secret.string() + "\">\n%p;\n]>\n";
    text.insert(text.find("<SimpleAmort"), doctype);
    text = Replaced(text, "<FName>Zoë</FName>", "<FName>&xxe;</FName>");
    text = Replaced(text, "<LoanNo>L-17</LoanNo>", "<LoanNo>&xxe;</LoanNo>");
    WriteBytes(File, text);
    ASSERT_TRUE(Read()) << Problem;
    EXPECT_EQ(ReadAccount.FirstName, "&xxe;");
    EXPECT_EQ(ReadLoan.LoanNo, "&xxe;");
    EXPECT_EQ(ReadAccount.LastName, "Ångström");
}

// A failed read changes none of the records it was given.
TEST_F(OstrandDocumentTest, FailedReadsChangeNothing) {
    ASSERT_TRUE(Write());
    const std::string good = FileText();
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        return Replaced(good, from, to);
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"truncated before the root ends", good.substr(0, good.rfind("</SimpleAmort>"))},
        {"empty", ""},
        {"not XML", "Simple Amort loan data\n"},
        {"wrong root", Replaced(good, "SimpleAmort", "Refinance", true)},
        {"wrong calculator", replaced("Calculator=\"Simple Amort\"", "Calculator=\"ref\"")},
        {"wrong major version", replaced("MajorVersion=\"1\"", "MajorVersion=\"2\"")},
        {"wrong minor version", replaced("MinorVersion=\"0\"", "MinorVersion=\"1\"")},
        {"no version", replaced(" MajorVersion=\"1\"", "")},
        {"text for a number", replaced("<fltPV>1234.56</fltPV>", "<fltPV>lots</fltPV>")},
        {"empty number", replaced("<fltPV>1234.56</fltPV>", "<fltPV />")},
        {"missing number", replaced("<fltPV>1234.56</fltPV>", "")},
        {"comma under a point region",
         replaced("<fltPV>1234.56</fltPV>", "<fltPV>1234,56</fltPV>")},
        {"byte out of range", replaced("<PYR>6</PYR>", "<PYR>300</PYR>")},
        {"bad switch", replaced("<USRule>True</USRule>", "<USRule>maybe</USRule>")},
        {"bad date",
         replaced("<dOrgDate>2026-01-15</dOrgDate>", "<dOrgDate>2026-02-31</dOrgDate>")},
        {"bad row value", replaced("<fltPmt>620.02</fltPmt>", "<fltPmt>6x</fltPmt>")},
        {"binary header",
         std::string("\x0CSimple Amort\0\0\0\0\x01\x00", 19) + std::string(733, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(File, c.bytes);
        ReadValues = Values;
        ReadLoan = Loan;
        ReadAccount = Account;
        ReadRows = Rows;
        ReadValues.Amount = 42;
        ReadLoan.fltPV = 42;
        ReadAccount.FirstName = "Before";
        ReadRows[1].Payment = 42;
        EXPECT_FALSE(Read());
        EXPECT_NE(Problem, "");
        EXPECT_EQ(ReadValues.Amount, 42);
        EXPECT_EQ(ReadLoan.fltPV, 42);
        EXPECT_EQ(ReadAccount.FirstName, "Before");
        ASSERT_EQ(ReadRows.Count(), Rows.Count());
        EXPECT_EQ(ReadRows[1].Payment, 42);
    }
    std::filesystem::remove(File);
    EXPECT_FALSE(Read());
}

TEST_F(OstrandDocumentTest, TheOlderBinaryLayoutIsNamedInTheProblem) {
    WriteBytes(File, std::string("\x0CSimple Amort\0\0\0\0\x01\x00", 19) + std::string(733, '\0'));
    EXPECT_FALSE(Read());
    EXPECT_NE(Problem.find("older binary layout"), std::string::npos) << Problem;
}

TEST_F(OstrandDocumentTest, AValueNoFileCanHoldFailsTheWriteAndKeepsTheOldFile) {
    ASSERT_TRUE(Write());
    const std::string before = FileText();
    Rows[2].Balance = std::numeric_limits<Extended>::infinity();
    EXPECT_FALSE(Write());
    EXPECT_EQ(FileText(), before);
}

} // namespace
} // namespace calvora
