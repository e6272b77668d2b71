#pragma once

#include "calculators/calc_buffer.h"
#include "calculators/loan_equation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calvora {

/// Captions of the options page of the calculators with the four loan choices.
inline std::vector<std::string> LoanOptionLabels() {
    return {CV_TR_NOOP("CalculatorFields", "Amorti&zing Method?:"),
            CV_TR_NOOP("CalculatorFields", "Payment &Method?:"),
            CV_TR_NOOP("CalculatorFields", "Compounding Perio&d?:"),
            CV_TR_NOOP("CalculatorFields", "Payme&nt Period?:"),
            CV_TR_NOOP("CalculatorFields", "Annual &Rate?:")};
}

/// The loan choices with their local and global defaults: payment period,
/// compounding, payment method and, where the options page has it, the
/// amortization method.
template <class Rec, class Opt>
std::vector<TChoiceDefault<Rec, Opt>> LoanChoiceDefaults() {
    std::vector<TChoiceDefault<Rec, Opt>> choices{
        {&Rec::PaymentPeriod, &Opt::DefaultPaymentPeriod, "DefaultlDefaultPYRText",
         &TAppInfoFields::PYRText},
        {&Rec::Compounding, &Opt::DefaultCompounding, "DefaultlDefaultCmpPYRText",
         &TAppInfoFields::CmpPYRText},
        {&Rec::PaymentMethod, &Opt::DefaultPaymentMethod, "DefaultlDefaultPmtMthdText",
         &TAppInfoFields::PmtMthdText},
    };
    if constexpr (requires { &Opt::DefaultAmortMethod; }) {
        choices.push_back({&Rec::AmortMethod, &Opt::DefaultAmortMethod,
                           "DefaultlDefaultAmortMthdText", &TAppInfoFields::AmortMthdText});
    }
    return choices;
}

/// Amount of loan, number of payments and annual rate ("oedPV", "oedNumPmts", "oedRate"),
/// captioned at `firstLabel` and the two positions after it; when `solvable`, each may be
/// left 0 as the value to solve and the amount refuses a minus sign.
template <class Rec>
std::vector<TFieldRow<Rec>> LoanTermRows(int firstLabel, bool solvable) {
    const unsigned unknown = solvable ? efUnknown : efNone;
    const auto solves = [solvable](SolvedFor value) { return solvable ? value : SolvedFor::None; };
    return {
        FieldRow("oedPV", TFieldKind::Money, &Rec::Amount, firstLabel,
                 CV_TR_NOOP("CalculatorFields", "&Amount of Loan?:"), "lPVText", 6,
                 solves(SolvedFor::Amount), Entry(solvable ? efUnknown | efNoNegatives : efNone)),
        FieldRow("oedNumPmts", TFieldKind::Count, &Rec::Periods, firstLabel + 1,
                 CV_TR_NOOP("CalculatorFields", "&Total Periods? (#):"), "lNumPmtsText", 97,
                 solves(SolvedFor::Periods), Entry(unknown)),
        FieldRow("oedRate", TFieldKind::Rate, &Rec::AnnualRate, firstLabel + 2,
                 CV_TR_NOOP("CalculatorFields", "Annual &Rate?:"), "lRateText", 81,
                 solves(SolvedFor::Rate), Entry(unknown)),
    };
}

/// The rows of the loan choices ("cbxPYR", "cbxCmpPYR", "cbxPmtMthd" and, where
/// the record has it, "cbxAmortMthd"), each captioned at the label position given.
template <class Rec>
std::vector<TFieldRow<Rec>> LoanChoiceRows(int periodLabel, int compoundingLabel, int methodLabel,
                                           int amortLabel = -1) {
    std::vector<TFieldRow<Rec>> rows{
        FieldRow("cbxPYR", TFieldKind::Choice, &Rec::PaymentPeriod, periodLabel,
                 CV_TR_NOOP("CalculatorFields", "Payme&nt Period?:"), "lPYRText", 16),
        FieldRow("cbxCmpPYR", TFieldKind::Choice, &Rec::Compounding, compoundingLabel,
                 CV_TR_NOOP("CalculatorFields", "Compounding Perio&d?:"), "lCmpPYRText", 13),
        FieldRow("cbxPmtMthd", TFieldKind::Choice, &Rec::PaymentMethod, methodLabel,
                 CV_TR_NOOP("CalculatorFields", "Payment &Method?:"), "lPmtMthdText", 25),
    };
    if constexpr (requires { &Rec::AmortMethod; }) {
        rows.push_back(FieldRow("cbxAmortMthd", TFieldKind::Choice, &Rec::AmortMethod, amortLabel,
                                CV_TR_NOOP("CalculatorFields", "Amorti&zing Method?:"),
                                "lAmortMthdText", 12));
    }
    return rows;
}

/// `first` followed by `more`.
template <class T>
std::vector<T> Joined(std::vector<T> first, const std::vector<T>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

/// The terms a loan equation takes from a record's choices (the method always
/// "Normal" for a record without one) and a dating. List rows become typed
/// codes here only.
template <class Rec>
TLoanTerms LoanTermsOf(const Rec& rec, const TLoanDating& dating) {
    TLoanTerms terms;
    terms.PaymentFrequency = PaymentFrequencyAtRow(rec.PaymentPeriod.Index);
    terms.Compounding = CompoundingAtRow(rec.Compounding.Index);
    terms.Timing = PaymentTimingAtRow(rec.PaymentMethod.Index);
    if constexpr (requires { rec.AmortMethod; })
        terms.Method = AmortMethodAtRow(rec.AmortMethod.Index);
    terms.LoanDate = dating.LoanDate;
    terms.DaysPerYear = dating.DaysPerYear;
    return terms;
}

/// The rate of a record, typed in percent, as the fraction the equations take.
template <class Rec>
double RateFractionOf(const Rec& rec) {
    return static_cast<double>(rec.AnnualRate) / 100;
}

/// A plain loan's values of a record: amount, number of payments, rate and
/// payment.
template <class Rec>
TLoanInputs LoanInputsOf(const Rec& rec, const TLoanDating& dating) {
    return {rec.Amount, rec.Periods, RateFractionOf(rec), rec.Payment, LoanTermsOf(rec, dating)};
}

/// Writes a plain loan's solved value into a record (the rate in percent) and
/// its interest for the term.
template <class Rec>
void StoreSolvedLoanValue(Rec& rec, const TLoanResult& result) {
    switch (result.Solved) {
    case SolvedFor::Amount:
        rec.Amount = result.Amount;
        break;
    case SolvedFor::Periods:
        rec.Periods = static_cast<decltype(rec.Periods)>(result.Periods);
        break;
    case SolvedFor::Rate:
        rec.AnnualRate = static_cast<float>(PercentOfFraction(result.AnnualRate));
        break;
    case SolvedFor::Payment:
        rec.Payment = result.Payment;
        break;
    default:
        break;
    }
    rec.TotalInterest = result.TotalInterest;
}

} // namespace calvora
