#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace calvora {

/// Common base of every error the core raises. what() is the message for the
/// user; Code() the catalogue code it came from (0 when none) and Detail() the
/// place and the values that raised it, for logs and tests.
class ECalvoraError : public std::runtime_error {
public:
    explicit ECalvoraError(const std::string& message, unsigned code = 0, std::string detail = {})
        : std::runtime_error(message)
        , m_code(code)
        , m_detail(std::move(detail)) {}

    unsigned Code() const { return m_code; }
    const std::string& Detail() const { return m_detail; }

private:
    unsigned m_code;
    std::string m_detail;
};

/// Raised through the finance catalogue (codes 401..435).
class EFinanceException : public ECalvoraError {
public:
    using ECalvoraError::ECalvoraError;
};

/// Raised through the cash-schedule catalogue (codes 1001..1078).
class ECashScheduleException : public ECalvoraError {
public:
    using ECalvoraError::ECalvoraError;
};

/// Message of a finance-catalogue code in English; "Unknown schedule error." for a missing code.
std::string FinanceErrorText(unsigned code);
/// Message of a cash-schedule-catalogue code in English; "Unknown equation error." for a
/// missing code.
std::string CashScheduleErrorText(unsigned code);

/// FinanceErrorText as the user reads it: through the installed translator (TranslateText,
/// context "Catalogue"), a message of two paragraphs one paragraph at a time.
std::string ShownFinanceErrorText(unsigned code);
/// CashScheduleErrorText as the user reads it, like ShownFinanceErrorText.
std::string ShownCashScheduleErrorText(unsigned code);

/// Raises EFinanceException with the shown catalogue text of code (ShownFinanceErrorText),
/// the code and `detail` (what was checked and the values found, in English).
[[noreturn]] void RaiseFinanceError(unsigned code, std::string_view detail);
[[noreturn]] void RaiseFinanceError(unsigned code);
/// Raises ECashScheduleException with the shown catalogue text of code
/// (ShownCashScheduleErrorText), the code and `detail` (in English).
[[noreturn]] void RaiseCashScheduleError(unsigned code, std::string_view detail);
[[noreturn]] void RaiseCashScheduleError(unsigned code);

/// A value as an error detail shows it: whole numbers without decimals, others
/// with up to 15 significant digits.
std::string DetailValue(long double value);

} // namespace calvora
