/*
 * Builds the interest calculator from the TbufInterest field rows and keeps Number of Days and the
 * two dates in step. InterestWindowSpec describes the page, and InterestRecordMap maps the same
 * rows to the record, plus two option lists and the latest-calculation slot. The delegating
 * constructor makes the binding first, so the window keeps a typed reference to its buffer.
 * m_quiet blocks daysChanged while the window writes values itself, so a date set from a day count
 * does not feed back.
 */
#include "app/calculators/interest_calc.h"

#include "app/calculators/calc_field.h"
#include "app/calculators/loan_window_parts.h"
#include "app/shell/latest_calculations.h"
#include "app/widgets/num_edit.h"
#include "calculators/buf_interest.h"

#include <QDateEdit>
#include <QScopedValueRollback>

namespace {

using calvora::TbufInterest;
using Opt = calvora::TcalcInterestOptionsTransferClass;

// Labels of its options record.
enum InterestOptionLabel { oCmpPYR, oDaysPerYear, oRate };

TCalcRecordMap<TbufInterest> InterestRecordMap(LatestCalculations& latest) {
    CalcWindowSpec page;
    // This spec only drives ApplyFieldRows. The map follows the same row order as the window's own
    // spec.
    TCalcRecordMap<TbufInterest> map = ApplyFieldRows<TbufInterest>(page);
    map.optionChoices = {&Opt::DefaultCompounding, &Opt::DefaultYearLength};
    map.latest = &latest.LastInterestCalculation;
    return map;
}

} // namespace

CalcWindowSpec InterestWindowSpec() {
    CalcWindowSpec desc;
    desc.title = QT_TRANSLATE_NOOP("CalcWindowTexts", "Compound & Simple Interest Calculator");
    desc.section = QStringLiteral("Interest_calc");
    desc.resetSize = QSize(406, 546);
    desc.minimumHeight = 450;
    desc.helpTopic = 50;
    ApplyFieldRows<TbufInterest>(desc);
    desc.defaultRateLabel = oRate;
    desc.defaultRateHelpTopic = 81;
    desc.optionChoices = {
        {QStringLiteral("cbxDefaultCmpPYR"), oCmpPYR, 13},
        {QStringLiteral("cbxDefaultDaysPerYear"), oDaysPerYear, 45},
    };
    desc.markers = false;
    desc.maskMoneyOnly = true;
    return desc;
}

struct TcalcInterest::Parts {
    std::unique_ptr<TCalcBufferBinding<TbufInterest>> binding;
    TbufInterest* buffer;
};

TcalcInterest::TcalcInterest(QWidget* owner, const ToolWindowContext& context)
    : TcalcInterest(owner, context, [&context] {
        auto binding =
            MakeCalcBinding(context, InterestWindowSpec(), InterestRecordMap(context.latest));
        // The address is taken before the move. Moving the unique_ptr leaves the buffer where it
        // is, now owned by the window's binding.
        TbufInterest* buffer = &binding->buffer();
        return Parts{std::move(binding), buffer};
    }()) {}

TcalcInterest::TcalcInterest(QWidget* owner, const ToolWindowContext& context, Parts parts)
    : TCalcWindow(owner, context, InterestWindowSpec(), std::move(parts.binding))
    , m_interest(*parts.buffer) {
    connect(numberOfDays(), &TqvNumEdit::valueChanged, this, &TcalcInterest::daysChanged);
    connect(numberOfDays(), &TqvNumEdit::editingFinished, this, &TcalcInterest::daysLeft);
    for (QDateEdit* picker : {startDate(), endDate()})
        connect(picker, &QDateEdit::editingFinished, this, &TcalcInterest::dateLeft);
}

TqvNumEdit* TcalcInterest::numberOfDays() const {
    return field(QStringLiteral("oedNumDays"));
}
QDateEdit* TcalcInterest::startDate() const {
    return datePicker(QStringLiteral("oedStartDate"));
}
QDateEdit* TcalcInterest::endDate() const {
    return datePicker(QStringLiteral("oedEndDate"));
}

void TcalcInterest::showValues() {
    const QScopedValueRollback quiet(m_quiet, true);
    TCalcWindow::showValues();
}

void TcalcInterest::daysChanged() {
    const long double days = numberOfDays()->numericValue();
    // A count of 0 moves no date. While quiet, the change came from the window itself.
    if (m_quiet || days == 0)
        return;
    const QScopedValueRollback quiet(m_quiet, true);
    // If the fields cannot be sent to the buffer, both dates stay as they are.
    if (!sendFields())
        return;
    if (days > 0)
        endDate()->setDate(ToQDate(interestBuffer().EndFromDays()));
    else
        startDate()->setDate(ToQDate(interestBuffer().StartFromDays()));
}

void TcalcInterest::daysLeft() {
    TqvNumEdit* days = numberOfDays();
    if (days->numericValue() < 0) {
        const QScopedValueRollback quiet(m_quiet, true);
        // The sign is dropped under m_quiet, so daysChanged returns at once instead of moving a
        // date again.
        days->setNumericValue(-days->numericValue());
    }
}

void TcalcInterest::dateLeft() {
    const QScopedValueRollback quiet(m_quiet, true);
    if (!sendFields())
        return;
    // Writing the count under m_quiet keeps daysChanged from moving a date back.
    numberOfDays()->setNumericValue(interestBuffer().DaysFromDates());
}
