/*
 * Turns "#rgb" and "#rrggbb" text into 8-bit channels and computes WCAG 2 luminance and contrast
 * from them. ParseHexColour checks the form and decodes digits with HexDigit, RelativeLuminance
 * linearises each channel with Linear, and ContrastRatio compares the luminances of two colours.
 */
#include "persistence/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace calvora {

namespace {

// Gives the value 0 to 15 of one hex digit in either case, or -1 for any other character, and
// ParseHexColour then refuses the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

std::optional<TRgb> ParseHexColour(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 4 && text.size() != 7)) {
        return std::nullopt;
    }
    // The size check above leaves hex with 3 or 6 characters, so six slots always suffice.
    int digits[6] = {};
    const std::string_view hex = text.substr(1);
    for (std::size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) {
            return std::nullopt;
        }
    }
    auto channel = [&](int high, int low) { return static_cast<std::uint8_t>(high * 16 + low); };
    // The short form repeats each digit: "#f80" gives channel(15,15) = 255, channel(8,8) = 136 and
    // channel(0,0) = 0.
    if (hex.size() == 3) {
        return TRgb{channel(digits[0], digits[0]), channel(digits[1], digits[1]),
                    channel(digits[2], digits[2])};
    }
    return TRgb{channel(digits[0], digits[1]), channel(digits[2], digits[3]),
                channel(digits[4], digits[5])};
}

double RelativeLuminance(TRgb colour) {
    return 0.2126 * Linear(colour.Red) + 0.7152 * Linear(colour.Green) +
           0.0722 * Linear(colour.Blue);
}

double ContrastRatio(TRgb a, TRgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Adding 0.05 keeps black from dividing by zero. White on black gives (1 + 0.05) / (0 + 0.05)
    // = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace calvora
