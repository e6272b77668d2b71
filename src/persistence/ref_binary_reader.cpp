/*
 * Reads the older fixed-layout binary refinance file into a TAdvRefinTransferClass. ReadRefBinary
 * first checks the length-prefixed "ref" text, the header size, the version bytes and the full
 * size. It then reads each field at its fixed body offset into a copy of the record, and moves
 * that copy into the caller's record only after every field has been read. Any failure therefore
 * leaves rec as it was. A foreign or wrong-version header goes to RaiseAdvisorError, and every
 * other problem throws ERefinanceFileError through Refuse with a translated reason that names the
 * field. ReadRefBinaryFile only adds the guarded file read in front.
 */
#include "persistence/ref_binary_reader.h"

#include "calculators/account_info.h"
#include "calculators/calc_buffer_fields.h"
#include "finance/translation.h"
#include "persistence/guarded_read.h"
#include "persistence/text_encoding.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>

namespace calvora {

namespace {

// Stored as a length byte of 3 followed by these three characters, at the start of a 16-character
// field.
constexpr std::string_view kHeaderText = "ref";
// Byte index of the major version. It comes after the length byte and the 16 characters of the
// header text field, so the minor version sits at 18 and the header ends at 19, which is
// kRefBinaryHeaderSize.
constexpr std::size_t kHeaderTextField = 17;
// Width of each name field's text. It bounds the length byte and is also the width the converted
// UTF-8 name is cut to.
constexpr std::size_t kNameWidth = 30;

// Body offsets of the fields that are read; everything between them (page
// captions, choice texts, list references) is passed over.
namespace offset {
// Offsets count from the start of the body, not the file. Neighbouring fields are spaced by their
// read size: AssetName at 2816 plus a length byte and 30 characters gives 2847, and CurrentBalance
// (double) at 5472 plus 8 gives 5480. The last one, PrepaymentPenalty, ends at 8639, inside the
// 8643-byte body, so no Load leaves the checked slice.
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

// The same text serves as both the shown message and Reason().
[[noreturn]] void Refuse(const std::string& reason) {
    throw ERefinanceFileError(reason, reason);
}

// A reason with its values, in the user's language. A field is named by its
// CV_TR_NOOP("RefinanceFile", ...) text.
[[noreturn]] void Refuse(const char* reason, std::initializer_list<std::string_view> values) {
    // The reason is translated first, and then its %1, %2 and later placeholders are filled with
    // the values in order.
    Refuse(FillPlaceholders(TranslateText("RefinanceFile", reason), values));
}

// Turns a CV_TR_NOOP field label into the user's language so it can go into a message.
std::string FieldName(const char* field) {
    return TranslateText("RefinanceFile", field);
}

// The fields are unaligned and little-endian; the host is taken to be
// little-endian as well (checked at compile time).
static_assert(std::endian::native == std::endian::little);

// Copying with memcpy reads fields at odd offsets without an unaligned access. The caller must
// ensure at + sizeof(T) fits in body, because nothing is checked here.
template <class T>
T Load(std::string_view body, std::size_t at) {
    T value;
    std::memcpy(&value, body.data() + at, sizeof value);
    return value;
}

// Used only for float and double fields; a NaN or infinity stored there refuses the whole file,
// naming the field.
template <class T>
T Number(std::string_view body, std::size_t at, const char* field) {
    const T value = Load<T>(body, at);
    if (!std::isfinite(value))
        Refuse(CV_TR_NOOP("RefinanceFile", "the %1 is not a finite number"), {FieldName(field)});
    return value;
}

// A length-prefixed string of at most `capacity` characters.
std::string ShortString(std::string_view bytes, std::size_t at, std::size_t capacity,
                        const char* field) {
    // The cast to unsigned char makes a byte such as 0xC8 read as 200 rather than a negative
    // length.
    const std::size_t length = static_cast<unsigned char>(bytes[at]);
    // For example, a length byte of 31 in a 30-character field is refused, while 0 gives an empty
    // string.
    if (length > capacity) {
        Refuse(CV_TR_NOOP("RefinanceFile",
                          "the length byte of the %1 (%2) is beyond its field of %3 characters"),
               {FieldName(field), std::to_string(length), std::to_string(capacity)});
    }
    // The characters follow the length byte. Because length is at most capacity, the slice stays
    // inside the field.
    return std::string(bytes.substr(at + 1, length));
}

// A one-line name: a control character in it (a carriage return, a tab) cannot have been
// typed, and a raw carriage return would not survive a save and a reload of the data file,
// so each becomes a space.
std::string Name(std::string_view body, std::size_t at, const char* field) {
    std::string name = ShortString(body, at, kNameWidth, field);
    for (char& each : name) {
        const auto byte = static_cast<unsigned char>(each);
        // Catches bytes 0x00–0x1F and DEL; bytes of 0x80 and above are left for the windows-1252
        // conversion.
        if (byte < 0x20 || byte == 0x7F) {
            each = ' ';
        }
    }
    // The conversion can turn one byte into two or three, so the width is cut again after it.
    return CutToWidth(Windows1252ToUtf8(name), kNameWidth);
}

void Row(std::string_view body, std::size_t at, ChoiceField& choice, const char* field) {
    // Read as signed 32-bit, so a negative row reaches SelectChoice and is reported with its sign;
    // the list size is given for comparison.
    const auto index = Load<std::int32_t>(body, at);
    if (!SelectChoice(choice, index)) {
        Refuse(CV_TR_NOOP("RefinanceFile", "the %1 row %2 is not in its list of %3"),
               {FieldName(field), std::to_string(index), std::to_string(choice.Items.size())});
    }
}

} // namespace

// This needs at least four bytes, byte 0 equal to 3 and bytes 1–3 equal to "ref". A length byte of
// 4 followed by "refx" does not match.
bool HasRefBinaryHeader(std::string_view bytes) {
    return bytes.size() > kHeaderText.size() &&
           static_cast<unsigned char>(bytes[0]) == kHeaderText.size() &&
           bytes.substr(1, kHeaderText.size()) == kHeaderText;
}

// The checks run in order: kind of file, header size, version, then body size. A short file that
// is not "ref" is reported as another kind, not as short.
void ReadRefBinary(std::string_view bytes, TAdvRefinTransferClass& rec) {
    // Any other header text, whatever its length byte, is another kind of file.
    if (!HasRefBinaryHeader(bytes))
        RaiseAdvisorError('|');
    // The file begins like a "ref" file but cannot hold the 19-byte header.
    if (bytes.size() < kRefBinaryHeaderSize) {
        Refuse(CV_TR_NOOP("RefinanceFile", "the file is short: %1 bytes of the %2-byte header"),
               {std::to_string(bytes.size()), std::to_string(kRefBinaryHeaderSize)});
    }
    // Only major 1, minor 0 is accepted; any other version gets the same error as a foreign file.
    if (bytes[kHeaderTextField] != 1 || bytes[kHeaderTextField + 1] != 0)
        RaiseAdvisorError('|');
    // 19 + 8643 = 8662 bytes. A longer file is accepted and the bytes past the body are ignored.
    const std::size_t expected = kRefBinaryHeaderSize + kRefBinaryBodySize;
    if (bytes.size() < expected) {
        Refuse(CV_TR_NOOP("RefinanceFile", "the file is short: %1 bytes of %2"),
               {std::to_string(bytes.size()), std::to_string(expected)});
    }
    const std::string_view body = bytes.substr(kRefBinaryHeaderSize, kRefBinaryBodySize);

    // Working on a copy keeps fields the file does not hold at rec's values, and leaves rec
    // untouched if a later field throws.
    TAdvRefinTransferClass read = rec;
    read.AssetName = Name(body, offset::AssetName, CV_TR_NOOP("RefinanceFile", "asset name"));
    Row(body, offset::Deductible, read.Deductible, CV_TR_NOOP("RefinanceFile", "deductible"));
    Row(body, offset::PointsAre, read.PointsAre, CV_TR_NOOP("RefinanceFile", "points-are"));
    // Integer fields have no invalid bit patterns, so they are taken as stored without a check.
    read.YearsUntilSale = Load<std::int16_t>(body, offset::YearsUntilSale);
    read.TaxBracket =
        Number<float>(body, offset::TaxBracket, CV_TR_NOOP("RefinanceFile", "tax bracket"));
    read.DiscountRate =
        Number<float>(body, offset::DiscountRate, CV_TR_NOOP("RefinanceFile", "discount rate"));
    Row(body, offset::InvestDifference, read.InvestDifference,
        CV_TR_NOOP("RefinanceFile", "invest-difference"));
    read.CurrentLender =
        Name(body, offset::CurrentLender, CV_TR_NOOP("RefinanceFile", "current lender"));
    read.CurrentBalance = Number<double>(body, offset::CurrentBalance,
                                         CV_TR_NOOP("RefinanceFile", "current balance"));
    read.PeriodsRemaining = Load<std::int16_t>(body, offset::PeriodsRemaining);
    read.CurrentRate =
        Number<float>(body, offset::CurrentRate, CV_TR_NOOP("RefinanceFile", "current rate"));
    Row(body, offset::CurrentPeriod, read.CurrentPeriod,
        CV_TR_NOOP("RefinanceFile", "current period"));
    read.PossibleLender =
        Name(body, offset::PossibleLender, CV_TR_NOOP("RefinanceFile", "possible lender"));
    read.NewLoanAmount =
        Number<double>(body, offset::NewLoanAmount, CV_TR_NOOP("RefinanceFile", "new loan amount"));
    read.NewPayments = Load<std::int16_t>(body, offset::NewPayments);
    read.NewRate = Number<float>(body, offset::NewRate, CV_TR_NOOP("RefinanceFile", "new rate"));
    Row(body, offset::PossiblePeriod, read.PossiblePeriod,
        CV_TR_NOOP("RefinanceFile", "possible period"));
    read.Points = Number<float>(body, offset::Points, CV_TR_NOOP("RefinanceFile", "points"));
    read.ClosingCosts =
        Number<double>(body, offset::ClosingCosts, CV_TR_NOOP("RefinanceFile", "closing costs"));
    read.PrepaymentPenalty = Number<double>(body, offset::PrepaymentPenalty,
                                            CV_TR_NOOP("RefinanceFile", "prepayment penalty"));
    // Whatever narrative rec held does not carry over into the read record.
    read.NarrativeLines.clear();
    // Committed only here, after every field has been read.
    rec = std::move(read);
}

// The file is read up to kDataFileLimit; on failure its Problem text becomes both the message and
// the reason.
void ReadRefBinaryFile(const std::filesystem::path& path, TAdvRefinTransferClass& rec) {
    const TGuardedRead read = ReadFileGuarded(path, kDataFileLimit);
    if (!read)
        Refuse(read.Problem);
    ReadRefBinary(read.Bytes, rec);
}

} // namespace calvora
