/*
 * Lays out a refinance record twice from one description: as clipboard text with CRLF line ends
 * and as device-independent report pages. Both list the same three input sections, with captions
 * translated and their "&" markers removed, and follow them with the narrative. The clipboard
 * joins narrative lines into paragraphs, while the report wraps each line by character count
 * through WrapNarrative.
 */
#include "refinance/buf_refinance_output.h"

#include "calculators/calc_buffer.h"
#include "finance/translation.h"

#include <string>

namespace calvora {

namespace {

// Start of every code point of text, and text.size() at the end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte of the form 10xxxxxx continues a UTF-8 code point, and any other byte begins one.
        // For "a" followed by a two-byte character the result is {0, 1, 3}.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    // The end offset lets starts[k] give the bytes of the first k characters and size() - 1 give
    // the character count.
    starts.push_back(text.size());
    return starts;
}

std::string_view TrimRightBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A caption in the interface language with its first `count` "&" removed, as printed and
// copied.
std::string Caption(const std::vector<std::string>& labels, std::size_t index, int count = 1) {
    // at() throws on an index outside the labels; the caption is translated before any "&" is
    // removed.
    std::string text = ShownRefinanceLabels({labels.at(index)}).front();
    for (int i = 0; i < count; ++i)
        text = PrintedLabel(text);
    return text;
}

// The row of a choice as printed: in the interface language.
std::string ShownChoice(const ChoiceField& choice) {
    return ShownRefinanceListText(ChoiceText(choice));
}

// One line of a page: its caption and value.
struct TPageLine {
    std::string Caption;
    std::string Clip;   // clipboard pattern, empty: not copied
    std::string Report; // report pattern, empty: not printed
    // These are the format arguments after the caption, which LineArgs puts first.
    std::vector<FormatArg> Values;
};

struct TPageSection {
    std::string Heading;
    std::vector<TPageLine> Lines;
};

// The three input pages as the clipboard and the report list them; the
// patterns of the two differ only in some widths and decimals.
std::vector<TPageSection> RefinanceSections(const TAdvRefinTransferClass& rec) {
    const auto& general = rec.GeneralLabels;
    const auto& current = rec.CurrentLabels;
    const auto& possible = rec.PossibleLabels;
    // In both patterns a full line is 62 characters when the value fits: 31 + 1 + 30 in the
    // clipboard's text lines, 45 + 1 + 16 elsewhere, and 45 + 1 + 15 plus the "%" for rates. The
    // clipboard shows the discount rate and points with four decimals, the report with two.
    return {
        {TranslateText("RefinanceReport", "General Information:") + " ",
         {
             {Caption(general, reflabel::Asset), "%-31s %30s", "%-45s %16s", {rec.AssetName}},
             {Caption(general, reflabel::Deductible, 2),
              "%-45s %16s",
              "%-45s %16s",
              {ShownChoice(rec.Deductible)}},
             {Caption(general, reflabel::PointsAre),
              "%-45s %16s",
              "%-45s %16s",
              {ShownChoice(rec.PointsAre)}},
             {Caption(general, reflabel::YearsUntilSale),
              "%-45s %16d",
              "%-45s %16d",
              {rec.YearsUntilSale}},
             {Caption(general, reflabel::TaxBracket),
              "%-45s %16.2f",
              "%-45s %16.2f",
              {rec.TaxBracket}},
             {Caption(general, reflabel::DiscountRate),
              "%-45s %15.4f%1s",
              "%-45s %15.2f%1s",
              {rec.DiscountRate, "%"}},
         }},
        {TranslateText("RefinanceReport", "Current Financing:") + " ",
         {
             {Caption(current, reflabel::CurrentLender),
              "%-31s %30s",
              "%-45s %16s",
              {rec.CurrentLender}},
             {Caption(current, reflabel::CurrentBalance),
              "%-45s %16.2m",
              "%-45s %16.2m",
              {rec.CurrentBalance}},
             {Caption(current, reflabel::PeriodsRemaining),
              "%-45s %16d",
              "%-45s %16d",
              {rec.PeriodsRemaining}},
             {Caption(current, reflabel::CurrentRate),
              "%-45s %15.4f%1s",
              "%-45s %15.4f%1s",
              {rec.CurrentRate, "%"}},
             {Caption(current, reflabel::CurrentPeriod),
              "%-45s %16s",
              "%-45s %16s",
              {ShownChoice(rec.CurrentPeriod)}},
         }},
        {TranslateText("RefinanceReport", "Possible Financing:") + " ",
         {
             {Caption(possible, reflabel::PossibleLender),
              "%-31s %30s",
              "%-45s %16s",
              {rec.PossibleLender}},
             {Caption(possible, reflabel::NewLoanAmount),
              "%-45s %16.2m",
              "%-45s %16.2m",
              {rec.NewLoanAmount}},
             {Caption(possible, reflabel::NewPayments),
              "%-45s %16d",
              "%-45s %16d",
              {rec.NewPayments}},
             {Caption(possible, reflabel::NewRate),
              "%-45s %15.4f%1s",
              "%-45s %15.4f%1s",
              {rec.NewRate, "%"}},
             {Caption(possible, reflabel::PossiblePeriod),
              "%-45s %16s",
              "%-45s %16s",
              {ShownChoice(rec.PossiblePeriod)}},
             {Caption(possible, reflabel::Points),
              "%-45s %15.4f%1s",
              "%-45s %15.2f%1s",
              {rec.Points, "%"}},
             {Caption(possible, reflabel::ClosingCosts),
              "%-45s %16.2m",
              "%-45s %16.2m",
              {rec.ClosingCosts}},
             {Caption(possible, reflabel::PrepaymentPenalty),
              "%-45s %16.2m",
              "%-45s %16.2m",
              {rec.PrepaymentPenalty}},
         }},
    };
}

std::vector<FormatArg> LineArgs(const TPageLine& line) {
    // The caption fills the leading %-45s or %-31s of each pattern.
    std::vector<FormatArg> args{FormatArg(line.Caption)};
    args.insert(args.end(), line.Values.begin(), line.Values.end());
    return args;
}

} // namespace

std::vector<std::string> WrapNarrative(std::string_view text, std::size_t width) {
    std::vector<std::string> pieces;
    // Each round takes one piece and recomputes the character starts of what is left.
    while (!text.empty()) {
        const std::vector<std::size_t> starts = CharacterStarts(text);
        const std::size_t characters = starts.size() - 1;
        // The remainder fits, so it becomes the last piece untrimmed.
        if (characters <= width) {
            pieces.emplace_back(text);
            break;
        }
        const std::size_t limit = starts[width]; // bytes of the first `width` characters
        std::size_t end = limit;
        std::size_t rest = limit;
        // text[limit] exists because more than width characters remain. A blank at the limit gives
        // a clean cut; otherwise the break moves back to the last blank, and a word longer than
        // the line is cut at the limit. With width 10, "aaaa bbbbbb cc" has "b" at byte 10 and its
        // last earlier blank at 4, giving "aaaa", and the rest "bbbbbb cc" fits.
        if (text[limit] != ' ') {
            const std::size_t blank = text.substr(0, limit).rfind(' ');
            if (blank != std::string_view::npos) {
                end = blank;
                rest = blank + 1;
            }
        }
        pieces.emplace_back(TrimRightBlanks(text.substr(0, end)));
        text.remove_prefix(rest);
        // Blanks at the start of the next piece are dropped so no line begins indented.
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
    }
    return pieces;
}

std::string RefinanceClipboardText(const TAdvRefinTransferClass& rec, std::string_view title,
                                   const TCalcOutputStyle& style) {
    std::string text(title);
    text += "\r\n\r\n";
    for (const TPageSection& section : RefinanceSections(rec)) {
        text += section.Heading + "\r\n\r\n";
        for (const TPageLine& line : section.Lines)
            text += FormatLine(line.Clip, LineArgs(line), style.Regional) + "\r\n";
        text += "\r\n";
    }
    for (const std::string& line : rec.NarrativeLines)
        text += line.empty() ? std::string("\r\n\r\n") : line + " ";
    return text;
}

TReportPrinterConfig RefinancePrinterConfig() {
    TReportPrinterConfig config;
    // Only the side margins differ from a default-constructed configuration.
    config.MarginLeft = 0.3;
    config.MarginRight = 0.2;
    return config;
}

std::vector<TReportPage> RefinanceReportPages(const TAdvRefinTransferClass& rec,
                                              std::string_view title,
                                              const TCalcOutputStyle& style) {
    // Uses the same configuration as PrinterConfig, so the built pages match the printer set-up
    // that Print sends.
    return BuildReport(RefinancePrinterConfig(), [&](TReportWriter& writer) {
        BeginCalculatorPage(writer, style, kReportCentre, title);
        for (const TPageSection& section : RefinanceSections(rec)) {
            // Headings start at left position 1.65 and narrative pieces at 0.5, while each input
            // line is centred on kReportCentre like the page title.
            writer.PrintLeft(section.Heading, 1.65);
            writer.NewLine();
            writer.NewLine();
            for (const TPageLine& line : section.Lines) {
                writer.PrintCenter(FormatLine(line.Report, LineArgs(line), style.Regional),
                                   kReportCentre);
                writer.NewLine();
            }
            writer.NewLine();
        }
        for (const std::string& line : rec.NarrativeLines) {
            for (const std::string& piece : WrapNarrative(line)) {
                writer.PrintLeft(piece, 0.5);
                writer.NewLine();
            }
            // A blank line follows each narrative line, so an empty line, which wraps to no
            // pieces, prints as one blank line.
            writer.NewLine();
        }
    });
}

} // namespace calvora
