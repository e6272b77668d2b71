#include "finance/financial_lists.h"

#include "finance/financial_types.h"
#include "finance/translation.h"

namespace calvora {

namespace {

using List = std::vector<std::string>;

List Slice(const List& list, std::size_t first, std::size_t count) {
    return List(list.begin() + static_cast<std::ptrdiff_t>(first),
                list.begin() + static_cast<std::ptrdiff_t>(first + count));
}

bool InList(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

} // namespace

const List& CompoundingFrequencyList() {
    static const List list{CV_TR_NOOP("FinancialLists", "Continuous"),
                           CV_TR_NOOP("FinancialLists", "Daily"),
                           CV_TR_NOOP("FinancialLists", "Weekly"),
                           CV_TR_NOOP("FinancialLists", "BiWeekly"),
                           CV_TR_NOOP("FinancialLists", "Twice Monthly"),
                           CV_TR_NOOP("FinancialLists", "Every 4 Weeks"),
                           CV_TR_NOOP("FinancialLists", "Monthly"),
                           CV_TR_NOOP("FinancialLists", "BiMonthly"),
                           CV_TR_NOOP("FinancialLists", "Quarterly"),
                           CV_TR_NOOP("FinancialLists", "4 Month"),
                           CV_TR_NOOP("FinancialLists", "Semiannually"),
                           CV_TR_NOOP("FinancialLists", "Annually"),
                           CV_TR_NOOP("FinancialLists", "Exact/Simple")};
    return list;
}

const List& PaymentFrequencyList() {
    // The periodic rows of the compounding list: codes 1..11.
    static const List list = Slice(CompoundingFrequencyList(), fqDaily, fqAnnually);
    return list;
}

const List& CompoundingFrequencyList2() {
    static const List list = [] {
        List rows = CompoundingFrequencyList();
        rows[fqFourMonth] = CV_TR_NOOP("FinancialLists", "4-Month");
        return rows;
    }();
    return list;
}

const List& ShortFrequencyList() {
    static const List list =
        Slice(CompoundingFrequencyList2(), fqMonthly, fqAnnually - fqMonthly + 1);
    return list;
}

const List& AmortizationMethodList() {
    static const List list{CV_TR_NOOP("FinancialLists", "Normal"),
                           CV_TR_NOOP("FinancialLists", "Canadian"),
                           CV_TR_NOOP("FinancialLists", "Fixed Principal"),
                           CV_TR_NOOP("FinancialLists", "Interest Only"),
                           CV_TR_NOOP("FinancialLists", "No Interest"),
                           CV_TR_NOOP("FinancialLists", "Rule of 78's")};
    return list;
}

const List& YearLengthList() {
    static const List list{"360", "364", "365"};
    return list;
}

const List& OddDaysPaidList() {
    static const List list{
        CV_TR_NOOP("FinancialLists", "None"), CV_TR_NOOP("FinancialLists", "With Origination"),
        CV_TR_NOOP("FinancialLists", "With First"), CV_TR_NOOP("FinancialLists", "Amortized")};
    return list;
}

const List& OddDaysPaidListNoNone() {
    static const List list = Slice(OddDaysPaidList(), odWithOrigination, 3);
    return list;
}

const List& PointsPaidList() {
    // Same three texts as the odd-days list without CV_TR_NOOP("FinancialLists", "None").
    return OddDaysPaidListNoNone();
}

const List& OddDaysCalcList() {
    static const List list{CV_TR_NOOP("FinancialLists", "No Odd Interest"),
                           CV_TR_NOOP("FinancialLists", "Prorated"),
                           CV_TR_NOOP("FinancialLists", "Simple 360"),
                           CV_TR_NOOP("FinancialLists", "Simple 365"),
                           CV_TR_NOOP("FinancialLists", "Compound 360"),
                           CV_TR_NOOP("FinancialLists", "Compound 365")};
    return list;
}

const List& ShortPeriodPaidList() {
    static const List list{CV_TR_NOOP("FinancialLists", "No Reduction"),
                           CV_TR_NOOP("FinancialLists", "Reduce First"),
                           CV_TR_NOOP("FinancialLists", "Reduce All")};
    return list;
}

const List& ShortPeriodCalcList() {
    static const List list{CV_TR_NOOP("FinancialLists", "Prorated"),
                           CV_TR_NOOP("FinancialLists", "Simple 360"),
                           CV_TR_NOOP("FinancialLists", "Simple 365")};
    return list;
}

const List& AccelerationMethodList() {
    static const List list{CV_TR_NOOP("FinancialLists", "No Acceleration"),
                           CV_TR_NOOP("FinancialLists", "Half Monthly"),
                           CV_TR_NOOP("FinancialLists", "Prepaid Principal")};
    return list;
}

const List& TwiceMonthlyDaysList() {
    static const List list{CV_TR_NOOP("FinancialLists", "1st & 15th"),
                           CV_TR_NOOP("FinancialLists", "1st & 16th"),
                           CV_TR_NOOP("FinancialLists", "15th & Last Day"),
                           CV_TR_NOOP("FinancialLists", "1st & 3rd Mon."),
                           CV_TR_NOOP("FinancialLists", "1st & 3rd Tues."),
                           CV_TR_NOOP("FinancialLists", "1st & 3rd Wed."),
                           CV_TR_NOOP("FinancialLists", "1st & 3rd Thurs."),
                           CV_TR_NOOP("FinancialLists", "1st & 3rd Fri."),
                           CV_TR_NOOP("FinancialLists", "2nd & 4th Mon."),
                           CV_TR_NOOP("FinancialLists", "2nd & 4th Tues."),
                           CV_TR_NOOP("FinancialLists", "2nd & 4th Wed."),
                           CV_TR_NOOP("FinancialLists", "2nd & 4th Thurs."),
                           CV_TR_NOOP("FinancialLists", "2nd & 4th Fri."),
                           CV_TR_NOOP("FinancialLists", "Half Month")};
    return list;
}

const List& WeekendAdjustmentList() {
    static const List list{
        CV_TR_NOOP("FinancialLists", "No Adjustment"), CV_TR_NOOP("FinancialLists", "Closest Day"),
        CV_TR_NOOP("FinancialLists", "Force Friday"), CV_TR_NOOP("FinancialLists", "Force Monday")};
    return list;
}

const List& StartingDateList() {
    static const List list{CV_TR_NOOP("FinancialLists", "Today"),
                           CV_TR_NOOP("FinancialLists", "Last entered date"),
                           CV_TR_NOOP("FinancialLists", "First this month"),
                           CV_TR_NOOP("FinancialLists", "First next month")};
    return list;
}

const List& PaymentTimingList() {
    static const List list{CV_TR_NOOP("FinancialLists", "Arrears"),
                           CV_TR_NOOP("FinancialLists", "Advance")};
    return list;
}

const List& FalseTrueList() {
    static const List list{CV_TR_NOOP("FinancialLists", "False"),
                           CV_TR_NOOP("FinancialLists", "True")};
    return list;
}

const List& NoYesList() {
    static const List list{CV_TR_NOOP("FinancialLists", "No"), CV_TR_NOOP("FinancialLists", "Yes")};
    return list;
}

const List& FirstAmortizeLastList() {
    static const List list{CV_TR_NOOP("FinancialLists", "First"),
                           CV_TR_NOOP("FinancialLists", "Amortize"),
                           CV_TR_NOOP("FinancialLists", "Last")};
    return list;
}

const List& PaymentAdjustmentList() {
    static const List list{CV_TR_NOOP("FinancialLists", "No Adjustment"),
                           CV_TR_NOOP("FinancialLists", "Increase Payment"),
                           CV_TR_NOOP("FinancialLists", "Reduce Interest")};
    return list;
}

const List& LastDayOfMonthAdjustmentList() {
    static const List list{CV_TR_NOOP("FinancialLists", "Ignore"),
                           CV_TR_NOOP("FinancialLists", "Adjust")};
    return list;
}

const List& PaymentTypeList() {
    static const List list{CV_TR_NOOP("FinancialLists", "Normal"),
                           CV_TR_NOOP("FinancialLists", "Fixed"),
                           CV_TR_NOOP("FinancialLists", "Interest Only")};
    return list;
}

const List& RoundingMethodList() {
    static const List list{
        CV_TR_NOOP("FinancialLists", "Last Payment"), CV_TR_NOOP("FinancialLists", "First Loan"),
        CV_TR_NOOP("FinancialLists", "Balloon"),      CV_TR_NOOP("FinancialLists", "Specific Line"),
        CV_TR_NOOP("FinancialLists", "Open Balance"), CV_TR_NOOP("FinancialLists", "Ignore")};
    return list;
}

const List& RateTypeList() {
    static const List list{
        CV_TR_NOOP("FinancialLists", "APR"), CV_TR_NOOP("FinancialLists", "Effective"),
        CV_TR_NOOP("FinancialLists", "Monthly"), CV_TR_NOOP("FinancialLists", "Daily")};
    return list;
}

const List& InterestDeductibleList() {
    static const List list{CV_TR_NOOP("FinancialLists", "Deductible"),
                           CV_TR_NOOP("FinancialLists", "Not Deductible")};
    return list;
}

const List& DepreciationMethodList() {
    static const List list{CV_TR_NOOP("FinancialLists", "150% DB"),
                           CV_TR_NOOP("FinancialLists", "200% DB"),
                           CV_TR_NOOP("FinancialLists", "Straight Line")};
    return list;
}

const List& DepreciationConventionList() {
    static const List list{CV_TR_NOOP("FinancialLists", "Half Year"),
                           CV_TR_NOOP("FinancialLists", "Mid Quarter"),
                           CV_TR_NOOP("FinancialLists", "Mid Month")};
    return list;
}

const List& DepreciationTreatmentList() {
    static const List list{CV_TR_NOOP("FinancialLists", "All Advantages"),
                           CV_TR_NOOP("FinancialLists", "Not Considered"),
                           CV_TR_NOOP("FinancialLists", "No Depreciation")};
    return list;
}

const List& DayCountBasisList() {
    static const List list{CV_TR_NOOP("FinancialLists", "30/360 NASD"),
                           CV_TR_NOOP("FinancialLists", "Act/360"),
                           CV_TR_NOOP("FinancialLists", "Act/365"),
                           CV_TR_NOOP("FinancialLists", "Act/Act"),
                           CV_TR_NOOP("FinancialLists", "30/360 European"),
                           CV_TR_NOOP("FinancialLists", "Old European")};
    return list;
}

int PaymentFrequencyIndex(int frequency) {
    return IsPeriodicFrequency(frequency) ? frequency - 1 : fqMonthly - 1;
}

int PaymentFrequencyFromIndex(int index) {
    return InList(PaymentFrequencyList(), index) ? index + 1 : fqMonthly;
}

int CompoundingFrequencyIndex(int frequency) {
    return InList(CompoundingFrequencyList(), frequency) ? frequency : fqMonthly;
}

int CompoundingFrequencyFromIndex(int index) {
    return CompoundingFrequencyIndex(index);
}

int PointsPaidIndex(int pointsPaid) {
    return pointsPaid >= ppWithOrigination && pointsPaid <= ppAmortized ? pointsPaid - 1 : 0;
}

int PointsPaidFromIndex(int index) {
    return InList(PointsPaidList(), index) ? index + 1 : ppWithOrigination;
}

const std::string& ListText(const std::vector<std::string>& list, int index) {
    static const std::string empty;
    return InList(list, index) ? list[static_cast<std::size_t>(index)] : empty;
}

std::vector<std::string> ShownList(const std::vector<std::string>& list, const char* context) {
    List shown;
    shown.reserve(list.size());
    for (const std::string& row : list)
        shown.push_back(TranslateText(context, row));
    return shown;
}

std::string ShownListText(const std::vector<std::string>& list, int index, const char* context) {
    return InList(list, index) ? TranslateText(context, list[static_cast<std::size_t>(index)])
                               : std::string();
}

} // namespace calvora
