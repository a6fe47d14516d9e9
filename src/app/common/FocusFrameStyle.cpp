/*
 * Draws a frame in the palette's highlight colour around push buttons, check boxes, radio buttons,
 * drop-down lists and spin boxes that hold the keyboard focus. The frame goes over what the Fusion
 * base style painted: each draw override lets the base paint first, then calls the shared frame
 * helper.
 */
#include "app/common/FocusFrameStyle.h"

#include <QPainter>
#include <QPen>
#include <QStyleFactory>
#include <QStyleOption>

namespace ktr::app {
namespace {

// Pen width in pixels. The one-pixel inset below keeps this width inside the control's rectangle.
constexpr int kFrameWidth = 2;

void drawFocusFrame(const QStyleOption& option, QPainter& painter) {
    // Controls without focus get nothing beyond the base drawing.
    if (!(option.state & QStyle::State_HasFocus))
        return;
    // Saving and restoring the painter returns its pen, brush and hints to the caller for any
    // later painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(option.palette.color(QPalette::Highlight), kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    // A 100×30 rect at the origin becomes (1,1,98,28); the 2-pixel pen straddles those edges, so
    // the stroke covers pixels 0–2 and 98–100.
    painter.drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace

FocusFrameStyle::FocusFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    // The base style paints first, so the frame lands on top of the control.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (option && painter &&
        (element == CE_PushButton || element == CE_CheckBox || element == CE_RadioButton))
        drawFocusFrame(*option, *painter);
}

void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // Complex controls have the same order: the base drawing first, then the frame.
    if (option && painter && (control == CC_ComboBox || control == CC_SpinBox))
        drawFocusFrame(*option, *painter);
}

} // namespace ktr::app
