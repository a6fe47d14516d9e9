/*
 * Paints a stylised radio on a fixed 200 by 300 canvas and scales it to the widget, centring the
 * canvas along whichever side has room to spare. The size hints and heightForWidth keep layouts
 * close to the 305 by 457 proportion. Each draw function sets its own pen, brush and font.
 * paintEvent calls them body first, so the display, keypad and side keys lie on top of it.
 */
#include "app/settings/RadioPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <array>
#include <utility>

namespace ktr::app {
namespace {

// Preferred and largest size in pixels; half of it is given as the minimum size hint.
constexpr QSize kArea{305, 457};
// The drawing is made on a 200 x 300 canvas, the same proportions as the area.
constexpr QSizeF kCanvas{200.0, 300.0};

// Outline, fill of the programmable keys P1 to P5, fill of the other keys, and their caption
// colour.
const QColor kOutline(0x1a, 0x1a, 0x1a);
const QColor kProgrammable(0xf3, 0x9c, 0x12);
const QColor kKey(0x3c, 0x40, 0x46);
const QColor kKeyText(0xe8, 0xe8, 0xe8);

// Keypad geometry on the canvas.
constexpr double kKeypadLeft = 48.0;
constexpr double kKeyWidth = 32.0;
constexpr double kKeyGap = 9.0;
constexpr double kKeyHeight = 16.0;
constexpr double kTopRowY = 176.0;
constexpr double kRowPitch = 20.0;

// Row 0 is the top row; row 1, column 2 gives x 48 + 2 × 41 = 130 and y 196. The third column ends
// at x 162, the same right edge as the display (48 + 114).
QRectF keyRect(int row, int column) {
    return {kKeypadLeft + column * (kKeyWidth + kKeyGap), kTopRowY + row * kRowPitch, kKeyWidth,
            kKeyHeight};
}

// Outlined rounded key with its caption centred in the given colour.
void drawKey(QPainter& p, const QRectF& rect, const QColor& fill, const QColor& text,
             const QString& caption) {
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(fill);
    p.drawRoundedRect(rect, 3.0, 3.0);
    p.setPen(text);
    p.drawText(rect, Qt::AlignCenter, caption);
}

// The antenna (y 4 to 76) and the knob (y 44 to 70) are drawn before the body, which starts at y
// 62, so the body covers their lower ends.
void drawBody(QPainter& p) {
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(QColor(0x2b, 0x2b, 0x2b));
    p.drawRoundedRect(QRectF(44, 4, 18, 72), 8, 8);   // antenna
    p.drawRoundedRect(QRectF(128, 44, 22, 26), 4, 4); // channel knob

    QLinearGradient shade(30, 0, 180, 0);
    shade.setColorAt(0.0, QColor(0x55, 0x5a, 0x61));
    shade.setColorAt(1.0, QColor(0x2a, 0x2d, 0x31));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(30, 62, 150, 232), 20, 20);

    p.setPen(QPen(QColor(0x15, 0x15, 0x15), 2.4, Qt::SolidLine, Qt::RoundCap));
    // Five grille lines, at y 80, 86, 92, 98 and 104.
    for (double y = 80; y <= 104; y += 6)
        p.drawLine(QPointF(72, y), QPointF(138, y)); // speaker grille
}

// The font is taken by value, so size and weight changes stay inside this call and each function
// starts from the widget's font.
void drawDisplay(QPainter& p, QFont font) {
    const QRectF display(48, 116, 114, 50);
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(QColor(0x9f, 0xd3, 0x9a));
    p.drawRoundedRect(display, 4, 4);
    p.setPen(QColor(0x1f, 0x3a, 0x1f));
    font.setPixelSize(8);
    p.setFont(font);
    p.drawText(display.adjusted(6, 4, -6, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("KTR640"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.drawText(display.adjusted(0, 10, 0, 0), Qt::AlignCenter, QStringLiteral("CH-001"));
}

void drawKeypad(QPainter& p, QFont font) {
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    for (int column = 0; column < 3; ++column)
        drawKey(p, keyRect(0, column), kProgrammable, kOutline,
                QStringLiteral("P%1").arg(column + 1));

    // The twelve keys fill rows 1 to 4 left to right: index 9, "*", lands in row 4, column 0.
    static const std::array<const char*, 12> kDigits = {"1", "2", "3", "4", "5", "6",
                                                        "7", "8", "9", "*", "0", "#"};
    for (int i = 0; i < static_cast<int>(kDigits.size()); ++i)
        drawKey(p, keyRect(1 + i / 3, i % 3), kKey, kKeyText,
                QString::fromLatin1(kDigits[static_cast<std::size_t>(i)]));
}

// The two keys on the left side, named beside the body.
void drawSideKeys(QPainter& p, QFont font, const QColor& labelColour) {
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    // P4 and P5 stand at canvas y 108 and 146, each 30 high, just left of the body edge at x 30;
    // their names sit right-aligned in the 20-wide strip beside them.
    for (const auto& [key, top] : {std::pair{4, 108.0}, std::pair{5, 146.0}}) {
        p.setPen(QPen(kOutline, 0.8));
        p.setBrush(kProgrammable);
        p.drawRoundedRect(QRectF(22, top, 10, 30), 3, 3);
        // The names lie outside the body on the page background, so they use the palette's window
        // text colour, not a fixed key colour.
        p.setPen(labelColour);
        p.drawText(QRectF(0, top, 20, 30), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("P%1").arg(key));
    }
}

} // namespace

RadioPicture::RadioPicture(QWidget* parent) : QWidget(parent) {
    setMaximumSize(kArea);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // With height-for-width set, layouts that honour it ask heightForWidth for the height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize RadioPicture::sizeHint() const {
    return kArea;
}

QSize RadioPicture::minimumSizeHint() const {
    return kArea / 2;
}

int RadioPicture::heightForWidth(int width) const {
    // Integer arithmetic: width 200 gives 200 × 457 / 305 = 299.
    return width * kArea.height() / kArea.width();
}

void RadioPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The smaller ratio makes the whole canvas fit: a 305 by 457 widget gives min(1.525, 1.523) =
    // 1.523.
    const double scale = std::min(width() / kCanvas.width(), height() / kCanvas.height());
    // Half the unused width or height goes on each side, centring the drawing.
    p.translate((width() - kCanvas.width() * scale) / 2, (height() - kCanvas.height() * scale) / 2);
    p.scale(scale, scale);

    drawBody(p);
    drawDisplay(p, font());
    drawKeypad(p, font());
    drawSideKeys(p, font(), palette().color(QPalette::WindowText));
}

} // namespace ktr::app
