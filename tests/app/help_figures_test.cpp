// The worked examples of the help pages show the figures the program computes for them:
// each figure is computed here with the calculator's buffer (or the refinance analysis) from
// the inputs the page names, checked against an independent computation where there is one,
// and looked for in the page as the page writes it.
#include "app_test_support.h"
#include "calculators/buf_accelerated_pmt.h"
#include "calculators/buf_automobile_loan.h"
#include "calculators/buf_balloon_pmt.h"
#include "calculators/buf_interest.h"
#include "calculators/buf_loan.h"
#include "calculators/buf_mortgage_loan.h"
#include "calculators/buf_remaining_balance.h"
#include "refinance/advisor_equations.h"

#include <cmath>
#include <functional>
#include <limits>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

namespace {

using calvora::Extended;

// Payment period and compounding rows: 5 Monthly; compounding 1 Daily, 12 Exact/Simple;
// days in year row 2: 365.
constexpr int kMonthly = 5;
constexpr int kDaily = 1;
constexpr int kExactSimple = 12;
constexpr int kYear365 = 2;

template <class Buf, class Edit>
typename Buf::TransferRec Solved(calvora::TAppInfoXML& store, Edit edit) {
    Buf buffer(store);
    typename Buf::TransferRec rec = buffer.Transfer();
    edit(rec);
    buffer.SetTransfer(rec);
    buffer.Calculate();
    return buffer.Transfer();
}

// A balance of 150,000 at 7.5 % with 300 months left against a new 30-year loan at 6 % with
// one point and 2,500 of closing costs, sold after 10 years, a 28 % tax bracket.
calvora::TRefinanceResults RefinanceResults() {
    calvora::TRefinanceInputs in;
    in.InterestDeductible = calvora::idDeductible;
    in.PointsAre = calvora::ppWithFirst;
    in.YearsUntilSale = 10;
    in.TaxBracket = 28;
    in.NewLoanAmount = 150000;
    in.NewPayments = 360;
    in.NewRate = 6;
    in.Points = 1;
    in.ClosingCosts = 2500;
    in.CurrentBalance = 150000;
    in.PeriodsRemaining = 300;
    in.CurrentRate = 7.5f;
    calvora::TadvRefinance advisor(calvora::TRegionalSettings::UnitedStates());
    advisor.SetInputs(in);
    return advisor.Results();
}

// The inputs of each page's worked example, as its calculator's record takes them.
void LoanExample(calvora::TbufLoan::TransferRec& r) {
    r.Amount = 10000;
    r.Periods = 60;
    r.AnnualRate = 8;
}

// 10000 at 5 % from 1 March 2026, for 90 days simple or a year compounded daily.
template <int Days, int Compounding>
void InterestExample(calvora::TbufInterest::TransferRec& r) {
    r.Amount = 10000;
    r.AnnualRate = 5;
    r.StartDate = 46082; // 1 March 2026
    r.EndDate = r.StartDate + Days;
    r.Days = Days;
    SelectChoice(r.Compounding, Compounding);
    SelectChoice(r.YearLength, kYear365);
}

void AcceleratedExample(calvora::TbufAcceleratedPmt::TransferRec& r) {
    r.Amount = 100000;
    r.Periods = 360;
    r.AnnualRate = 6;
    r.ExtraStart = 1;
    r.ExtraAmount = 100;
}

void BalloonExample(calvora::TbufBalloonPmt::TransferRec& r) {
    r.Amount = 50000;
    r.AnnualRate = 6;
    r.Payment = 400;
    r.BalloonPeriod = 60;
}

void RemainingBalanceExample(calvora::TbufRemainingBalance::TransferRec& r) {
    r.Amount = 100000;
    r.Periods = 360;
    r.AnnualRate = 6;
    r.BalanceAfter = 60;
}

void AutomobileExample(calvora::TbufAutomobileLoan::TransferRec& r) {
    r.Price = 25000;
    r.DownPayment = 5000;
    r.Periods = 60;
    r.AnnualRate = 6.9f;
}

void MortgageExample(calvora::TbufMortgageLoan::TransferRec& r) {
    r.Price = 300000;
    r.DownPercent = 20;
    r.Periods = 360;
    r.AnnualRate = 6.5f;
}

using Computation = std::function<Extended(calvora::TAppInfoXML&)>;

// One figure of a calculator's result for a page's example inputs.
template <class Buf, class Field>
Computation FigureOf(void (*inputs)(typename Buf::TransferRec&), Field Buf::TransferRec::*field) {
    return [inputs, field](calvora::TAppInfoXML& store) {
        return static_cast<Extended>(Solved<Buf>(store, inputs).*field);
    };
}

template <class Field>
Computation RefinanceFigure(Field calvora::TRefinanceResults::*field) {
    return
        [field](calvora::TAppInfoXML&) { return static_cast<Extended>(RefinanceResults().*field); };
}

struct Figure {
    const char* name;
    const char* page;
    // The program's figure for the page's inputs.
    Computation compute;
    // Computed independently (python3, decimal, each period's interest rounded to cents);
    // NaN where the page's figure has no independent check.
    double independent;
    int decimals; // 2 for money, 0 for a count
};

const double kNone = std::numeric_limits<double>::quiet_NaN();

const std::vector<Figure>& Figures() {
    using namespace calvora;
    using Loan = TbufLoan::TransferRec;
    using Interest = TbufInterest::TransferRec;
    using Accelerated = TbufAcceleratedPmt::TransferRec;
    using Balloon = TbufBalloonPmt::TransferRec;
    static const std::vector<Figure> figures = {
        // 10000 (0.08/12) / (1 - (1 + 0.08/12)^-60) = 202.76.
        {"loan payment", "loan.html", FigureOf<TbufLoan>(LoanExample, &Loan::Payment), 202.76, 2},
        {"loan interest", "loan.html", FigureOf<TbufLoan>(LoanExample, &Loan::TotalInterest),
         2165.92, 2},
        // 10000 x 0.05 x 90 / 365 = 123.29; 10000 ((1 + 0.05/365)^365 - 1) = 512.67.
        {"simple interest", "interest.html",
         FigureOf<TbufInterest>(InterestExample<90, kExactSimple>, &Interest::TermInterest), 123.29,
         2},
        {"simple future value", "interest.html",
         FigureOf<TbufInterest>(InterestExample<90, kExactSimple>, &Interest::EndValue), 10123.29,
         2},
        {"daily compounding", "interest.html",
         FigureOf<TbufInterest>(InterestExample<365, kDaily>, &Interest::TermInterest), 512.67, 2},
        // 599.55 a month plus 100 from payment 1: 252 payments, interest 75,938.04 against
        // 115,838.45.
        {"accelerated term", "accel.html",
         FigureOf<TbufAcceleratedPmt>(AcceleratedExample, &Accelerated::NewPeriods), 252, 0},
        {"accelerated saving", "accel.html",
         FigureOf<TbufAcceleratedPmt>(AcceleratedExample, &Accelerated::InterestSaved), 39900.41,
         2},
        // 59 payments of 400 on 50,000 at 0.5 % a month, then the balance with its month's
        // interest: 39,934.52; interest over the five years 13,534.52.
        {"balloon", "balloon.html", FigureOf<TbufBalloonPmt>(BalloonExample, &Balloon::Balloon),
         39934.52, 2},
        {"balloon interest", "balloon.html",
         FigureOf<TbufBalloonPmt>(BalloonExample, &Balloon::TotalInterest), 13534.52, 2},
        // 100000 at 0.5 % a month over 360: 599.55; balance after 60 payments 93,054.37.
        {"remaining balance", "rembal.html",
         FigureOf<TbufRemainingBalance>(RemainingBalanceExample,
                                        &TbufRemainingBalance::TransferRec::Balance),
         93054.37, 2},
        // 20000 (0.069/12) / (1 - (1 + 0.069/12)^-60) = 395.08.
        {"automobile payment", "auto.html",
         FigureOf<TbufAutomobileLoan>(AutomobileExample, &TbufAutomobileLoan::TransferRec::Payment),
         395.08, 2},
        // 240000 (0.065/12) / (1 - (1 + 0.065/12)^-360) = 1516.96.
        {"mortgage payment", "mortgage.html",
         FigureOf<TbufMortgageLoan>(MortgageExample, &TbufMortgageLoan::TransferRec::Payment),
         1516.96, 2},
        // 150000 at 7.5 % over 300 months: 1,108.49; at 6 % over 360: 899.33; one point
        // after a 28 % tax: 1500 x 0.72 = 1,080.00.
        {"refinance current payment", "refinance.html",
         RefinanceFigure(&TRefinanceResults::CurrentPayment), 1108.49, 2},
        {"refinance possible payment", "refinance.html",
         RefinanceFigure(&TRefinanceResults::PossiblePayment), 899.33, 2},
        {"refinance points", "refinance.html", RefinanceFigure(&TRefinanceResults::PointsCost),
         1080.00, 2},
        {"refinance bottom line", "refinance.html", RefinanceFigure(&TRefinanceResults::BottomLine),
         kNone, 2},
    };
    return figures;
}

} // namespace

class HelpFiguresTest : public QObject {
    Q_OBJECT

    static QString PageText(const QString& page) {
        QFile file(QStringLiteral(":/help/") + page);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(file.readAll());
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return text.simplified();
    }

private slots:
    void examplesShowTheProgramsFigures_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Figures().size(); ++i)
            QTest::newRow(Figures()[i].name) << static_cast<int>(i);
    }

    void examplesShowTheProgramsFigures() {
        QFETCH(int, index);
        const Figure& figure = Figures()[static_cast<std::size_t>(index)];
        TempSettings settings;
        const double computed = static_cast<double>(figure.compute(settings.store()));
        const double unit = figure.decimals == 2 ? 0.01 : 1;
        if (!std::isnan(figure.independent))
            QVERIFY2(std::fabs(computed - figure.independent) < unit / 2,
                     qPrintable(QString::number(computed, 'f', 4)));
        // As the pages write figures: grouped in threes, a point before the cents.
        const QString shown = QLocale(QLocale::English, QLocale::UnitedStates)
                                  .toString(computed, 'f', figure.decimals);
        const QString text = PageText(QString::fromLatin1(figure.page));
        QVERIFY2(!text.isEmpty(), figure.page);
        QVERIFY2(text.contains(shown),
                 qPrintable(QStringLiteral("%1 does not show %2").arg(figure.page, shown)));
    }
};

QTEST_MAIN(HelpFiguresTest)
#include "help_figures_test.moc"
