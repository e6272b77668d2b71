/*
 * Builds the modal Options dialog with three drop-down lists for amortization method, days in the
 * year and how points are paid. Each list starts at the position held in the caller's record.
 * retranslate sets every caption when the dialog is built and again on each language change. It
 * refills the method and points lists from their sources, while the year lengths stay as numbers.
 * done writes the three current positions back into the record on every close, so the caller reads
 * the record after exec returns.
 */
#include "app/amortization/amort_settings_form.h"

#include "app/shell/help_router.h"
#include "finance/financial_lists.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Fills a list with the shown form of items and selects position. The list opens tall enough to
// show every item without scrolling.
QComboBox* MakeList(const std::vector<std::string>& items, int position, const char* name,
                    QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (const std::string& item : calvora::ShownList(items))
        list->addItem(QString::fromStdString(item));
    list->setMaxVisibleItems(list->count());
    list->setCurrentIndex(position);
    return list;
}

// The dialog's page of the help, also what F1 shows outside the three lists.
constexpr int kSettingsHelpTopic = 330;

} // namespace

TAmortSimpleSettingsForm::TAmortSimpleSettingsForm(TAmortSimpleSettingsTransferRec& record,
                                                   QWidget* parent)
    : QDialog(parent)
    , m_record(record) {
    // The group and form layout are kept so retranslate can reach the group title and the row
    // captions.
    auto* group = new QGroupBox(this);
    m_group = group;
    auto* form = new QFormLayout(group);
    m_form = form;
    m_method =
        MakeList(calvora::AmortizationMethodList(), record.AmortMethod, "cbxAmortMthd", group);
    m_yearLength = MakeList({"360", "364", "365"}, record.YearLength, "cbxDaysInYear", group);
    m_points = MakeList(calvora::PointsPaidList(), record.PointsPaid, "cbxPointsAre", group);
    // Empty captions: QFormLayout creates a QLabel for each row, and retranslate finds it through
    // labelForField to give it text.
    form->addRow(QString(), m_method);
    form->addRow(QString(), m_yearLength);
    form->addRow(QString(), m_points);

    auto* note = new QLabel(this);
    m_note = note;
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { HelpRouter::requestTopic(this, kSettingsHelpTopic); });
    // The dialog's topic covers F1 anywhere else, and each list has its own topic, so F1 on a list
    // opens that list's page.
    HelpRouter::setTopic(this, kSettingsHelpTopic);
    HelpRouter::setTopic(m_method, 12);
    HelpRouter::setTopic(m_yearLength, 45);
    HelpRouter::setTopic(m_points, 115);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // The fixed size constraint makes the dialog take its contents' size and resize when
    // translated texts change length.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Called last, because it needs every widget, list and form row to exist.
    retranslate();
}

void TAmortSimpleSettingsForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TAmortSimpleSettingsForm::retranslate() {
    setWindowTitle(tr("Options"));
    m_group->setTitle(tr(" Amortization Options "));
    // The & letters become mnemonics, and they move focus to the list set as the row label's
    // buddy.
    const std::pair<QWidget*, QString> captions[] = {{m_method, tr("Amorti&zing Method?:")},
                                                     {m_yearLength, tr("D&ays In Year?:")},
                                                     {m_points, tr("&Points Paid How?:")}};
    for (const auto& [field, caption] : captions)
        if (auto* label = qobject_cast<QLabel*>(m_form->labelForField(field)))
            label->setText(caption);
    // Only these two lists hold words; the year lengths 360, 364 and 365 need no translation.
    const std::pair<QComboBox*, const std::vector<std::string>*> lists[] = {
        {m_method, &calvora::AmortizationMethodList()}, {m_points, &calvora::PointsPaidList()}};
    for (const auto& [list, items] : lists) {
        const std::vector<std::string> shown = calvora::ShownList(*items);
        // Bounded by both counts, so a source list of a different length never writes past either
        // end.
        for (int row = 0; row < list->count() && row < static_cast<int>(shown.size()); ++row)
            list->setItemText(row, QString::fromStdString(shown[static_cast<std::size_t>(row)]));
    }
    m_note->setText(tr("These settings change how the schedule is worked out.\n"
                       "Press Help for what each choice means."));
}

// Runs for OK, Cancel and closing the window alike, so the record always takes the lists'
// positions, including changes the user then cancelled.
void TAmortSimpleSettingsForm::done(int result) {
    m_record.AmortMethod = m_method->currentIndex();
    m_record.YearLength = m_yearLength->currentIndex();
    m_record.PointsPaid = m_points->currentIndex();
    QDialog::done(result);
}
