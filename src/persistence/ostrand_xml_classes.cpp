#include "persistence/ostrand_xml_classes.h"

#include "calculators/calc_buffer_fields.h"
#include "finance/translation.h"
#include "persistence/number_text.h"
#include "persistence/ostrand_xml_elements.h"

#include <utility>

namespace calvora {

namespace {

constexpr const char* kRefinanceRoot = "Refinance";
constexpr const char* kRefinanceCalculator = "ref";
constexpr int kRefinanceMajorVersion = 2;
constexpr int kRefinanceMinorVersion = 0;
constexpr std::size_t kRefinanceNameWidth = 30;
constexpr const char* kSimpleAmortRoot = "SimpleAmort";
constexpr const char* kSchedule = "Schedule";
constexpr const char* kFlow = "Flow";
constexpr const char* kPreparedFor = "PreparedFor";
constexpr const char* kExtraPayments = "ExtraPayments";
constexpr const char* kExtra = "Extra";

// The tables below are run with a TXmlElementWriter (records const) to save and a
// TXmlElementReader to load; the order of the calls is the order in the file.

template <class Walker, class Rec>
void WalkRefinance(Walker& walk, Rec& rec) {
    walk.Value("AssetValue", rec.AssetName, kRefinanceNameWidth);
    walk.Value("DeductXfer", rec.Deductible.Index);
    walk.Value("PointsAreXfer", rec.PointsAre.Index);
    walk.Value("SoldAfterValue", rec.YearsUntilSale);
    walk.Value("ProTaxBracketValue", rec.TaxBracket);
    walk.Value("DiscountRateValue", rec.DiscountRate);
    walk.Value("InvestDifferenceXfer", rec.InvestDifference.Index);
    walk.Value("CurrentLenderValue", rec.CurrentLender, kRefinanceNameWidth);
    walk.Value("CurrentloanbalanceValue", rec.CurrentBalance);
    walk.Value("PmtsRemainingValue", rec.PeriodsRemaining);
    walk.Value("CurrentRateValue", rec.CurrentRate);
    walk.Value("CurrentPYRXfer", rec.CurrentPeriod.Index);
    walk.Value("PossibleLenderValue", rec.PossibleLender, kRefinanceNameWidth);
    walk.Value("NewPVValue", rec.NewLoanAmount);
    walk.Value("NumPmtsValue", rec.NewPayments);
    walk.Value("PossibleRateValue", rec.NewRate);
    walk.Value("PossiblePYRXfer", rec.PossiblePeriod.Index);
    walk.Value("PointsValue", rec.Points);
    walk.Value("MiscValue", rec.ClosingCosts);
    walk.Value("PenaltyValue", rec.PrepaymentPenalty);
}

// A read index selects its row, so that the shown text always names it.
void SelectReadRow(ChoiceField& choice, const char* element) {
    if (!SelectChoice(choice, choice.Index)) {
        throw EConvertError(
            FillPlaceholders(TranslateText("ConvertErrors", "%1: row %2 is not in the list"),
                             {element, std::to_string(choice.Index)}));
    }
}

void SelectRefinanceRows(TAdvRefinTransferClass& rec) {
    SelectReadRow(rec.Deductible, "DeductXfer");
    SelectReadRow(rec.PointsAre, "PointsAreXfer");
    SelectReadRow(rec.InvestDifference, "InvestDifferenceXfer");
    SelectReadRow(rec.CurrentPeriod, "CurrentPYRXfer");
    SelectReadRow(rec.PossiblePeriod, "PossiblePYRXfer");
}

template <class Walker, class Values>
void WalkAmortValues(Walker& walk, Values& values) {
    walk.Value("oedPVValue", values.Amount);
    walk.Value("oedNumPmtsValue", values.Periods);
    walk.Value("oedRateValue", values.AnnualRate);
    walk.Date("oedOrgDateValue", values.OriginationDate);
    walk.Date("oedFirstPmtDateValue", values.FirstPaymentDate);
    walk.Value("cbxPYRXfer", values.PaymentPeriod.Index);
    walk.Value("cbxCmpPYRXfer", values.Compounding.Index);
    walk.Value("oedPointsValue", values.Points);
}

template <class Walker, class Loan>
void WalkLoanRec(Walker& walk, Loan& loan) {
    walk.Value("LoanNo", loan.LoanNo);
    walk.Value("fltPV", loan.fltPV);
    walk.Value("iNumPmts", loan.iNumPmts);
    walk.Value("sRate", loan.sRate);
    walk.Value("fltPmt", loan.fltPmt);
    walk.Date("dOrgDate", loan.dOrgDate);
    walk.Date("dFirstPmtDate", loan.dFirstPmtDate);
    walk.Value("PYR", loan.PYR);
    walk.Value("CmpPYR", loan.CmpPYR);
    walk.Value("sPoints", loan.sPoints);
    walk.Value("AmortMthd", loan.AmortMthd);
    walk.Value("DaysInYear", loan.DaysInYear);
    walk.Value("PmtMthd", loan.PmtMthd);
    walk.Value("AccelMthd", loan.AccelMthd);
    walk.Value("PointsPaidMthd", loan.PointsPaidMthd);
    walk.Value("TwiceMonthlyMthd", loan.TwiceMonthlyMthd);
    walk.Value("AdjustWeekendMthd", loan.AdjustWeekendMthd);
    walk.Value("AdjustLastMthd", loan.AdjustLastMthd);
    walk.Value("USRule", loan.USRule);
    walk.Value("LastDayMonth", loan.LastDayMonth);
    walk.Value("LongInterestPmtMthd", loan.LongInterestPmtMthd);
    walk.Value("ShortInterestPmtMthd", loan.ShortInterestPmtMthd);
    walk.Value("fltTotalPmts", loan.fltTotalPmts);
    walk.Value("fltLongOddPeriodInt", loan.fltLongOddPeriodInt);
    walk.Value("iOddDays", loan.iOddDays);
    walk.Value("iIntOnlyPeriods", loan.iIntOnlyPeriods);
    walk.Value("iBalloonPeriod", loan.iBalloonPeriod);
    walk.Value("fltOneTimeFees", loan.fltOneTimeFees);
    walk.Value("fltPointsInMoney", loan.fltPointsInMoney);
    walk.Value("iTotalDaysToFirstPmt", loan.iTotalDaysToFirstPmt);
    walk.Value("iUnitPeriodsToFirstPmt", loan.iUnitPeriodsToFirstPmt);
    walk.Value("fltFracPeriodsToFirstPmt", loan.fltFracPeriodsToFirstPmt);
    walk.Value("iTotalDays", loan.iTotalDays);
    walk.Value("iPYR", loan.iPYR);
    walk.Value("ForcePmtCalc", loan.ForcePmtCalc);
    walk.Value("RecalcPmtAfterZero", loan.RecalcPmtAfterZero);
    walk.Value("OptimizePmts", loan.OptimizePmts);
    walk.Value("Collateral", loan.Collateral, TLoanRec::CollateralWidth);
    walk.Value("BlockNo", loan.BlockNo, TLoanRec::BlockNoWidth);
    walk.Value("LotNo", loan.LotNo, TLoanRec::LotNoWidth);
    walk.Value("PropertyAddress", loan.PropertyAddress, TLoanRec::AddressWidth);
    walk.Value("City", loan.City, TLoanRec::AddressWidth);
    walk.Value("State", loan.State, TLoanRec::StateWidth);
    walk.Value("Zip", loan.Zip, TLoanRec::ZipWidth);
    walk.Value("Country", loan.Country);
    walk.Value("OtherCollateral", loan.OtherCollateral, TLoanRec::OtherCollateralWidth);
    walk.Value("BalloonPmt", loan.BalloonPmt);
    walk.Value("CashFlowCount", loan.CashFlowCount);
}

template <class Walker, class Row>
void WalkRow(Walker& walk, Row& row) {
    walk.Date("dTransDate", row.Date);
    walk.Value("Event", row.Kind);
    walk.Value("IsExtraPmt", row.ExtraPayment);
    walk.Value("fltAdvance", row.LoanAdvance);
    walk.Value("fltBalance", row.Balance);
    walk.Value("fltDailyRate", row.DailyRate);
    walk.Value("fltInterestAccrued", row.Interest);
    walk.Value("fltPeriodicRate", row.PeriodicRate);
    walk.Value("fltPmt", row.Payment);
    walk.Value("fltPrincipalBalance", row.PrincipalBalance);
    walk.Value("fltPrincipalPaid", row.Principal);
    walk.Value("fltRunningPmt", row.CumulativePayments);
    walk.Value("fltRunningPrincipalPaid", row.CumulativePrincipal);
    walk.ValueOrZero("fltRunningInterestAccrued", row.CumulativeInterest);
    walk.Value("iTransNo", row.PeriodNumber);
    walk.Value("sRate", row.AnnualRate);
    walk.Value("strPmtNoYr", row.Label);
}

template <class Walker, class Account>
void WalkAccount(Walker& walk, Account& account) {
    walk.Value("ID", account.Id, TAccountInfo::IdWidth);
    walk.Value("FName", account.FirstName, TAccountInfo::NameWidth);
    walk.Value("Initial", account.Initial, TAccountInfo::InitialWidth);
    walk.Value("LName", account.LastName, TAccountInfo::NameWidth);
    walk.Value("Business", account.Business, TAccountInfo::LineWidth);
    walk.Value("Adrs1", account.Address1, TAccountInfo::LineWidth);
    walk.Value("Adrs2", account.Address2, TAccountInfo::LineWidth);
    walk.Value("City", account.City, TAccountInfo::LineWidth);
    walk.Value("Zip", account.Zip, TAccountInfo::ZipWidth);
    walk.Value("Country", account.Country, TAccountInfo::LineWidth);
    walk.Value("Phone1", account.Phone1, TAccountInfo::PhoneWidth);
    walk.Value("Phone2", account.Phone2, TAccountInfo::PhoneWidth);
    walk.Value("Extn", account.Extension, TAccountInfo::ExtensionWidth);
    walk.Value("State", account.State, TAccountInfo::StateWidth);
}

template <class Walker, class Extra>
void WalkExtraPayment(Walker& walk, Extra& extra) {
    walk.Date("dDate", extra.Date);
    walk.Value("fltAmount", extra.Amount);
    walk.Value("Recurring", extra.Recurring);
    walk.Value("Frequency", extra.Frequency);
    walk.Value("iCount", extra.Count);
}

// Only files of this tool and version are read, whatever header a caller writes.
TXmlDocumentKind SimpleAmortKind() {
    const TAmortStreamHeader header;
    return {kSimpleAmortRoot, header.Calculator, header.MajorVersion, header.MinorVersion};
}

std::string UpperExtension(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const auto dot = name.rfind('.');
    std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    for (char& c : extension) {
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return extension;
}

} // namespace

TOstrandFileReadWrite::TOstrandFileReadWrite(TRegionalSettings regional, std::string dateMask,
                                             TClock today)
    : m_regional(std::move(regional))
    , m_dateMask(std::move(dateMask))
    , m_today(std::move(today)) {}

bool TOstrandFileReadWrite::WriteRefinance(const std::filesystem::path& path,
                                           const TAdvRefinTransferClass& rec) {
    const TXmlDocumentKind kind{kRefinanceRoot, kRefinanceCalculator, kRefinanceMajorVersion,
                                kRefinanceMinorVersion};
    m_problem =
        SaveXmlDocument(path, kind, [&](TXmlElementWriter& walk) { WalkRefinance(walk, rec); });
    return m_problem.empty();
}

bool TOstrandFileReadWrite::ReadRefinance(const std::filesystem::path& path,
                                          TAdvRefinTransferClass& rec) {
    // Read into a copy, so that a failure part way changes nothing.
    TAdvRefinTransferClass read = rec;
    const TXmlDocumentKind kind{kRefinanceRoot, kRefinanceCalculator, kRefinanceMajorVersion,
                                kRefinanceMinorVersion};
    // The document holds no dates, so no today is needed to place a year.
    const TXmlReadFormats formats{m_regional.DecimalSeparator, m_regional.ShortDateFormat,
                                  m_dateMask, 0};
    m_problem = LoadXmlDocument(path, kind, formats, [&](TXmlElementReader& walk) {
        WalkRefinance(walk, read);
        SelectRefinanceRows(read);
    });
    if (!m_problem.empty()) {
        m_problem = "\"" + path.string() + "\": " + m_problem;
        return false;
    }
    read.NarrativeLines.clear();
    rec = std::move(read);
    return true;
}

bool TOstrandFileReadWrite::WriteSimpleAmort(const std::filesystem::path& path,
                                             const TAmortStreamHeader& header,
                                             const TcalcAmortSimpleTransferRec& values,
                                             const TTransactionsList& rows, const TLoanRec& loan,
                                             const TAccountInfo& account,
                                             const std::vector<TAmortExtraPayment>* extras) {
    const TXmlDocumentKind kind{kSimpleAmortRoot, CutToWidth(header.Calculator, 16),
                                header.MajorVersion, header.MinorVersion};
    m_problem = SaveXmlDocument(path, kind, [&](TXmlElementWriter& walk) {
        WalkAmortValues(walk, values);
        WalkLoanRec(walk, loan);
        TXmlElementWriter schedule = walk.Child(kSchedule);
        for (const TTransactionClass& row : rows) {
            TXmlElementWriter flow = schedule.Child(kFlow);
            WalkRow(flow, row);
        }
        TXmlElementWriter preparedFor = walk.Child(kPreparedFor);
        WalkAccount(preparedFor, account);
        if (extras != nullptr && !extras->empty()) {
            TXmlElementWriter list = walk.Child(kExtraPayments);
            for (const TAmortExtraPayment& extra : *extras) {
                TXmlElementWriter item = list.Child(kExtra);
                WalkExtraPayment(item, extra);
            }
        }
    });
    return m_problem.empty();
}

bool TOstrandFileReadWrite::ReadSimpleAmort(const std::filesystem::path& path,
                                            TTransactionsList& rows, TAccountInfo& account,
                                            TLoanRec& loan, TcalcAmortSimpleTransferRec& values,
                                            std::vector<TAmortExtraPayment>* extras) {
    // Everything is read into copies, so that a failure part way changes nothing.
    TTransactionsList readRows;
    TAccountInfo readAccount = account;
    TLoanRec readLoan = loan;
    TcalcAmortSimpleTransferRec readValues = values;
    std::vector<TAmortExtraPayment> readExtras;
    const TXmlReadFormats formats{m_regional.DecimalSeparator, m_regional.ShortDateFormat,
                                  m_dateMask, m_today()};
    m_problem = LoadXmlDocument(path, SimpleAmortKind(), formats, [&](TXmlElementReader& walk) {
        WalkAmortValues(walk, readValues);
        WalkLoanRec(walk, readLoan);
        walk.Child(kSchedule).ForEachChild(
            kFlow, [&](TXmlElementReader& flow) { WalkRow(flow, readRows.Add()); });
        // The file's borrower replaces the whole record; a file without one
        // leaves it as it is.
        if (walk.Has(kPreparedFor)) {
            TAccountInfo fileAccount;
            TXmlElementReader preparedFor = walk.Child(kPreparedFor);
            WalkAccount(preparedFor, fileAccount);
            readAccount = std::move(fileAccount);
        }
        if (walk.Has(kExtraPayments)) {
            walk.Child(kExtraPayments).ForEachChild(kExtra, [&](TXmlElementReader& item) {
                WalkExtraPayment(item, readExtras.emplace_back());
            });
        }
    });
    if (!m_problem.empty()) {
        m_problem = "\"" + path.string() + "\": " + m_problem;
        return false;
    }
    rows = std::move(readRows);
    account = std::move(readAccount);
    loan = std::move(readLoan);
    values = std::move(readValues);
    if (extras != nullptr) {
        *extras = std::move(readExtras);
    }
    return true;
}

int TOstrandFileReadWrite::FileKind(const std::filesystem::path& path) {
    const std::string extension = UpperExtension(path);
    if (extension == "REF") {
        return kRefinanceKind;
    }
    if (extension == "BAM") {
        return kSimpleAmortKind;
    }
    return kNoKind;
}

} // namespace calvora
