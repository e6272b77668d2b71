/*
 * Builds the refinance options page and moves its state to and from the options record. The five
 * radio buttons are split over two groups: the first two choose what a window opens with, the last
 * three choose which defaults apply, and each toggle reruns the enabling rules. showOptions loads
 * checks, captions, lists and rates from the record, and readOptions writes the controls back.
 * Group and button captions are translated here, while the field captions come from the record.
 */
#include "app/refinance/refinance_options_page.h"

#include "app/calculators/calc_field.h"
#include "app/refinance/refinance_controls.h"
#include "app/widgets/num_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// As a free function it names the TRefinanceOptionsPage translation context explicitly, to match
// the strings marked below. The spaces pad the group title.
QString Group(const char* caption) {
    return QLatin1Char(' ') + TRefinanceOptionsPage::tr(caption) + QLatin1Char(' ');
}

constexpr const char* kOpensGroup =
    QT_TRANSLATE_NOOP("TRefinanceOptionsPage", "When Calculator Opens use:");
constexpr const char* kDefaultsGroup = QT_TRANSLATE_NOOP("TRefinanceOptionsPage", "Defaults are:");
constexpr const char* kLocalGroup = QT_TRANSLATE_NOOP("TRefinanceOptionsPage", "Local Defaults");
// The radio buttons, in the order of m_choices.
constexpr const char* kChoiceCaptions[] = {
    QT_TRANSLATE_NOOP("TRefinanceOptionsPage", "Last entered calculation"),
    QT_TRANSLATE_NOOP("TRefinanceOptionsPage", "Defaults"),
    QT_TRANSLATE_NOOP("TRefinanceOptionsPage", "Local"),
    QT_TRANSLATE_NOOP("TRefinanceOptionsPage", "Global"),
    QT_TRANSLATE_NOOP("TRefinanceOptionsPage", "Publisher's")};

} // namespace

TRefinanceOptionsPage::TRefinanceOptionsPage(const calvora::TMasks* masks, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    m_box = new QGroupBox(this);
    QGroupBox* box = m_box;
    auto* columns = new QHBoxLayout(box);
    auto* opens = new QGroupBox(box);
    m_opens = opens;
    auto* opensLayout = new QVBoxLayout(opens);
    m_defaultsAre = new QGroupBox(box);
    auto* defaultsLayout = new QVBoxLayout(m_defaultsAre);
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        // Buttons 0 and 1 go in the opens group and buttons 2 to 4 in the defaults group.
        // Auto-exclusive radio buttons only exclude their siblings, so one button in each set can
        // be checked.
        QGroupBox* group = i < 2 ? opens : m_defaultsAre;
        m_choices[i] = new QRadioButton(group);
        // group->layout() is the vertical layout created for that group above.
        group->layout()->addWidget(m_choices[i]);
        connect(m_choices[i], &QRadioButton::toggled, this, [this] { applyEnablingRules(); });
    }
    opensLayout->addStretch();
    defaultsLayout->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(opens);
    left->addWidget(m_defaultsAre);
    left->addStretch();
    columns->addLayout(left);

    m_local = new QGroupBox(box);
    auto* form = new QFormLayout(m_local);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto rate = [&](const char* name) {
        auto* edit = new TqvNumEdit(m_local, masks);
        edit->setObjectName(QString::fromLatin1(name));
        ApplyFieldFormat(*edit, CalcFormat::Rate, 2, masks);
        edit->setAcceptNegatives(false);
        return edit;
    };
    auto list = [&](const char* name) {
        auto* box = new QComboBox(m_local);
        box->setObjectName(QString::fromLatin1(name));
        // Rows filled again in another language may be longer than the first ones.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return box;
    };
    m_period = list("cbxDefaultPYR");
    m_rate = rate("oedDefaultRate");
    m_points = rate("oedDefaultPoints");
    m_deductible = list("cbxDefaultDeductible");
    m_pointsAre = list("cbxDefaultPointsAre");
    m_discountRate = rate("oedDefaultDiscountRate");
    m_invest = list("cbxDefaultInvestDifference");
    // This order must match the options record's Labels, because showOptions captions row i with
    // Labels[i] and the form pairs caption i with control i.
    QWidget* controls[] = {m_period,    m_rate,         m_points, m_deductible,
                           m_pointsAre, m_discountRate, m_invest};
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i] = new QLabel(m_local);
        m_captions[i]->setBuddy(controls[i]);
        form->addRow(m_captions[i], controls[i]);
    }
    columns->addWidget(m_local, 1, Qt::AlignTop);
    layout->addWidget(box);
    layout->addStretch();
    applyCaptions();
}

void TRefinanceOptionsPage::applyCaptions() {
    m_box->setTitle(tr(" Options "));
    m_opens->setTitle(Group(kOpensGroup));
    m_defaultsAre->setTitle(Group(kDefaultsGroup));
    m_local->setTitle(Group(kLocalGroup));
    for (std::size_t i = 0; i < m_choices.size(); ++i)
        m_choices[i]->setText(tr(kChoiceCaptions[i]));
}

void TRefinanceOptionsPage::changeEvent(QEvent* event) {
    // The field captions and lists come again from the window with the options.
    if (event->type() == QEvent::LanguageChange)
        applyCaptions();
    QWidget::changeEvent(event);
}

void TRefinanceOptionsPage::showOptions(const Rec& o) {
    // states lines up with m_choices: last entered, defaults, local, global, publisher's.
    const bool states[] = {o.LastEntered, o.Defaults, o.Local, o.Global, o.Publishers};
    for (std::size_t i = 0; i < m_choices.size(); ++i)
        m_choices[i]->setChecked(states[i]);
    // Extra labels are ignored, and missing ones leave their captions as they were.
    for (std::size_t i = 0; i < m_captions.size() && i < o.Labels.size(); ++i)
        m_captions[i]->setText(QString::fromStdString(o.Labels[i]));
    FillChoice(*m_period, o.DefaultPeriod);
    FillChoice(*m_deductible, o.DefaultDeductible);
    FillChoice(*m_pointsAre, o.DefaultPointsAre);
    FillChoice(*m_invest, o.DefaultInvestDifference);
    m_rate->setValue(o.DefaultRate);
    m_points->setValue(o.DefaultPoints);
    m_discountRate->setValue(o.DefaultDiscountRate);
    // Checking the buttons above already fires toggled, but a check that changes nothing fires no
    // signal, so the rules are applied once more here.
    applyEnablingRules();
}

void TRefinanceOptionsPage::readOptions(Rec& o) const {
    o.LastEntered = m_choices[0]->isChecked();
    o.Defaults = m_choices[1]->isChecked();
    o.Local = m_choices[2]->isChecked();
    o.Global = m_choices[3]->isChecked();
    o.Publishers = m_choices[4]->isChecked();
    TakeChoice(*m_period, o.DefaultPeriod);
    TakeChoice(*m_deductible, o.DefaultDeductible);
    TakeChoice(*m_pointsAre, o.DefaultPointsAre);
    TakeChoice(*m_invest, o.DefaultInvestDifference);
    // The three rate edits are read back as float.
    o.DefaultRate = static_cast<float>(m_rate->numericValue());
    o.DefaultPoints = static_cast<float>(m_points->numericValue());
    o.DefaultDiscountRate = static_cast<float>(m_discountRate->numericValue());
}

void TRefinanceOptionsPage::applyEnablingRules() {
    // With "Last entered calculation" checked, both groups are disabled. With "Defaults" and
    // "Global", the defaults group is enabled but the local defaults stay disabled.
    const bool defaults = m_choices[1]->isChecked();
    m_defaultsAre->setEnabled(defaults);
    m_local->setEnabled(defaults && m_choices[2]->isChecked());
}
