#pragma once

#include "calculators/calc_buffer_lines.h"
#include "calculators/report_page.h"
#include "refinance/buf_refinance_records.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calvora {

/// Widest narrative piece of the printed report, in characters.
inline constexpr std::size_t kNarrativeReportWidth = 85;

/// Cuts a narrative paragraph into printed pieces of at most `width`
/// characters (UTF-8 code points): a piece ends at the width when the next
/// character is a blank, else at the last blank within the width (trailing
/// blanks dropped), else at the width; blanks that start the rest are skipped.
std::vector<std::string> WrapNarrative(std::string_view text,
                                       std::size_t width = kNarrativeReportWidth);

/// The text Copy puts on the clipboard: the title, the three input pages as
/// "\r\n"-ended label and value lines, then the narrative lines, each followed
/// by a blank (an empty line gives a paragraph break instead).
std::string RefinanceClipboardText(const TAdvRefinTransferClass& rec, std::string_view title,
                                   const TCalcOutputStyle& style);

/// Printer set-up of the refinance report: margins 0.3 inch left and 0.2 right.
TReportPrinterConfig RefinancePrinterConfig();

/// The printed report: the bold title, the three input pages as lines
/// centred on 4.25 inches, then the narrative wrapped at 85 characters from
/// 0.5 inch; pages break where the text passes the bottom of the page.
std::vector<TReportPage> RefinanceReportPages(const TAdvRefinTransferClass& rec,
                                              std::string_view title,
                                              const TCalcOutputStyle& style);

} // namespace calvora
