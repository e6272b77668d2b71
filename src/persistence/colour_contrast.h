#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace calvora {

/// A colour of 8-bit sRGB channels.
struct TRgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
};

/// "#rrggbb" or "#rgb" (hex digits in either case); nothing for anything else.
std::optional<TRgb> ParseHexColour(std::string_view text);

/// Relative luminance of an sRGB colour, 0 (black) to 1 (white): each channel
/// c = v/255 is linearised (c <= 0.03928 ? c/12.92 : ((c+0.055)/1.055)^2.4) and
/// weighted 0.2126 R + 0.7152 G + 0.0722 B, as WCAG 2 defines it.
double RelativeLuminance(TRgb colour);

/// WCAG 2 contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the
/// lighter: 1 (same colour) to 21 (black on white). Normal text needs 4.5 (AA).
double ContrastRatio(TRgb a, TRgb b);

} // namespace calvora
