#pragma once

#include <QWidget>

namespace ktr::app {

// A drawing of the handheld radio that marks its programmable keys: P1, P2 and P3 are the top row
// of the keypad, P4 and P5 the two keys on the left side. The drawing keeps its aspect ratio and
// fills at most 305 by 457 pixels.
class RadioPicture : public QWidget {
    Q_OBJECT
public:
    explicit RadioPicture(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ktr::app
