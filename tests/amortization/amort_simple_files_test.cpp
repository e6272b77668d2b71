/*
 * Tests that a simple amortization buffer writes its loan to a data file and reads it back. The
 * cases cover a round trip under two regional formats, the values a save copies into the loan
 * record, an older file written with regional texts, loads that fail and must change nothing, a
 * file with an empty schedule, and saves that fail and must keep the old file. The fixture pairs a
 * saving buffer and a loading buffer, each bound to its own account, and both use one file in a
 * test settings folder. Helper functions gather fields into tuples so a whole group can be
 * compared with one ==.
 */
#include "amortization/amort_simple_buffer.h"
#include "finance/date_math.h"
#include "persistence/settings_test_folder.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace calvora {
namespace {

// Day numbers from Python: (date(y, m, d) - date(1899, 12, 30)).days.
constexpr TDateTime k1January2026 = 46023;
// Thirty-one days after the January value, the length of January, so the first payment falls one
// month after origination.
constexpr TDateTime k1February2026 = 46054;

// A region with the separators swapped and a day-first date mask. The round trip uses it to show
// that the file text does not follow the region. The older-file test uses it to read comma
// decimals and dotted dates.
TRegionalSettings CommaRegion() {
    TRegionalSettings regional;
    regional.DecimalSeparator = ",";
    regional.ThousandSeparator = ".";
    regional.ShortDateFormat = "dd.MM.yyyy";
    return regional;
}

// Binary mode writes the bytes unchanged, including "\r\n" and single high bytes. Opening for
// output truncates, so each call replaces whatever the file held.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
}

// Replaces only the first occurrence. If the text is absent, the helper records a non-fatal
// failure naming it and returns the text unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The fields a data file keeps of a row.
auto StoredFields(const TTransactionClass& r) {
    // These are the fields a saved row carries. Tuples compare member by member, so one == checks
    // a whole row.
    return std::make_tuple(r.Date, r.Kind, r.ExtraPayment, r.LoanAdvance, r.Balance, r.DailyRate,
                           r.Interest, r.PeriodicRate, r.Payment, r.PrincipalBalance, r.Principal,
                           r.CumulativePayments, r.CumulativePrincipal, r.CumulativeInterest,
                           r.PeriodNumber, r.AnnualRate, std::string(r.Label));
}

// Every field of a row.
auto AllFields(const TTransactionClass& r) {
    // Adds the fields that are not stored in the file. Only State uses this full set, because
    // after a failed load every field must be unchanged. The round trip compares just the stored
    // part.
    return std::tuple_cat(StoredFields(r),
                          std::make_tuple(r.ScheduleDate, r.NetChange, r.OddDays, r.WholePeriods,
                                          r.CumulativeLoanAdvances, r.PaymentFrequency,
                                          r.CompoundingFrequency, r.SeriesType, r.ExactInterest,
                                          r.SolvedAmount, r.RateUnknown));
}

// Gathers the entry values into a tuple so two transfers can be compared with one ==.
auto ValueFields(const TcalcAmortSimpleTransferRec& v) {
    return std::make_tuple(v.Labels, v.Amount, v.Periods, v.AnnualRate, v.OriginationDate,
                           v.FirstPaymentDate, v.PaymentPeriod.Index, v.PaymentPeriod.Text,
                           v.Compounding.Index, v.Compounding.Text, v.Points);
}

// These are the carried settings compared on a round trip. OddDaysCalc and ShortPeriodCalc are
// left out, and State adds them on its own.
auto SettingsFields(const TAmortCarriedSettings& s) {
    return std::make_tuple(s.Acceleration, s.WeekendAdjustment, s.RoundingMethod, s.ApplyUSRule,
                           s.MonthEndAdjustment, s.TwiceMonthlyDays, s.PaymentTiming);
}

// Gathers every carried figure so saver and loader can be compared with one ==.
auto FigureFields(const TAmortCarriedFigures& f) {
    return std::make_tuple(f.InitialInterestOnlyPeriods, f.BalloonPeriod, f.BalloonPayment,
                           f.OneTimeFees, f.OddPeriodInterest, f.OddDays, f.ForcePaymentCalculation,
                           f.RecalculatePaymentAfterZero, f.OptimizePayments);
}

// Everything a load may change, to tell that a failed one changed nothing.
auto State(const TbufSimpleAmort& b) {
    // The element type is whatever AllFields returns, so the vector follows that tuple's makeup.
    std::vector<decltype(AllFields(TTransactionClass{}))> rows;
    for (int i = 0; i < b.RowCount(); ++i) {
        rows.push_back(AllFields(b.Row(i)));
    }
    // The schedule is compared only as present or absent. A loaded buffer would own a different
    // object, so comparing pointer values would say nothing.
    return std::make_tuple(rows, ValueFields(b.Transfer()), b.LoanRec(), b.Account(),
                           b.PeriodicPayment(), b.LastPeriodNumber(), b.Points(), b.PointsAmount(),
                           b.TotalPayments(), b.TotalPrincipal(), b.TotalInterest(),
                           b.AmortMethod(), b.YearLength(), b.PointsPaid(), b.OddDaysPaid(),
                           b.ShortPeriodPaid(), SettingsFields(b.CarriedSettings()),
                           b.CarriedSettings().OddDaysCalc, b.CarriedSettings().ShortPeriodCalc,
                           FigureFields(b.CarriedFigures()), b.Schedule() != nullptr);
}

class AmortFilesTest : public ::testing::Test {
protected:
    // Starts from the buffer's current transfer, so fields not set here keep their values. The
    // payment period index is the frequency less one, while the compounding index is the frequency
    // itself. The caller must still call Calculate.
    static void Enter(TbufSimpleAmort& buffer, double amount, int periods, float rate,
                      float points = 0) {
        TcalcAmortSimpleTransferRec values = buffer.Transfer();
        values.Amount = amount;
        values.Periods = periods;
        values.AnnualRate = rate;
        values.OriginationDate = k1January2026;
        values.FirstPaymentDate = k1February2026;
        values.PaymentPeriod.Index = fqMonthly - 1;
        values.Compounding.Index = fqMonthly;
        values.Points = points;
        buffer.SetTransfer(values);
    }

    // The worked loan: 100000 over 360 monthly payments at 6 percent, with the
    // carried settings away from their defaults.
    void CalculateStandardLoan() {
        Enter(Saver, 100000, 360, 6, 1);
        // Year length, points timing and short period method are all moved off their defaults so
        // the round trip can show each one coming back.
        Saver.SetYearLength(2);
        Saver.SetPointsPaid(ppWithOrigination);
        Saver.SetShortPeriodPaid(spReduceAll);
        // In order: acceleration 1, weekend adjustment 2, rounding 3, US rule on, month end 1,
        // twice-monthly 4, odd-days calculation 3, short-period calculation 2, payment timing 1.
        // SaveFileCopiesTheValuesIntoTheLoanRecord reads these back one by one.
        Saver.CarriedSettings() = {1, 2, 3, true, 1, 4, 3, 2, 1};
        // In order: no interest-only periods, no balloon period, balloon payment 2500.25, fees
        // 150.5, odd-period interest 12.34, 17 odd days, then the three flags false, true, true.
        Saver.CarriedFigures() = {0, 0, 2500.25L, 150.5L, 12.34L, 17, false, true, true};
        Saver.Calculate();
        // The names and loan record fields are set after Calculate. They hold non-ASCII letters so
        // the file's text encoding is exercised.
        SavedAccount.FirstName = "Zoë";
        SavedAccount.LastName = "Weiß";
        SavedAccount.Phone1 = "555-123-4567";
        Saver.LoanRec().Collateral = "Boat";
        Saver.LoanRec().LoanNo = "L-2026-01";
    }

    std::string FileText() const { return testing::TSettingsFolder::ReadText(File); }

    // Members are built in declaration order. Folder must come before File, which uses its path,
    // and each account must come before the buffer that is bound to it.
    testing::TSettingsFolder Folder;
    std::filesystem::path File = Folder.Path / "loan.bam";
    TAccountInfo SavedAccount;
    TAccountInfo LoadedAccount;
    TbufSimpleAmort Saver{SavedAccount};
    TbufSimpleAmort Loader{LoadedAccount};
};

TEST_F(AmortFilesTest, ThirtyYearScheduleComesBackBitForBitInEveryRegion) {
    // Both regions reuse the same fixture objects. CalculateStandardLoan sets every value again,
    // so the second pass does not depend on the first.
    for (const auto& [regional, mask] :
         {std::pair{TRegionalSettings{}, "MM/dd/yyyy"}, std::pair{CommaRegion(), "dd.MM.yyyy"}}) {
        // Labels any failure with the region's decimal separator, so the two passes can be told
        // apart.
        SCOPED_TRACE(regional.DecimalSeparator);
        // Saver and loader share one region, yet the file text checked below must come out the
        // same in both.
        Saver.SetFormats(regional, mask);
        Loader.SetFormats(regional, mask);
        CalculateStandardLoan();
        ASSERT_TRUE(Saver.SaveFile(File));
        ASSERT_TRUE(Loader.LoadFile(File));

        // The worked example: payment 599.55, 361 rows labelled Init/1, 1/01 ... 13/02.
        EXPECT_NEAR(static_cast<double>(Loader.PeriodicPayment()), 599.55, 0.001);
        // Exact equality shows the payment survives the text form without rounding, not just to
        // within 0.001.
        EXPECT_EQ(Loader.PeriodicPayment(), Saver.PeriodicPayment());
        // 361 rows are the origination row plus 360 payments.
        ASSERT_EQ(Loader.RowCount(), 361);
        EXPECT_EQ(Loader.Row(0).Label, "Init/1");
        EXPECT_EQ(Loader.Row(1).Label, "1/01");
        EXPECT_EQ(Loader.Row(13).Label, "13/02");
        // ASSERT stops at the first row that differs and reports its index, rather than flooding
        // 361 failures.
        for (int i = 0; i < Saver.RowCount(); ++i) {
            ASSERT_EQ(StoredFields(Loader.Row(i)), StoredFields(Saver.Row(i))) << "row " << i;
        }
        EXPECT_EQ(Loader.LastPeriodNumber(), 360);
        EXPECT_EQ(Loader.TotalPayments(), Saver.TotalPayments());
        EXPECT_EQ(Loader.TotalPrincipal(), Saver.TotalPrincipal());
        EXPECT_EQ(Loader.TotalInterest(), Saver.TotalInterest());
        EXPECT_EQ(Loader.PointsAmount(), Saver.PointsAmount());
        EXPECT_EQ(Loader.Points(), Saver.Points());

        EXPECT_EQ(ValueFields(Loader.Transfer()), ValueFields(Saver.Transfer()));
        EXPECT_EQ(Loader.AmortMethod(), Saver.AmortMethod());
        EXPECT_EQ(Loader.YearLength(), 2);
        EXPECT_EQ(Loader.PointsPaid(), ppWithOrigination);
        EXPECT_EQ(Loader.OddDaysPaid(), Saver.OddDaysPaid());
        EXPECT_EQ(Loader.ShortPeriodPaid(), spReduceAll);
        EXPECT_EQ(SettingsFields(Loader.CarriedSettings()),
                  SettingsFields(Saver.CarriedSettings()));
        EXPECT_EQ(FigureFields(Loader.CarriedFigures()), FigureFields(Saver.CarriedFigures()));
        EXPECT_EQ(LoadedAccount, SavedAccount);
        EXPECT_EQ(LoadedAccount.FirstName, "Zoë");
        // The two calculation choices do not travel in the file.
        TLoanRec expected = Saver.LoanRec();
        // Both calculation choices are copied from the loader, so the remaining loan record fields
        // must match exactly.
        expected.OddDaysCalc = Loader.LoanRec().OddDaysCalc;
        expected.ShortPeriodCalc = Loader.LoanRec().ShortPeriodCalc;
        EXPECT_EQ(Loader.LoanRec(), expected);

        // Written the same way in every region.
        const std::string text = FileText();
        EXPECT_NE(text.find("<oedOrgDateValue>2026-01-01</oedOrgDateValue>"), std::string::npos);
        // The amount is written as a bare 100000, with no thousands or decimal separator, in both
        // regions.
        EXPECT_NE(text.find("<fltPV>100000</fltPV>"), std::string::npos);
        EXPECT_NE(text.find("<fltPmt>599.55</fltPmt>"), std::string::npos);
        EXPECT_NE(text.find("<FName>Zoë</FName>"), std::string::npos);
    }
}

TEST_F(AmortFilesTest, SaveFileCopiesTheValuesIntoTheLoanRecord) {
    CalculateStandardLoan();
    ASSERT_TRUE(Saver.SaveFile(File));
    const TLoanRec& loan = Saver.LoanRec();
    EXPECT_EQ(loan.fltPV, 100000);
    EXPECT_EQ(loan.iNumPmts, 360);
    // The float rate compares exactly against 6.0f because 6 is exactly representable.
    EXPECT_EQ(loan.sRate, 6.0f);
    EXPECT_EQ(loan.fltPmt, Saver.PeriodicPayment());
    EXPECT_EQ(loan.dOrgDate, k1January2026);
    EXPECT_EQ(loan.dFirstPmtDate, k1February2026);
    EXPECT_EQ(loan.PYR, fqMonthly);
    EXPECT_EQ(loan.CmpPYR, fqMonthly);
    EXPECT_EQ(loan.sPoints, 1.0f);
    EXPECT_EQ(loan.AmortMthd, amNormal);
    // DaysInYear takes its value from SetYearLength(2).
    EXPECT_EQ(loan.DaysInYear, 2);
    EXPECT_EQ(loan.PointsPaidMthd, ppWithOrigination);
    EXPECT_EQ(loan.LongInterestPmtMthd, Saver.OddDaysPaid());
    EXPECT_EQ(loan.ShortInterestPmtMthd, spReduceAll);
    // Carried settings {1, 2, 3, true, 1, 4, 3, 2, 1}.
    EXPECT_EQ(loan.AccelMthd, 1);
    EXPECT_EQ(loan.AdjustWeekendMthd, 2);
    EXPECT_EQ(loan.AdjustLastMthd, 3);
    EXPECT_TRUE(loan.USRule);
    EXPECT_EQ(loan.LastDayMonth, 1);
    EXPECT_EQ(loan.TwiceMonthlyMthd, 4);
    EXPECT_EQ(loan.OddDaysCalc, 3);
    EXPECT_EQ(loan.ShortPeriodCalc, 2);
    EXPECT_EQ(loan.PmtMthd, 1);
    // Carried figures {0, 0, 2500.25, 150.5, 12.34, 17, false, true, true}.
    EXPECT_EQ(loan.BalloonPmt, 2500.25);
    EXPECT_EQ(loan.fltOneTimeFees, 150.5L);
    EXPECT_EQ(loan.fltLongOddPeriodInt, 12.34L);
    EXPECT_EQ(loan.iOddDays, 17);
    EXPECT_FALSE(loan.ForcePmtCalc);
    EXPECT_TRUE(loan.RecalcPmtAfterZero);
    EXPECT_TRUE(loan.OptimizePmts);
    // One point of 100000.
    EXPECT_NEAR(static_cast<double>(loan.fltPointsInMoney), 1000, 0.001);
    EXPECT_EQ(loan.fltTotalPmts, Saver.TotalPayments());
    // One cash flow per schedule row: 360 payments plus origination.
    EXPECT_EQ(loan.CashFlowCount, 361);
    EXPECT_EQ(loan.Collateral, "Boat");
    EXPECT_EQ(loan.LoanNo, "L-2026-01");
}

TEST_F(AmortFilesTest, OlderFileWithRegionalTextsLoads) {
    // 1000 at 12 percent over two monthly payments, as the older program wrote it
    // under a German region (windows-1252, comma decimals, dd.MM.yyyy, floats
    // widened, running interest left empty). By hand: payment 1000 * 0.01 /
    // (1 - 1.01^-2) = 507.51; interest 10.00 then 502.49 * 0.01 = 5.02.
    const char* row =
        "<Flow><dTransDate>%s</dTransDate><Event>%d</Event><IsExtraPmt>False</IsExtraPmt>"
        "<fltAdvance>%s</fltAdvance><fltBalance>%s</fltBalance><fltDailyRate>0</fltDailyRate>"
        "<fltInterestAccrued>%s</fltInterestAccrued><fltPeriodicRate>0,01</fltPeriodicRate>"
        "<fltPmt>%s</fltPmt><fltPrincipalBalance>0</fltPrincipalBalance>"
        "<fltPrincipalPaid>%s</fltPrincipalPaid><fltRunningPmt>%s</fltRunningPmt>"
        "<fltRunningPrincipalPaid>%s</fltRunningPrincipalPaid>"
        "<fltRunningInterestAccrued></fltRunningInterestAccrued><iTransNo>%d</iTransNo>"
        "<sRate>12</sRate><strPmtNoYr>%s</strPmtNoYr></Flow>";
    // Fills the row template, which expects eleven values in the order of its %s and %d markers.
    const auto flow = [row](const char* date, int kind, const char* advance, const char* balance,
                            const char* interest, const char* payment, const char* principal,
                            const char* runningPayment, const char* runningPrincipal, int number,
                            const char* label) {
        // The template with its values fits in 1024 characters; snprintf would silently cut a
        // longer row.
        char text[1024];
        std::snprintf(text, sizeof text, row, date, kind, advance, balance, interest, payment,
                      principal, runningPayment, runningPrincipal, number, label);
        return std::string(text);
    };
    // By hand, row 1 has balance 1000 − 497.51 = 502.49, and row 2 pays principal 502.49 plus
    // interest 5.02, for a running total of 1015.02. "\xDF" is split from "er" because e is a hex
    // digit and would otherwise extend the escape.
    const std::string file =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
        "<SimpleAmort Calculator=\"Simple Amort\" MajorVersion=\"1\" MinorVersion=\"0\">"
        "<oedPVValue>1000</oedPVValue><oedNumPmtsValue>2</oedNumPmtsValue>"
        "<oedRateValue>12</oedRateValue><oedOrgDateValue>01.01.2026</oedOrgDateValue>"
        "<oedFirstPmtDateValue>01.02.2026</oedFirstPmtDateValue><cbxPYRXfer>5</cbxPYRXfer>"
        "<cbxCmpPYRXfer>6</cbxCmpPYRXfer><oedPointsValue>0</oedPointsValue><LoanNo>7</LoanNo>"
        "<fltPV>1000</fltPV><iNumPmts>2</iNumPmts><sRate>12</sRate><fltPmt>507,51</fltPmt>"
        "<dOrgDate>01.01.2026</dOrgDate><dFirstPmtDate>01.02.2026</dFirstPmtDate><PYR>6</PYR>"
        "<CmpPYR>6</CmpPYR><sPoints>0</sPoints><AmortMthd>5</AmortMthd>"
        "<DaysInYear>1</DaysInYear><PmtMthd>0</PmtMthd><AccelMthd>2</AccelMthd>"
        "<PointsPaidMthd>3</PointsPaidMthd><TwiceMonthlyMthd>0</TwiceMonthlyMthd>"
        "<AdjustWeekendMthd>1</AdjustWeekendMthd><AdjustLastMthd>0</AdjustLastMthd>"
        "<USRule>True</USRule><LastDayMonth>1</LastDayMonth>"
        "<LongInterestPmtMthd>2</LongInterestPmtMthd>"
        "<ShortInterestPmtMthd>0</ShortInterestPmtMthd><fltTotalPmts>1015,02</fltTotalPmts>"
        "<fltLongOddPeriodInt>0</fltLongOddPeriodInt><iOddDays>0</iOddDays>"
        "<iIntOnlyPeriods>0</iIntOnlyPeriods><iBalloonPeriod>0</iBalloonPeriod>"
        "<fltOneTimeFees>0</fltOneTimeFees><fltPointsInMoney>0</fltPointsInMoney>"
        "<iTotalDaysToFirstPmt>31</iTotalDaysToFirstPmt>"
        "<iUnitPeriodsToFirstPmt>1</iUnitPeriodsToFirstPmt>"
        "<fltFracPeriodsToFirstPmt>1</fltFracPeriodsToFirstPmt><iTotalDays>59</iTotalDays>"
        "<iPYR>12</iPYR><ForcePmtCalc>True</ForcePmtCalc>"
        "<RecalcPmtAfterZero>True</RecalcPmtAfterZero><OptimizePmts>False</OptimizePmts>"
        "<Collateral>Boot</Collateral><BlockNo/><LotNo/><PropertyAddress/><City/><State/>"
        "<Zip/><Country/><OtherCollateral/><BalloonPmt>0</BalloonPmt>"
        "<CashFlowCount>3</CashFlowCount><Schedule>" +
        flow("01.01.2026", 1, "1000", "1000", "0", "0", "0", "0", "0", 0, "Init/1") +
        flow("01.02.2026", 2, "0", "502,49", "10", "507,51", "497,51", "507,51", "497,51", 1,
             "1/01") +
        flow("01.03.2026", 2, "0", "0", "5,02", "507,51", "502,49", "1015,02", "1000", 2, "2/01") +
        "</Schedule><PreparedFor><FName>Zo\xEB</FName><LName>Stra\xDF"
        "er</LName></PreparedFor></SimpleAmort>\r\n";
    WriteBytes(File, file);
    // The comma region is needed to read "507,51" and the dotted dates as the older program wrote
    // them.
    Loader.SetFormats(CommaRegion(), "dd.MM.yyyy");
    ASSERT_TRUE(Loader.LoadFile(File));

    EXPECT_EQ(Loader.Transfer().Amount, 1000);
    EXPECT_EQ(Loader.Transfer().AnnualRate, 12.0f);
    EXPECT_EQ(Loader.Transfer().OriginationDate, k1January2026);
    EXPECT_EQ(Loader.Transfer().PaymentPeriod.Text, "Monthly");
    EXPECT_EQ(Loader.Transfer().Compounding.Text, "Monthly");
    // The payment is compared to the long double 507.51L, so reading must give exactly that value.
    EXPECT_EQ(Loader.PeriodicPayment(), 507.51L);
    // The file's numbers map as follows: AmortMthd 5 reads as amRule78, PointsPaidMthd 3 as
    // ppAmortized, LongInterestPmtMthd 2 as odWithFirst and ShortInterestPmtMthd 0 as
    // spNoReduction.
    EXPECT_EQ(Loader.AmortMethod(), amRule78);
    EXPECT_EQ(Loader.YearLength(), 1);
    EXPECT_EQ(Loader.PointsPaid(), ppAmortized);
    EXPECT_EQ(Loader.OddDaysPaid(), odWithFirst);
    EXPECT_EQ(Loader.ShortPeriodPaid(), spNoReduction);
    EXPECT_EQ(Loader.CarriedSettings().Acceleration, 2);
    EXPECT_EQ(Loader.CarriedSettings().WeekendAdjustment, 1);
    EXPECT_TRUE(Loader.CarriedSettings().ApplyUSRule);
    EXPECT_EQ(Loader.CarriedSettings().MonthEndAdjustment, 1);

    ASSERT_EQ(Loader.RowCount(), 3);
    // The dotted date 01.03.2026 is read under the day-first mask as 1 March.
    EXPECT_EQ(Loader.Row(2).Date, EncodeDate(2026, 3, 1));
    EXPECT_EQ(Loader.Row(1).Interest, 10.0L);
    EXPECT_EQ(Loader.Row(2).Balance, 0);
    EXPECT_EQ(Loader.LastPeriodNumber(), 2);
    EXPECT_EQ(Loader.TotalPayments(), 1015.02);
    EXPECT_EQ(Loader.TotalPrincipal(), 1000);
    // Running interest summed again from the rows: 10.00 + 5.02.
    EXPECT_DOUBLE_EQ(Loader.Row(1).CumulativeInterest, 10.0);
    EXPECT_DOUBLE_EQ(Loader.Row(2).CumulativeInterest, 15.02);
    EXPECT_DOUBLE_EQ(static_cast<double>(Loader.TotalInterest()), 15.02);
    EXPECT_EQ(LoadedAccount.FirstName, "Zoë");
    EXPECT_EQ(LoadedAccount.LastName, "Straßer");
    EXPECT_EQ(Loader.LoanRec().Collateral, "Boot");
}

// Any file that cannot be read whole leaves the buffer exactly as it was.
TEST_F(AmortFilesTest, FailedLoadsLeaveTheBufferAsItWas) {
    CalculateStandardLoan();
    // A freshly saved good file is the base that each broken case below is made from.
    ASSERT_TRUE(Saver.SaveFile(File));
    const std::string good = FileText();

    // The loader gets its own calculated schedule and different names before the failures. Any
    // load that got partway through would then show up as a difference.
    Enter(Loader, 50000, 120, 5);
    Loader.Calculate();
    LoadedAccount.FirstName = "Before";
    Loader.LoanRec().Collateral = "Car";
    const auto before = State(Loader);

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() * 2 / 3)},
        {"truncated at the end", good.substr(0, good.size() - 8)},
        {"wrong root", Replaced(Replaced(good, "<SimpleAmort ", "<Refinance "), "</SimpleAmort>",
                                "</Refinance>")},
        {"wrong version", Replaced(good, "MajorVersion=\"1\"", "MajorVersion=\"2\"")},
        {"binary header",
         std::string("\x0CSimple Amort\0\0\0\0\x01\x00", 19) + std::string(733, '\0')},
        {"not a number", Replaced(good, "<oedNumPmtsValue>360</oedNumPmtsValue>",
                                  "<oedNumPmtsValue>many</oedNumPmtsValue>")},
        {"not a number in the last row",
         Replaced(good, "<iTransNo>360</iTransNo>", "<iTransNo>3x0</iTransNo>")},
        {"payment period outside its list",
         Replaced(good, "<cbxPYRXfer>5</cbxPYRXfer>", "<cbxPYRXfer>11</cbxPYRXfer>")},
        {"unknown method", Replaced(good, "<AmortMthd>0</AmortMthd>", "<AmortMthd>9</AmortMthd>")},
        {"empty", ""},
    };
    // Every case overwrites the same file, and the loader's state is compared with the snapshot
    // taken before the first case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(File, c.bytes);
        EXPECT_FALSE(Loader.LoadFile(File));
        EXPECT_TRUE(State(Loader) == before);
    }
    // A path that does not exist and a path that is a folder must both fail without changing the
    // loader.
    EXPECT_FALSE(Loader.LoadFile(Folder.Path / "missing.bam"));
    EXPECT_FALSE(Loader.LoadFile(Folder.Path));
    EXPECT_TRUE(State(Loader) == before);
}

TEST_F(AmortFilesTest, EmptyScheduleLoadsWithoutRows) {
    Enter(Saver, 1000, 12, 5);
    // Without Calculate there are no rows to write.
    ASSERT_TRUE(Saver.SaveFile(File)); // never calculated: no rows
    // An empty schedule is written as a self-closing element.
    EXPECT_NE(FileText().find("<Schedule />"), std::string::npos);
    Enter(Loader, 50000, 120, 5);
    // The loader has rows before the load, so the checks below show that a load with an empty
    // schedule clears them.
    Loader.Calculate();
    ASSERT_TRUE(Loader.LoadFile(File));
    EXPECT_EQ(Loader.RowCount(), 0);
    EXPECT_EQ(Loader.LastPeriodNumber(), 0);
    EXPECT_EQ(Loader.TotalPayments(), 0);
    EXPECT_EQ(Loader.TotalInterest(), 0);
    EXPECT_EQ(Loader.Transfer().Amount, 1000);
    // After that load the loader holds no schedule object.
    EXPECT_EQ(Loader.Schedule(), nullptr);
}

TEST_F(AmortFilesTest, UnwritableTargetsFailAndKeepTheOldFile) {
    CalculateStandardLoan();
    ASSERT_TRUE(Saver.SaveFile(File));
    const std::string old = FileText();
    // The loan record is copied before the failing saves. SaveFile copies values into it, so the
    // record must still match this copy afterwards.
    const TLoanRec savedLoan = Saver.LoanRec();
    // New values and a fresh calculation make any save that got through visible in both the file
    // and the loan record.
    Enter(Saver, 200000, 240, 4);
    Saver.Calculate();

    // A save must not create the missing parent folder.
    EXPECT_FALSE(Saver.SaveFile(Folder.Path / "no such folder" / "loan.bam"));
    EXPECT_FALSE(std::filesystem::exists(Folder.Path / "no such folder"));
    EXPECT_FALSE(Saver.SaveFile(Folder.Path / "Data")); // a folder is in the way
    EXPECT_TRUE(std::filesystem::is_directory(Folder.Path / "Data"));

    // A full disk: the new file cannot grow past a few bytes.
    {
        rlimit original{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
        // The default action for SIGXFSZ ends the process. Ignoring it turns writing past the
        // limit into a plain write error that SaveFile can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = original;
        // 4096 bytes is far too small for a 361-row schedule, so the save runs out of room partway
        // through.
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool saved = Saver.SaveFile(File);
        // The limit and the handler are restored straight after the save, before any check, so
        // later writes and reads are not cut short.
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_FALSE(saved);
    }
    // The old file must still be whole after each failed save.
    EXPECT_EQ(FileText(), old);
    EXPECT_EQ(Saver.LoanRec(), savedLoan);

    // A folder the user may not write to (the super-user may write anywhere).
    if (geteuid() != 0) {
        // With read and execute but no write, the folder can be listed and read, but no file can
        // be created or renamed in it.
        std::filesystem::permissions(Folder.Path, std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_exec);
        EXPECT_FALSE(Saver.SaveFile(File));
        // Write permission is restored so the file can be read back and the folder cleaned up.
        std::filesystem::permissions(Folder.Path, std::filesystem::perms::owner_all);
        EXPECT_EQ(FileText(), old);
        EXPECT_EQ(Saver.LoanRec(), savedLoan);
    }
    // Nothing is left behind.
    std::vector<std::string> names;
    // Lists the folder to show that no failed save left a temporary or partial file behind.
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Data", "loan.bam"}));
}

} // namespace
} // namespace calvora
