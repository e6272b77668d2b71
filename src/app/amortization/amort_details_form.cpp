/*
 * Shows a dialog of line edits for the borrower's account fields and the loan's collateral fields,
 * each edit bound to a string inside a working copy held by the dialog. The constructor takes the
 * borrower record from a TbufAccountInfo and copies the loan. It builds each edit with its label
 * and stores the English caption, and retranslate then sets the label texts. accept copies every
 * edit into its bound string, hands the borrower record back to the account and closes it, copies
 * the five collateral strings into the caller's loan, and saves the loan details only when the
 * account closed without a problem.
 */
#include "app/amortization/amort_details_form.h"

#include "calculators/buf_account_info.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Links an edit to the string its text is written to on OK; value points into m_borrowerRecord or
// m_loanRecord, which live as long as the dialog.
struct TfrmAmortDetails::Binding {
    QLineEdit* edit = nullptr;
    std::string* value = nullptr;
};

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TfrmAmortDetails::TfrmAmortDetails(calvora::TAppInfoXML& settings, calvora::TAccountInfo& account,
                                   calvora::TLoanRec& loan, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_loan(loan)
    , m_account(std::make_unique<calvora::TbufAccountInfo>(settings, account)) {
    calvora::TAcntInfoTransferRec borrower = m_account->Transfer();

    // Makes one labelled edit showing value, limited to width characters, and stores its label
    // with the untranslated caption and its binding; the labels get their text only in
    // retranslate.
    auto addTo = [this](QFormLayout* form, std::vector<Binding>& bindings, const QString& name,
                        const std::string& caption, const std::string& value, std::string* target,
                        int width) {
        auto* edit = new QLineEdit(Text(value), this);
        edit->setObjectName(name);
        edit->setMaxLength(width);
        auto* label = new QLabel(this);
        label->setBuddy(edit);
        form->addRow(label, edit);
        m_captions.emplace_back(label, caption);
        bindings.push_back({edit, target});
    };

    auto* people = new QGroupBox(this);
    m_people = people;
    auto* peopleForm = new QFormLayout(people);
    const auto& caps = borrower.Captions;
    // caption indexes borrower.Captions, so the edits can run in another order than the captions
    // (edtMI uses caption 9); member picks the same field in the shown values and in the working
    // record.
    struct Field {
        const char* name;
        int caption;
        std::string calvora::TAccountInfo::*member;
    };
    const Field fields[] = {
        {"edtFirstName", 0, &calvora::TAccountInfo::FirstName},
        {"edtMI", 9, &calvora::TAccountInfo::Initial},
        {"edtLastName", 10, &calvora::TAccountInfo::LastName},
        {"edtBusiness", 1, &calvora::TAccountInfo::Business},
        {"edtAddress1", 2, &calvora::TAccountInfo::Address1},
        {"edtAddress2", 3, &calvora::TAccountInfo::Address2},
        {"edtCity", 4, &calvora::TAccountInfo::City},
        {"edtState", 6, &calvora::TAccountInfo::State},
        {"edtZip", 7, &calvora::TAccountInfo::Zip},
        {"edtCountry", 8, &calvora::TAccountInfo::Country},
        {"edtPhone1", 5, &calvora::TAccountInfo::Phone1},
        {"edtExt", 11, &calvora::TAccountInfo::Extension},
        {"edtPhone2", 12, &calvora::TAccountInfo::Phone2},
    };
    // The working record is filled before the loop so every binding points at a field of this
    // member; later assignments change only its contents, never those addresses.
    m_borrowerRecord = borrower;
    for (const Field& f : fields) {
        // Only the extension is limited to the record's ExtensionWidth; every other field allows
        // 60 characters.
        const int width = f.member == &calvora::TAccountInfo::Extension
                              ? static_cast<int>(calvora::TAcntInfoTransferRec::ExtensionWidth)
                              : 60;
        addTo(peopleForm, m_borrower, QString::fromLatin1(f.name),
              caps[static_cast<std::size_t>(f.caption)], borrower.Values.*(f.member),
              &(m_borrowerRecord.Values.*(f.member)), width);
    }

    auto* property = new QGroupBox(this);
    m_property = property;
    auto* propertyForm = new QFormLayout(property);
    // QT_TR_NOOP leaves these captions in English but marks them for this dialog's translation
    // context, where retranslate looks them up with tr.
    addTo(propertyForm, m_collateral, QStringLiteral("edtCollateral"), QT_TR_NOOP("Collateral:"),
          loan.Collateral, &m_loanRecord.Collateral, 60);
    addTo(propertyForm, m_collateral, QStringLiteral("edtPropertyAddress"), QT_TR_NOOP("Address:"),
          loan.PropertyAddress, &m_loanRecord.PropertyAddress, 60);
    addTo(propertyForm, m_collateral, QStringLiteral("edtPropertyCity"), QT_TR_NOOP("City:"),
          loan.City, &m_loanRecord.City, 60);
    addTo(propertyForm, m_collateral, QStringLiteral("edtPropertyState"), QT_TR_NOOP("State:"),
          loan.State, &m_loanRecord.State, 60);
    addTo(propertyForm, m_collateral, QStringLiteral("edtPropertyZip"), QT_TR_NOOP("Zip:"),
          loan.Zip, &m_loanRecord.Zip, 60);
    // The edits already show the loan's values; copying the whole loan here gives the working
    // record its other fields while the bindings keep pointing at the same members.
    m_loanRecord = loan;

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* groups = new QHBoxLayout;
    groups->addWidget(people);
    groups->addWidget(property, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
    // Runs once here to give every label, group and the window its first text.
    retranslate();
}

void TfrmAmortDetails::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TfrmAmortDetails::retranslate() {
    setWindowTitle(tr("Borrower and Loan Details"));
    m_people->setTitle(tr(" Borrower "));
    m_property->setTitle(tr(" Collateral "));
    // The borrower's captions are the account's, translated where the account's are.
    const std::size_t borrowerCount = m_borrower.size();
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        const auto& [label, english] = m_captions[i];
        label->setText(i < borrowerCount
                           ? QCoreApplication::translate("AccountInfo", english.c_str())
                           : tr(english.c_str()));
    }
}

// Defined here, where Binding is a complete type, so the vectors of bindings can be destroyed.
TfrmAmortDetails::~TfrmAmortDetails() = default;

// Finds an edit by its object name, such as edtCity or edtPropertyZip; null when no edit has that
// name.
QLineEdit* TfrmAmortDetails::field(const QString& name) const {
    return findChild<QLineEdit*>(name);
}

// The edits are copied into the working records first, because SetTransfer and the loan copy below
// read those records.
void TfrmAmortDetails::accept() {
    for (const Binding& binding : m_borrower)
        *binding.value = binding.edit->text().toStdString();
    for (const Binding& binding : m_collateral)
        *binding.value = binding.edit->text().toStdString();
    // The account is confirmed and closed before the loan is saved; the text returned by Close
    // becomes the problem.
    m_account->SetTransfer(m_borrowerRecord);
    m_account->Confirm();
    std::string problem = m_account->Close();
    // The collateral reaches the caller's loan even when the account reported a problem; only the
    // save is skipped then.
    m_loan.Collateral = m_loanRecord.Collateral;
    m_loan.PropertyAddress = m_loanRecord.PropertyAddress;
    m_loan.City = m_loanRecord.City;
    m_loan.State = m_loanRecord.State;
    m_loan.Zip = m_loanRecord.Zip;
    if (problem.empty())
        problem = calvora::SaveLoanDetails(m_settings, m_loan);
    // The dialog closes as accepted either way; the caller reads saveProblem to learn whether
    // anything failed.
    m_saveProblem = QString::fromStdString(problem);
    QDialog::accept();
}
