#pragma once

#include "calculators/account_info.h"
#include "calculators/loan_rec.h"
#include "persistence/app_info_fields.h"

#include <array>
#include <cstddef>
#include <string>

namespace calvora {

class TAppInfoXML;

/// The borrower's details as the details dialog shows them: its 13 captions and
/// the account values (the identifier is not shown). The extension is shorter
/// here (4 characters) than in the account record (10).
struct TAcntInfoTransferRec {
    /// "&First Name:", "&Business:", "&Address1:", "A&ddress2:", "Ci&ty:",
    /// "P&hone 1:", "&State:", "&Zip:", "&Country", "&MI", "&Last Name:", "E&xt:",
    /// "Ph&one 2:" after Init().
    std::array<std::string, 13> Captions;
    TAccountInfo Values;

    static constexpr std::size_t CaptionWidth = 255;
    static constexpr std::size_t ExtensionWidth = 4;

    bool operator==(const TAcntInfoTransferRec&) const = default;

    /// Loads the captions and empties the values.
    void Init();
    /// A copy with every caption and value cut to its width.
    TAcntInfoTransferRec Trimmed() const;
};

/// The non-visual half of the borrower details dialog: moves the account values
/// between the dialog's record and the borrower record, and writes the borrower
/// to the settings when the user confirmed. Nothing is written unless Confirm()
/// switched the save on.
class TbufAccountInfo {
public:
    /// Refers to the settings and the borrower the run's schedules share; both
    /// must outlive the buffer. The record starts with its captions and the
    /// borrower's values.
    TbufAccountInfo(TAppInfoXML& settings, TAccountInfo& account);
    /// Writes the borrower when the save switch is on (see Close).
    ~TbufAccountInfo();
    TbufAccountInfo(const TbufAccountInfo&) = delete;
    TbufAccountInfo& operator=(const TbufAccountInfo&) = delete;

    /// Takes the captions and values, each cut to its width.
    void SetTransfer(const TAcntInfoTransferRec& record);
    /// Gives the captions and values, each cut to its width.
    void GetTransfer(TAcntInfoTransferRec& record) const;
    const TAcntInfoTransferRec& Transfer() const { return m_transfer; }

    void SetTitle(const std::string& title) { m_title = title; }
    const std::string& Title() const { return m_title; }

    /// The user's OK: copies the record's values into the borrower and switches
    /// the save on.
    void Confirm();
    /// Switches the save on or off (off for the dialog's Skip).
    void SetSaveSwitch(bool on) { m_save = on; }
    bool SaveSwitch() const { return m_save; }

    /// When the save switch is on, writes the borrower's 13 values to their keys of
    /// the section "Account" and switches the save off. Returns the settings' save
    /// problem: empty when the file was written (or nothing was due), else the
    /// message to show. The destructor does the same for a buffer not closed.
    std::string Close();

private:
    TAppInfoXML* m_settings;
    TAccountInfo* m_account;
    TAcntInfoTransferRec m_transfer;
    std::string m_title;
    bool m_save = false;
};

/// Fills the borrower from the loaded "Account" settings, each value cut to its
/// field's width; the identifier is left as it is.
void LoadSharedAccount(const TAppInfoFields& fields, TAccountInfo& account);

/// Writes the loan record's collateral and property fields (cut to their widths)
/// to the nine keys of the section "Loan". Returns the settings' save problem:
/// empty when the file was written or nothing was due.
std::string SaveLoanDetails(TAppInfoXML& settings, const TLoanRec& loan);

} // namespace calvora
