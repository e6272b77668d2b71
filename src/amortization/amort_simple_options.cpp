/*
 * Sets up the simple amortization calculator's Options page values and moves them, and other
 * starting values, into the choices of its transfer record. Choice builds a list-backed field from
 * a list and a position. TakePosition copies a position into a field only when it is a row of that
 * field's own list, so a passed position cannot point past the list. InitOptions fills the
 * captions, notes and default choices. ApplyOptions, ResetChoices and ApplyGlobalDefaults then set
 * starting values in the transfer record, while GetTexts and SetOptions exchange the page's texts
 * and values with the window.
 */
#include "amortization/amort_simple_buffer.h"
#include "finance/financial_lists.h"
#include "finance/translation.h"

namespace calvora {

namespace {

// The text comes from ListText for the position, and the field keeps a copy of the whole list so
// that later positions can be checked against it.
ChoiceField Choice(const std::vector<std::string>& items, int index) {
    return {index, ListText(items, index), items};
}

// Takes the row of `from` when it is one of the list's rows.
void TakePosition(ChoiceField& into, const ChoiceField& from) {
    // The check is against into's list, not from's, and the text is taken from into's rows:
    // position 5 against a 4-row list leaves into unchanged.
    if (from.Index < 0 || static_cast<std::size_t>(from.Index) >= into.Items.size())
        return;
    into.Index = from.Index;
    into.Text = into.Items[static_cast<std::size_t>(from.Index)];
}

} // namespace

// Captions are copied before SetTransfer and both item lists after it, so whatever SetTransfer
// does with them, the buffer ends with the source's lists.
void TbufSimpleAmort::CopyValues(const TcalcAmortSimpleTransferRec& source) {
    m_transfer.Labels = source.Labels;
    SetTransfer(source);
    m_transfer.PaymentPeriod.Items = source.PaymentPeriod.Items;
    m_transfer.Compounding.Items = source.Compounding.Items;
}

void TbufSimpleAmort::InitOptions() {
    TcalcAmortSimpleOptionsTransferRec options;
    // English keys, shown through the tool's catalogue.
    options.Labels = {CV_TR_NOOP("TbufSimpleAmort", "Annual &Rate?:"),
                      CV_TR_NOOP("TbufSimpleAmort", "Points?:"),
                      CV_TR_NOOP("TbufSimpleAmort", "Amorti&zing Method?:"),
                      CV_TR_NOOP("TbufSimpleAmort", "Payme&nt Period?:"),
                      CV_TR_NOOP("TbufSimpleAmort", "Compounding Perio&d?:"),
                      CV_TR_NOOP("TbufSimpleAmort", "Days Per Year?:"),
                      CV_TR_NOOP("TbufSimpleAmort", "&Points Paid How?:")};
    // amNormal is used directly as a list position, while both frequencies go through their index
    // functions to turn the monthly code into a row.
    options.DefaultAmortMethod = Choice(AmortizationMethodList(), amNormal);
    options.DefaultPaymentPeriod = Choice(PaymentFrequencyList(), PaymentFrequencyIndex(fqMonthly));
    options.DefaultCompounding =
        Choice(CompoundingFrequencyList(), CompoundingFrequencyIndex(fqMonthly));
    // Year length starts at row 0 and points paid at row 1 of their lists.
    options.DefaultYearLength = Choice(YearLengthList(), 0);
    options.DefaultPointsPaid = Choice(PointsPaidList(), 1);
    options.Notes = {
        CV_TR_NOOP("TbufSimpleAmort",
                   "Please note: Like all option pages, these setting control the calculator's "
                   "STARTING values only. So after"),
        CV_TR_NOOP("TbufSimpleAmort",
                   "making a change here, you'll have to close the calculator and restart it. If "
                   "you want to change a setting for"),
        CV_TR_NOOP("TbufSimpleAmort", "the CURRENT calculation, then please go to menu choice "
                                      "{Preferences} {Loan Settings}.")};
    m_options = std::move(options);
}

void TbufSimpleAmort::ApplyOptions() {
    // Both frequencies go through TakePosition, so a default outside the transfer record's lists
    // leaves the current choice.
    TakePosition(m_transfer.Compounding, m_options.DefaultCompounding);
    TakePosition(m_transfer.PaymentPeriod, m_options.DefaultPaymentPeriod);
    // The method and year length keep the option's list position, while PointsPaidFromIndex turns
    // the points paid position into the value the buffer stores.
    m_amortMethod = static_cast<std::uint8_t>(m_options.DefaultAmortMethod.Index);
    m_transfer.AnnualRate = m_options.DefaultRate;
    m_transfer.Points = m_options.DefaultPoints;
    m_yearLength = m_options.DefaultYearLength.Index;
    m_pointsPaid =
        static_cast<std::uint8_t>(PointsPaidFromIndex(m_options.DefaultPointsPaid.Index));
}

void TbufSimpleAmort::ResetChoices() {
    // Sets both frequency lists to their first row and clears the rate; points and the method stay
    // as they are.
    TakePosition(m_transfer.PaymentPeriod, Choice(PaymentFrequencyList(), 0));
    TakePosition(m_transfer.Compounding, Choice(CompoundingFrequencyList(), 0));
    m_transfer.AnnualRate = 0;
}

void TbufSimpleAmort::ApplyGlobalDefaults(const TAppInfoFields& fields) {
    // The fields' values are used as list positions and checked against the lists; the rate and
    // the points are narrowed to float.
    TakePosition(m_transfer.PaymentPeriod, Choice(PaymentFrequencyList(), fields.PYRText));
    TakePosition(m_transfer.Compounding, Choice(CompoundingFrequencyList(), fields.CmpPYRText));
    m_transfer.AnnualRate = static_cast<float>(fields.RateText);
    m_transfer.Points = static_cast<float>(fields.PointsText);
    // The method and year length change only for a position inside their lists; otherwise the
    // current values stay.
    if (fields.AmortMthdText >= 0 &&
        fields.AmortMthdText < static_cast<int>(AmortizationMethodList().size()))
        m_amortMethod = static_cast<std::uint8_t>(fields.AmortMthdText);
    if (fields.YearLengthText >= 0 &&
        fields.YearLengthText < static_cast<int>(YearLengthList().size()))
        m_yearLength = fields.YearLengthText;
}

// Copies only captions, notes and list rows, so the values and positions chosen in values and
// options stay as the caller had them.
void TbufSimpleAmort::GetTexts(TcalcAmortSimpleTransferRec& values,
                               TcalcAmortSimpleOptionsTransferRec& options) const {
    values.Labels = m_transfer.Labels;
    values.PaymentPeriod.Items = m_transfer.PaymentPeriod.Items;
    values.Compounding.Items = m_transfer.Compounding.Items;
    options.Labels = m_options.Labels;
    options.Notes = m_options.Notes;
    options.DefaultAmortMethod.Items = m_options.DefaultAmortMethod.Items;
    options.DefaultPaymentPeriod.Items = m_options.DefaultPaymentPeriod.Items;
    options.DefaultCompounding.Items = m_options.DefaultCompounding.Items;
    options.DefaultYearLength.Items = m_options.DefaultYearLength.Items;
    options.DefaultPointsPaid.Items = m_options.DefaultPointsPaid.Items;
}

// Flags and numbers are copied as given; each choice goes through TakePosition, so only in-range
// positions are taken and the buffer keeps its own item lists.
void TbufSimpleAmort::SetOptions(const TcalcAmortSimpleOptionsTransferRec& options) {
    m_options.LastEntered = options.LastEntered;
    m_options.Defaults = options.Defaults;
    m_options.Local = options.Local;
    m_options.Global = options.Global;
    m_options.Publishers = options.Publishers;
    m_options.DefaultRate = options.DefaultRate;
    m_options.DefaultPoints = options.DefaultPoints;
    TakePosition(m_options.DefaultAmortMethod, options.DefaultAmortMethod);
    TakePosition(m_options.DefaultPaymentPeriod, options.DefaultPaymentPeriod);
    TakePosition(m_options.DefaultCompounding, options.DefaultCompounding);
    TakePosition(m_options.DefaultYearLength, options.DefaultYearLength);
    TakePosition(m_options.DefaultPointsPaid, options.DefaultPointsPaid);
}

} // namespace calvora
