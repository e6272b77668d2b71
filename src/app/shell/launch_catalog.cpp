/*
 * Holds the fixed list of launchers, one per tool kind, and paints each kind's icon at run time
 * instead of loading image files. Lookups by kind scan the tables linearly. The launcher table
 * keeps the menu and group-box order, while the style table has its own order, so each is searched
 * by its kind field. LaunchIcon builds a multi-size icon from a shaded tile carrying either a text
 * symbol or, for two kinds, a picture drawn with paths. The texts stay in English here and are
 * only marked for translation under the LaunchCatalog context.
 */
#include "app/shell/launch_catalog.h"

#include <array>

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Each row gives kind, group, button caption, menu caption, hint, object name and help topic in
// LaunchEntry's field order. The row order is the order LaunchEntries returns, which the main
// window follows for both its menus and its group boxes. QT_TRANSLATE_NOOP only marks the English
// text for extraction; translation happens where the text is shown, through kLaunchTextContext.
constexpr std::array<LaunchEntry, kToolKindCount> kEntries = {{
    {ToolKind::AccelPayment, LaunchGroup::Loan,
     QT_TRANSLATE_NOOP("LaunchCatalog", "Accelerated Payment"),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Accelerated Payment..."),
     QT_TRANSLATE_NOOP("LaunchCatalog",
                       "Calculates the effect of regular\rextra payments on a loan."),
     "btnAccelPmt", 32},
    {ToolKind::AutomobileLoan, LaunchGroup::Loan,
     QT_TRANSLATE_NOOP("LaunchCatalog", "Automobile Loan"),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Automobile Loan..."),
     QT_TRANSLATE_NOOP("LaunchCatalog", "A loan calculator incorporating\r\na cash down payment"),
     "btnAutoLoan", 5230},
    {ToolKind::BalloonPayment, LaunchGroup::Loan,
     QT_TRANSLATE_NOOP("LaunchCatalog", "Balloon Payment"),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Balloon Payment..."),
     QT_TRANSLATE_NOOP(
         "LaunchCatalog",
         "Calculate for the unknown value which results\rin specified balloon balance."),
     "btnBalloonPmt", 92},
    {ToolKind::Interest, LaunchGroup::Loan, QT_TRANSLATE_NOOP("LaunchCatalog", "Comp/&Simple Int"),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Comp/&Simple Int..."),
     QT_TRANSLATE_NOOP("LaunchCatalog",
                       "Calculate either compound or\r\nsimple interest for exact number of days"),
     "btnInterest", 50},
    {ToolKind::Loan, LaunchGroup::Loan, QT_TRANSLATE_NOOP("LaunchCatalog", "Loan"),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Loan..."),
     QT_TRANSLATE_NOOP("LaunchCatalog",
                       "Solve for any unknown\ramount of loan, rate, term or payment amount."),
     "btnLoan", 8},
    {ToolKind::MortgageLoan, LaunchGroup::Loan, QT_TRANSLATE_NOOP("LaunchCatalog", "Mortgage Loan"),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Mortgage Loan..."),
     QT_TRANSLATE_NOOP(
         "LaunchCatalog",
         "A loan calculator incorporating a cash down\r\npayment as percent of loan amount"),
     "btnMortgage", 5250},
    {ToolKind::RemainingBalance, LaunchGroup::Loan,
     QT_TRANSLATE_NOOP("LaunchCatalog", "Remaining Balance"),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Remaining Balance..."),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Calculate the balloon or\rbalance of a loan."),
     "btnRemBal", 91},
    {ToolKind::Amortization, LaunchGroup::Schedules,
     QT_TRANSLATE_NOOP("LaunchCatalog", "Amortization"),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Amortization..."),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Create a simple amortization schedule."),
     "btnAmortization", 436},
    {ToolKind::Refinance, LaunchGroup::Advisers, QT_TRANSLATE_NOOP("LaunchCatalog", "Refinance"),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Refinance..."),
     QT_TRANSLATE_NOOP("LaunchCatalog", "Does it pay to refinance a loan?"), "btnRefinance", 94},
}};

// Pairs a kind with its tile colour and the symbol written on the tile.
struct IconStyle {
    ToolKind kind;
    QColor color;
    const char16_t* symbol; // empty: a drawn picture
};

// Rows need not follow the order of kEntries, because StyleOf finds a row by its kind. The rows
// with an empty symbol get a picture drawn with paths in PaintTile.
const std::array<IconStyle, kToolKindCount> kStyles = {{
    {ToolKind::Interest, QColor(0x2e, 0x7d, 0x32), u"%"},
    {ToolKind::AccelPayment, QColor(0xef, 0x6c, 0x00), u"\u00bb"},
    {ToolKind::BalloonPayment, QColor(0xc6, 0x28, 0x28), u""},
    {ToolKind::Loan, QColor(0x15, 0x65, 0xc0), u"$"},
    {ToolKind::RemainingBalance, QColor(0x6a, 0x1b, 0x9a), u"\u2696"},
    {ToolKind::AutomobileLoan, QColor(0x00, 0x83, 0x8f), u""},
    {ToolKind::MortgageLoan, QColor(0x8d, 0x6e, 0x63), u"\u2302"},
    {ToolKind::Amortization, QColor(0x37, 0x47, 0x4f), u"\u25a6"},
    {ToolKind::Refinance, QColor(0x00, 0x69, 0x5c), u"\u21bb"},
}};

// Draws a white balloon: an ellipse 40% of the tile wide and 46% high, starting 18% below the top,
// with a curved string 4% of the tile thick that ends 12% above the bottom. For the 31-wide tile
// of a 32-pixel icon, the ball is 12.4 by about 14.3 pixels.
void DrawBalloon(QPainter& p, const QRectF& r) {
    const QRectF ball(r.center().x() - r.width() * 0.2, r.top() + r.height() * 0.18,
                      r.width() * 0.4, r.height() * 0.46);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(ball);
    QPainterPath string;
    string.moveTo(ball.center().x(), ball.bottom());
    // The two control points sit on opposite sides of the centre line, which gives the string an S
    // bend; the end point is back on the centre line.
    string.cubicTo(ball.center().x() - r.width() * 0.08, ball.bottom() + r.height() * 0.1,
                   ball.center().x() + r.width() * 0.08, ball.bottom() + r.height() * 0.14,
                   ball.center().x(), r.bottom() - r.height() * 0.12);
    // The pen and brush are swapped after the ellipse, so the ball is filled with no outline and
    // the string is stroked with no fill.
    p.setPen(QPen(Qt::white, r.width() * 0.04));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
}

// Draws a white car silhouette: a closed body outline built from fractions of the tile, plus two
// wheels 15% of the tile across. The wheels are centred at 64% of the height, just below the
// body's bottom edge at 62%, so they overlap it.
void DrawCar(QPainter& p, const QRectF& r) {
    const double w = r.width();
    const double h = r.height();
    QPainterPath body;
    body.moveTo(r.left() + w * 0.16, r.top() + h * 0.62);
    body.lineTo(r.left() + w * 0.16, r.top() + h * 0.50);
    body.lineTo(r.left() + w * 0.30, r.top() + h * 0.48);
    body.lineTo(r.left() + w * 0.38, r.top() + h * 0.32);
    body.lineTo(r.left() + w * 0.64, r.top() + h * 0.32);
    body.lineTo(r.left() + w * 0.74, r.top() + h * 0.48);
    body.lineTo(r.left() + w * 0.84, r.top() + h * 0.52);
    body.lineTo(r.left() + w * 0.84, r.top() + h * 0.62);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(body);
    const double wheel = w * 0.15;
    p.drawEllipse(QPointF(r.left() + w * 0.32, r.top() + h * 0.64), wheel / 2, wheel / 2);
    p.drawEllipse(QPointF(r.left() + w * 0.68, r.top() + h * 0.64), wheel / 2, wheel / 2);
}

// Paints one icon size. The square starts transparent, then gets a rounded tile shaded top to
// bottom from a lighter to a darker form of the kind's colour, and finally the symbol or picture
// on top.
QPixmap PaintTile(const IconStyle& style, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The tile is inset by half a pixel so its antialiased edge falls on pixel centres; for size
    // 32 it spans 0.5 to 31.5.
    const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    shade.setColorAt(0, style.color.lighter(125));
    shade.setColorAt(1, style.color.darker(110));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // The corner radius scales with the icon: 7.04 pixels at size 32.
    p.drawRoundedRect(tile, size * 0.22, size * 0.22);

    const QString symbol = QString::fromUtf16(style.symbol);
    // An empty symbol string means a drawn picture instead of text.
    if (!symbol.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        // The glyph is 62% of the icon size, truncated: 19 pixels at size 32.
        font.setPixelSize(static_cast<int>(size * 0.62));
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(tile, Qt::AlignCenter, symbol);
    } else if (style.kind == ToolKind::BalloonPayment) {
        DrawBalloon(p, tile);
    } else {
        DrawCar(p, tile);
    }
    return pixmap;
}

// An unlisted kind gets the first style rather than an error.
const IconStyle& StyleOf(ToolKind kind) {
    for (const IconStyle& style : kStyles)
        if (style.kind == kind)
            return style;
    return kStyles.front();
}

} // namespace

// The span views a namespace-scope array, so it stays valid for the whole run.
std::span<const LaunchEntry> LaunchEntries() {
    return kEntries;
}

// Same fallback as StyleOf: a kind missing from the table returns the first entry.
const LaunchEntry& LaunchEntryOf(ToolKind kind) {
    for (const LaunchEntry& entry : kEntries)
        if (entry.kind == kind)
            return entry;
    return kEntries.front();
}

QColor LaunchColor(ToolKind kind) {
    return StyleOf(kind).color;
}

// One pixmap per size lets Qt pick the nearest one for menus (16) and the main window's 28-pixel
// launch buttons. Each call repaints all five sizes.
QIcon LaunchIcon(ToolKind kind) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(PaintTile(StyleOf(kind), size));
    return icon;
}
