#include "calculators/report_text_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace calvora {

namespace {

// One cell per character: a UTF-8 text ("Jürgen", a German caption) takes as many columns
// as it has characters, and a text written over another replaces whole characters.
using TextLine = std::vector<std::string>;
using TextGrid = std::map<long, TextLine>;

TextLine Characters(const std::string& text) {
    TextLine cells;
    for (const char byte : text) {
        const bool continuation = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (continuation && !cells.empty())
            cells.back() += byte;
        else
            cells.emplace_back(1, byte);
    }
    return cells;
}

void PutText(TextLine& line, long column, const TextLine& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const long at = column + static_cast<long>(i);
        if (at < 0 || cells[i] == " ")
            continue;
        if (line.size() <= static_cast<std::size_t>(at))
            line.resize(static_cast<std::size_t>(at) + 1, " ");
        line[static_cast<std::size_t>(at)] = cells[i];
    }
}

std::string RenderPage(const TReportPage& page, double linesPerInch, double charsPerInch) {
    TextGrid grid;
    for (const TReportText& item : page.Texts) {
        // Baselines lie at the bottom of their line: y = 1/6" is row 0 at 6 lines per inch.
        const long row = std::lround(item.Y * linesPerInch) - 1;
        const TextLine cells = Characters(item.Text);
        const double width = static_cast<double>(cells.size());
        double column = item.X * charsPerInch;
        if (item.Align == TReportAlign::Right)
            column -= width;
        else if (item.Align == TReportAlign::Center)
            column -= width / 2;
        PutText(grid[std::max(row, 0L)], std::lround(column), cells);
    }
    std::string out;
    long nextRow = 0;
    for (auto& [row, line] : grid) {
        out.append(static_cast<std::size_t>(row - nextRow), '\n');
        while (!line.empty() && line.back() == " ")
            line.pop_back();
        for (const std::string& cell : line)
            out += cell;
        out += '\n';
        nextRow = row + 1;
    }
    return out;
}

} // namespace

double CharsPerInchForFont(int fontSize) {
    return fontSize > 0 ? 72.0 / (0.6 * fontSize) : 12.0;
}

std::string RenderReportText(const std::vector<TReportPage>& pages, double linesPerInch,
                             double charsPerInch) {
    if (linesPerInch <= 0)
        linesPerInch = 6;
    if (charsPerInch <= 0)
        charsPerInch = 12;
    std::string out;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            out += '\f';
        out += RenderPage(pages[i], linesPerInch, charsPerInch);
    }
    return out;
}

} // namespace calvora
