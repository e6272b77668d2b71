#include "persistence/ref_binary_reader.h"

#include "calculators/account_info.h"
#include "calculators/calc_buffer_fields.h"
#include "persistence/guarded_read.h"
#include "persistence/text_encoding.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>

namespace calvora {

namespace {

constexpr std::string_view kHeaderText = "ref";
constexpr std::size_t kHeaderTextField = 17;
constexpr std::size_t kNameWidth = 30;

// Body offsets of the fields that are read; everything between them (page
// captions, choice texts, list references) is passed over.
namespace offset {
constexpr std::size_t AssetName = 2816;
constexpr std::size_t Deductible = 2847;
constexpr std::size_t PointsAre = 3111;
constexpr std::size_t YearsUntilSale = 3375;
constexpr std::size_t TaxBracket = 3377;
constexpr std::size_t DiscountRate = 3381;
constexpr std::size_t InvestDifference = 3385;
constexpr std::size_t CurrentLender = 5441;
constexpr std::size_t CurrentBalance = 5472;
constexpr std::size_t PeriodsRemaining = 5480;
constexpr std::size_t CurrentRate = 5482;
constexpr std::size_t CurrentPeriod = 5486;
constexpr std::size_t PossibleLender = 8310;
constexpr std::size_t NewLoanAmount = 8341;
constexpr std::size_t NewPayments = 8349;
constexpr std::size_t NewRate = 8351;
constexpr std::size_t PossiblePeriod = 8355;
constexpr std::size_t Points = 8619;
constexpr std::size_t ClosingCosts = 8623;
constexpr std::size_t PrepaymentPenalty = 8631;
} // namespace offset

[[noreturn]] void Refuse(const std::string& reason) {
    throw ERefinanceFileError(reason, reason);
}

// The fields are unaligned and little-endian; the host is taken to be
// little-endian as well (checked at compile time).
static_assert(std::endian::native == std::endian::little);

template <class T>
T Load(std::string_view body, std::size_t at) {
    T value;
    std::memcpy(&value, body.data() + at, sizeof value);
    return value;
}

template <class T>
T Number(std::string_view body, std::size_t at, const char* field) {
    const T value = Load<T>(body, at);
    if (!std::isfinite(value))
        Refuse(std::string("the ") + field + " is not a finite number");
    return value;
}

// A length-prefixed string of at most `capacity` characters.
std::string ShortString(std::string_view bytes, std::size_t at, std::size_t capacity,
                        const char* field) {
    const std::size_t length = static_cast<unsigned char>(bytes[at]);
    if (length > capacity) {
        Refuse(std::string("the length byte of the ") + field + " (" + std::to_string(length) +
               ") is beyond its field of " + std::to_string(capacity) + " characters");
    }
    return std::string(bytes.substr(at + 1, length));
}

std::string Name(std::string_view body, std::size_t at, const char* field) {
    return CutToWidth(Windows1252ToUtf8(ShortString(body, at, kNameWidth, field)), kNameWidth);
}

void Row(std::string_view body, std::size_t at, ChoiceField& choice, const char* field) {
    const auto index = Load<std::int32_t>(body, at);
    if (!SelectChoice(choice, index)) {
        Refuse(std::string("the ") + field + " row " + std::to_string(index) +
               " is not in its list of " + std::to_string(choice.Items.size()));
    }
}

} // namespace

bool HasRefBinaryHeader(std::string_view bytes) {
    return bytes.size() > kHeaderText.size() &&
           static_cast<unsigned char>(bytes[0]) == kHeaderText.size() &&
           bytes.substr(1, kHeaderText.size()) == kHeaderText;
}

void ReadRefBinary(std::string_view bytes, TAdvRefinTransferClass& rec) {
    // Any other header text, whatever its length byte, is another kind of file.
    if (!HasRefBinaryHeader(bytes))
        RaiseAdvisorError('|');
    if (bytes.size() < kRefBinaryHeaderSize) {
        Refuse("the file is short: " + std::to_string(bytes.size()) + " bytes of the " +
               std::to_string(kRefBinaryHeaderSize) + "-byte header");
    }
    if (bytes[kHeaderTextField] != 1 || bytes[kHeaderTextField + 1] != 0)
        RaiseAdvisorError('|');
    const std::size_t expected = kRefBinaryHeaderSize + kRefBinaryBodySize;
    if (bytes.size() < expected) {
        Refuse("the file is short: " + std::to_string(bytes.size()) + " bytes of " +
               std::to_string(expected));
    }
    const std::string_view body = bytes.substr(kRefBinaryHeaderSize, kRefBinaryBodySize);

    TAdvRefinTransferClass read = rec;
    read.AssetName = Name(body, offset::AssetName, "asset name");
    Row(body, offset::Deductible, read.Deductible, "deductible");
    Row(body, offset::PointsAre, read.PointsAre, "points-are");
    read.YearsUntilSale = Load<std::int16_t>(body, offset::YearsUntilSale);
    read.TaxBracket = Number<float>(body, offset::TaxBracket, "tax bracket");
    read.DiscountRate = Number<float>(body, offset::DiscountRate, "discount rate");
    Row(body, offset::InvestDifference, read.InvestDifference, "invest-difference");
    read.CurrentLender = Name(body, offset::CurrentLender, "current lender");
    read.CurrentBalance = Number<double>(body, offset::CurrentBalance, "current balance");
    read.PeriodsRemaining = Load<std::int16_t>(body, offset::PeriodsRemaining);
    read.CurrentRate = Number<float>(body, offset::CurrentRate, "current rate");
    Row(body, offset::CurrentPeriod, read.CurrentPeriod, "current period");
    read.PossibleLender = Name(body, offset::PossibleLender, "possible lender");
    read.NewLoanAmount = Number<double>(body, offset::NewLoanAmount, "new loan amount");
    read.NewPayments = Load<std::int16_t>(body, offset::NewPayments);
    read.NewRate = Number<float>(body, offset::NewRate, "new rate");
    Row(body, offset::PossiblePeriod, read.PossiblePeriod, "possible period");
    read.Points = Number<float>(body, offset::Points, "points");
    read.ClosingCosts = Number<double>(body, offset::ClosingCosts, "closing costs");
    read.PrepaymentPenalty = Number<double>(body, offset::PrepaymentPenalty, "prepayment penalty");
    read.NarrativeLines.clear();
    rec = std::move(read);
}

void ReadRefBinaryFile(const std::filesystem::path& path, TAdvRefinTransferClass& rec) {
    const TGuardedRead read = ReadFileGuarded(path, kDataFileLimit);
    if (!read)
        Refuse(read.Problem);
    ReadRefBinary(read.Bytes, rec);
}

} // namespace calvora
