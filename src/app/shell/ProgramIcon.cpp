/*
 * Paints a stylised radio with an antenna, a body, a display and a grille at five pixel sizes, and
 * bundles the pixmaps into one icon.
 */
#include "app/shell/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ktr::app {
namespace {

QPixmap drawRadio(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing uses a 64-unit grid scaled to the pixmap; at size 16 each unit is a quarter pixel.
    p.scale(size / 64.0, size / 64.0);

    // Antenna, body, display, speaker grille.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawRoundedRect(QRectF(16, 2, 7, 20), 3, 3);
    p.setBrush(QColor(0x1f, 0x4e, 0x8c));
    p.drawRoundedRect(QRectF(14, 16, 36, 46), 7, 7);
    p.setBrush(QColor(0xb8, 0xe0, 0xb0));
    p.drawRoundedRect(QRectF(20, 22, 24, 12), 2, 2);
    p.setPen(QPen(QColor(0xdd, 0xe6, 0xf2), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The grille lines fall at y 41, 46, 51 and 56.
    for (int y = 41; y <= 56; y += 5)
        p.drawLine(QPointF(22, y), QPointF(42, y));
    return pixmap;
}

} // namespace

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(drawRadio(size));
    return icon;
}

} // namespace ktr::app
