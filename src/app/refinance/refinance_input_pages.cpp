/*
 * Builds the refinance input pages from field specs and moves values between the pages and the
 * transfer record. The constructor turns each spec into a form row, in spec order: a drop-down
 * list for a choice member, a line edit for a Name kind, otherwise a numeric edit. showTexts fills
 * the captions and list rows from the record's label vector, showValues puts the record's values
 * into the controls, and readValues copies them back. The m_showing flag keeps programmatic
 * updates from emitting edited(), so only the user's changes do.
 */
#include "app/refinance/refinance_input_pages.h"

#include "app/calculators/calc_field.h"
#include "app/refinance/refinance_controls.h"
#include "app/shell/help_router.h"
#include "app/widgets/num_edit.h"
#include "refinance/advisor_equations.h"

#include <cmath>

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using FieldSpec = TRefinanceFieldSpec;
using Kind = TRefinanceFieldSpec::Kind;
using Rec = calvora::TAdvRefinTransferClass;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Rate and Count have their own formats, and any other kind that reaches a numeric edit is
// formatted as money.
CalcFormat FormatOf(Kind kind) {
    switch (kind) {
    case Kind::Rate:
        return CalcFormat::Rate;
    case Kind::Count:
        return CalcFormat::Count;
    default:
        return CalcFormat::Money;
    }
}

} // namespace

TRefinanceInputPage::TRefinanceInputPage(std::vector<std::string> Rec::*labels,
                                         std::size_t introLines, const char* group,
                                         std::vector<TRefinanceFieldSpec> fields,
                                         const calvora::TMasks* masks, QWidget* parent)
    : QWidget(parent)
    , m_labels(labels)
    , m_introLines(introLines)
    , m_group(group)
    , m_fields(std::move(fields)) {
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(this);
    m_box = box;
    applyGroupCaption();
    auto* boxLayout = new QVBoxLayout(box);
    // One wrapping label per intro line is created before the field captions. m_captions therefore
    // holds the intro lines at 0 to introLines-1 and the caption of field i at introLines + i.
    for (std::size_t i = 0; i < m_introLines; ++i) {
        auto* line = new QLabel(box);
        line->setWordWrap(true);
        boxLayout->addWidget(line);
        m_captions.push_back(line);
    }
    boxLayout->addSpacing(8);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (const FieldSpec& field : m_fields) {
        QWidget* control = nullptr;
        // The member's type decides first, so a ChoiceField member gets a list whatever its kind.
        // After that a Name kind gets a line edit, and every other field gets a numeric edit.
        if (std::holds_alternative<calvora::ChoiceField Rec::*>(field.member)) {
            auto* list = new QComboBox(box);
            list->setMinimumWidth(170);
            // Filling or selecting rows in showTexts and showValues also changes the index, and
            // the m_showing check keeps those changes from counting as user edits.
            connect(list, &QComboBox::currentIndexChanged, this, [this] {
                if (!m_showing)
                    emit edited();
            });
            control = list;
        } else if (field.kind == Kind::Name) {
            auto* name = new QLineEdit(box);
            name->setMaxLength(static_cast<int>(calvora::kAdvisorTextLength));
            name->setAlignment(Qt::AlignRight);
            name->setMinimumWidth(170);
            // textEdited fires only for typing, not for setText, so this handler needs no
            // m_showing check.
            connect(name, &QLineEdit::textEdited, this, [this] { emit edited(); });
            control = name;
        } else {
            auto* edit = new TqvNumEdit(box, masks);
            ApplyFieldFormat(*edit, FormatOf(field.kind), field.digits, masks);
            edit->setAcceptNegatives(false);
            edit->setMinimumWidth(170);
            connect(edit, &TqvNumEdit::valueChanged, this, [this] {
                if (!m_showing)
                    emit edited();
            });
            control = edit;
        }
        // control() finds the widget by this object name, for example "oedNewPV". A help topic of
        // 0 attaches none.
        control->setObjectName(QString::fromLatin1(field.name));
        if (field.helpTopic != 0)
            HelpRouter::setTopic(control, field.helpTopic);
        auto* caption = new QLabel(box);
        caption->setBuddy(control);
        form->addRow(caption, control);
        m_captions.push_back(caption);
        // m_controls stays parallel to m_fields. showTexts, showValues and readValues index both
        // with the same i and cast the widget by the field's member type.
        m_controls.push_back(control);
    }
    boxLayout->addLayout(form);
    boxLayout->addStretch();
    layout->addWidget(box);
}

// Searches the controls one by one by object name and returns null when no control on the page has
// that name.
QWidget* TRefinanceInputPage::control(const char* name) const {
    for (QWidget* control : m_controls)
        if (control->objectName() == QLatin1String(name))
            return control;
    return nullptr;
}

void TRefinanceInputPage::applyGroupCaption() {
    // Here tr uses the TRefinanceInputPage context, the one the pages mark their group strings
    // under. The title gets a space on each side.
    m_box->setTitle(QLatin1Char(' ') + tr(m_group) + QLatin1Char(' '));
}

void TRefinanceInputPage::changeEvent(QEvent* event) {
    // The captions and lists come again from the window with its values.
    if (event->type() == QEvent::LanguageChange)
        applyGroupCaption();
    QWidget::changeEvent(event);
}

void TRefinanceInputPage::focusFirst() {
    if (!m_controls.empty())
        m_controls.front()->setFocus();
}

void TRefinanceInputPage::showTexts(const Rec& texts) {
    const std::vector<std::string>& labels = texts.*m_labels;
    // The intro lines take the first labels, and a shorter label vector leaves the remaining
    // captions as they were.
    for (std::size_t i = 0; i < m_introLines && i < labels.size(); ++i)
        m_captions[i]->setText(Text(labels[i]));
    // This blocks the page's own signals on top of m_showing, so refilling the lists cannot emit
    // edited().
    const QSignalBlocker quiet(this);
    m_showing = true;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const FieldSpec& field = m_fields[i];
        // field.label indexes the same vector; for example, the general page's asset name is label
        // 4, just after its four intro lines. An index past the vector's end keeps the old
        // caption.
        if (field.label < labels.size())
            m_captions[m_introLines + i]->setText(Text(labels[field.label]));
        if (const auto* choice = std::get_if<calvora::ChoiceField Rec::*>(&field.member)) {
            // Rows shown again (another language) keep the row chosen on the page.
            auto& list = *static_cast<QComboBox*>(m_controls[i]);
            calvora::ChoiceField rows = texts.**choice;
            // The list's own row wins only when the list already has as many rows as the record
            // offers and has a row chosen. On the first fill the list is empty, so the record's
            // Index is used.
            if (list.count() == static_cast<int>(rows.Items.size()) && list.currentIndex() >= 0)
                rows.Index = list.currentIndex();
            FillChoice(list, rows);
        }
    }
    m_showing = false;
}

void TRefinanceInputPage::showValues(const Rec& values) {
    m_showing = true;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        QWidget* control = m_controls[i];
        // std::visit hands the lambda the member pointer with its exact type. Each branch is
        // therefore compiled for one field type, and the matching control cast is picked at
        // compile time.
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(values.*member)>;
                if constexpr (std::is_same_v<Value, std::string>)
                    static_cast<QLineEdit*>(control)->setText(Text(values.*member));
                else if constexpr (std::is_same_v<Value, calvora::ChoiceField>)
                    SelectChoice(*static_cast<QComboBox*>(control), (values.*member).Index);
                else
                    static_cast<TqvNumEdit*>(control)->setNumericValue(
                        static_cast<long double>(values.*member));
            },
            m_fields[i].member);
    }
    m_showing = false;
}

QWidget* TRefinanceInputPage::readValues(Rec& values) const {
    // Works on a copy, so a count that does not fit leaves values untouched; only a complete pass
    // is written back.
    Rec read = values;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        QWidget* control = m_controls[i];
        bool fits = true;
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(read.*member)>;
                if constexpr (std::is_same_v<Value, std::string>) {
                    read.*member = calvora::CutAdvisorText(
                        static_cast<QLineEdit*>(control)->text().toStdString());
                } else if constexpr (std::is_same_v<Value, calvora::ChoiceField>) {
                    TakeChoice(*static_cast<QComboBox*>(control), read.*member);
                } else if constexpr (std::is_same_v<Value, std::int16_t>) {
                    // WholeCount turns the edit's value into a whole number, and FitsCount16 then
                    // decides whether it can be stored in the 16-bit member. If it cannot, the
                    // member is not written.
                    const long double count =
                        WholeCount(static_cast<TqvNumEdit*>(control)->numericValue(), false);
                    fits = FitsCount16(count);
                    if (fits)
                        read.*member = static_cast<std::int16_t>(count);
                } else {
                    // Float, double and Extended members take the edit's value converted to their
                    // own type.
                    read.*member =
                        static_cast<Value>(static_cast<TqvNumEdit*>(control)->numericValue());
                }
            },
            m_fields[i].member);
        // Returns the failing control so the caller can point the user at it, and the fields after
        // it are not read.
        if (!fits)
            return control;
    }
    values = read;
    return nullptr;
}

// ---- the three pages -------------------------------------------------------------------------

TRefinanceGeneralPage::TRefinanceGeneralPage(const calvora::TMasks* masks, QWidget* parent)
    : TRefinanceInputPage(
          &Rec::GeneralLabels, 4, QT_TRANSLATE_NOOP("TRefinanceInputPage", "General Information"),
          {
              {"edtAssetName", 4, &Rec::AssetName, Kind::Name, 0, 138},
              {"cbxDeductible", 5, &Rec::Deductible, Kind::Choice, 0, 79},
              {"cbxPointsAre", 6, &Rec::PointsAre, Kind::Choice, 0, 77},
              {"oedYearsUntilSale", 7, &Rec::YearsUntilSale, Kind::Count, 5, 80},
              {"oedTaxBracket", 8, &Rec::TaxBracket, Kind::Rate, 2, 83},
              {"oedDiscountRate", 9, &Rec::DiscountRate, Kind::Rate, 2, 84},
              {"cbxInvestDifference", 10, &Rec::InvestDifference, Kind::Choice, 0, 0},
          },
          masks, parent) {}

// This page has two intro lines, so its field captions start at label 2. The last two numbers of
// each spec are the integer digits and the help topic, with 0 meaning no topic.
TRefinanceCurrentPage::TRefinanceCurrentPage(const calvora::TMasks* masks, QWidget* parent)
    : TRefinanceInputPage(
          &Rec::CurrentLabels, 2,
          QT_TRANSLATE_NOOP("TRefinanceInputPage", "Current Financing Information"),
          {
              {"edtCurrentLender", 2, &Rec::CurrentLender, Kind::Name, 0, 0},
              {"oedCurrentBalance", 3, &Rec::CurrentBalance, Kind::Money, 9, 0},
              {"oedPeriodsRemaining", 4, &Rec::PeriodsRemaining, Kind::Count, 6, 64},
              {"oedCurrentRate", 5, &Rec::CurrentRate, Kind::Rate, 2, 81},
              {"cbxCurrentPYR", 6, &Rec::CurrentPeriod, Kind::Choice, 0, 16},
          },
          masks, parent) {}

// Uses the same layout as the current page: after the two intro lines, labels 2 to 9 caption the
// eight fields.
TRefinancePossiblePage::TRefinancePossiblePage(const calvora::TMasks* masks, QWidget* parent)
    : TRefinanceInputPage(&Rec::PossibleLabels, 2,
                          QT_TRANSLATE_NOOP("TRefinanceInputPage", "Possible Financing"),
                          {
                              {"edtPossibleLender", 2, &Rec::PossibleLender, Kind::Name, 0, 347},
                              {"oedNewPV", 3, &Rec::NewLoanAmount, Kind::Money, 9, 66},
                              {"oedNumPmts", 4, &Rec::NewPayments, Kind::Count, 6, 157},
                              {"oedNewRate", 5, &Rec::NewRate, Kind::Rate, 2, 81},
                              {"cbxPossiblePYR", 6, &Rec::PossiblePeriod, Kind::Choice, 0, 16},
                              {"oedPoints", 7, &Rec::Points, Kind::Rate, 2, 70},
                              {"oedClosingCosts", 8, &Rec::ClosingCosts, Kind::Money, 9, 75},
                              {"oedPenalty", 9, &Rec::PrepaymentPenalty, Kind::Money, 9, 192},
                          },
                          masks, parent) {}
