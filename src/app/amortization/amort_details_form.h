#pragma once

#include "calculators/buf_account_info.h"

#include <memory>
#include <string>
#include <vector>

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;

// The borrower and loan details asked before a schedule is printed or saved. OK copies
// the borrower into the account (written to the settings) and the collateral into the
// loan record; Cancel changes nothing.
class TfrmAmortDetails : public QDialog {
    Q_OBJECT

public:
    TfrmAmortDetails(calvora::TAppInfoXML& settings, calvora::TAccountInfo& account,
                     calvora::TLoanRec& loan, QWidget* parent);
    ~TfrmAmortDetails() override;

    QLineEdit* field(const QString& name) const;
    // Why the borrower or loan details could not be written after OK; empty when they were.
    const QString& saveProblem() const { return m_saveProblem; }

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    struct Binding;

    calvora::TAppInfoXML& m_settings;
    calvora::TLoanRec& m_loan;
    std::unique_ptr<calvora::TbufAccountInfo> m_account;
    std::vector<Binding> m_borrower;
    std::vector<Binding> m_collateral;
    calvora::TAcntInfoTransferRec m_borrowerRecord;
    calvora::TLoanRec m_loanRecord;
    QString m_saveProblem;
    // Each caption's label with its English text (the borrower's come from the account).
    std::vector<std::pair<QLabel*, std::string>> m_captions;
    QGroupBox* m_people = nullptr;
    QGroupBox* m_property = nullptr;
};
