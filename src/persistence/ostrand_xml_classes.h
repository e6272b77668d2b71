#pragma once

#include "amortization/amort_simple_records.h"
#include "calculators/account_info.h"
#include "calculators/loan_rec.h"
#include "finance/clock.h"
#include "persistence/regional_settings.h"
#include "refinance/buf_refinance_records.h"
#include "schedule/transactions.h"

#include <filesystem>
#include <string>
#include <vector>

namespace calvora {

/// Writes and reads the data files of the refinance advisor ("ref") and the
/// amortization tool ("bam") and tells
/// which tool a file belongs to. Files are UTF-8 XML with "." decimals and ISO
/// dates; files of the older form (regional decimal separator and short dates,
/// windows-1252) are read as well.
class TOstrandFileReadWrite {
public:
    /// File kinds by extension.
    static constexpr int kNoKind = 0;
    static constexpr int kRefinanceKind = 26;
    static constexpr int kSimpleAmortKind = 27;

    /// `regional` and `dateMask` (d/M/y letters) are the conventions files of the
    /// older form were written with; `today` places their two-digit years.
    explicit TOstrandFileReadWrite(TRegionalSettings regional = {},
                                   std::string dateMask = "MM/dd/yyyy", TClock today = SystemToday);

    /// Writes the amortization document: the window's values, the loan record, one
    /// "Flow" element per row under "Schedule", the borrower under "PreparedFor"
    /// and, when `extras` is given and not empty, one "Extra" element per extra
    /// payment under "ExtraPayments" (readers that do not know it pass it by).
    /// The old file is replaced only by a complete new one; false (with the reason
    /// in LastProblem) when the file cannot be written.
    bool WriteSimpleAmort(const std::filesystem::path& path, const TAmortStreamHeader& header,
                          const TcalcAmortSimpleTransferRec& values, const TTransactionsList& rows,
                          const TLoanRec& loan, const TAccountInfo& account,
                          const std::vector<TAmortExtraPayment>* extras = nullptr);

    /// Writes the refinance document: the values of the record (not its captions,
    /// choice texts or narrative). The old file is replaced only by a complete new
    /// one; false (with the reason in LastProblem) when the file cannot be written.
    bool WriteRefinance(const std::filesystem::path& path, const TAdvRefinTransferClass& rec);

    /// Reads a refinance document ("Refinance", "ref" 2.0): names cut to 30
    /// characters, choices selected by their rows (an index outside its list
    /// fails the read), the narrative emptied. On failure nothing is changed and
    /// LastProblem tells why.
    bool ReadRefinance(const std::filesystem::path& path, TAdvRefinTransferClass& rec);

    /// Reads an amortization document ("SimpleAmort", "Simple Amort" 1.0). On
    /// success the rows are replaced, and the values, loan record and account take
    /// the file's values (fields the file does not hold, such as the captions, are
    /// kept; an account is kept whole when the file has no "PreparedFor"), and
    /// `extras`, when given, the file's extra payments (none when the file has no
    /// "ExtraPayments"). On failure nothing is changed and LastProblem tells why.
    bool ReadSimpleAmort(const std::filesystem::path& path, TTransactionsList& rows,
                         TAccountInfo& account, TLoanRec& loan, TcalcAmortSimpleTransferRec& values,
                         std::vector<TAmortExtraPayment>* extras = nullptr);

    /// Kind of a file by its extension, without regard to letter case: "ref" 26,
    /// "bam" 27, anything else 0.
    static int FileKind(const std::filesystem::path& path);

    /// Why the last read or write failed; empty after a success.
    const std::string& LastProblem() const { return m_problem; }

private:
    TRegionalSettings m_regional;
    std::string m_dateMask;
    TClock m_today;
    std::string m_problem;
};

} // namespace calvora
