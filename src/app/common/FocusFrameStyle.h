#pragma once

#include <QProxyStyle>

namespace ktr::app {

// Qt's Fusion style with the keyboard focus framed, in the palette's highlight colour, on every
// button, check box, drop-down list and number box: Fusion alone frames it on text fields only.
// The program's style (the skins' palettes go with it).
class FocusFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    FocusFrameStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace ktr::app
