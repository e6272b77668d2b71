#pragma once

#include <cstddef>
#include <string>

namespace calvora {

/// The borrower on a printed schedule: name, address and telephone numbers.
/// Every field is a short string of at most its width (see TAccountInfo::Widths).
struct TAccountInfo {
    std::string Id;
    std::string FirstName;
    std::string Initial;
    std::string LastName;
    std::string Business;
    std::string Address1;
    std::string Address2;
    std::string City;
    std::string Zip;
    std::string Country;
    std::string Phone1;
    std::string Phone2;
    std::string Extension;
    std::string State;

    bool operator==(const TAccountInfo&) const = default;

    static constexpr std::size_t IdWidth = 20;
    static constexpr std::size_t NameWidth = 25;
    static constexpr std::size_t InitialWidth = 1;
    static constexpr std::size_t LineWidth = 40; // business, addresses, city, country
    static constexpr std::size_t ZipWidth = 10;
    static constexpr std::size_t PhoneWidth = 12;
    static constexpr std::size_t ExtensionWidth = 10;
    static constexpr std::size_t StateWidth = 2;

    /// A copy with every field cut to its width.
    TAccountInfo Trimmed() const;
};

/// The first `width` characters of text (whole UTF-8 characters).
std::string CutToWidth(const std::string& text, std::size_t width);

} // namespace calvora
