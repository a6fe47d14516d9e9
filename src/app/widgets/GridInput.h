#pragma once

#include <QPoint>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace ktr {

class TextGrid;

// Keyboard, mouse and wheel handling of a TextGrid: the grid's event handlers pass their events
// here. Keeps the state of a mouse gesture (selecting or sizing a column).
class GridInput {
public:
    explicit GridInput(TextGrid& grid) : grid_(grid) {}

    void keyPress(QKeyEvent* event);
    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    void mouseDoubleClick(QMouseEvent* event);
    void wheel(QWheelEvent* event);

private:
    bool clipboardKey(QKeyEvent* event);
    bool navigationKey(QKeyEvent* event);
    bool contextMenuKey(QKeyEvent* event); // Menu key, Shift+F10
    int sizingEdgeAt(const QPoint& viewportPos, int& col) const;
    void wheelNotch(int notch);

    TextGrid& grid_;
    enum class Drag { None, Selecting, SizingCol };
    Drag drag_ = Drag::None;
    int sizingIndex_ = -1;
    int sizingOrigin_ = 0;
    QPoint pressedCell_{-1, -1};
    bool pressedOnCurrent_ = false;
    bool releaseAfterDoubleClick_ = false;
    int wheelAccumulator_ = 0;
};

} // namespace ktr
