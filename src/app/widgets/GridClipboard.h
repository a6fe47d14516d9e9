#pragma once

#include <QChar>
#include <QRect>
#include <QString>

namespace ktr {

class TextGrid;

// Exchange of a TextGrid's cell blocks with the clipboard as separated text: every field ends
// with the separator, every row with CR LF. An invalid block means the whole grid (copy, cut)
// or open-ended right and below the current cell (paste).
class GridClipboard {
public:
    explicit GridClipboard(TextGrid& grid) : grid_(grid) {}

    QString blockText(const QRect& block, QChar separator = u'\t') const;
    void pasteText(const QRect& block, const QString& text, QChar separator = u'\t');
    void copy(const QRect& block, QChar separator = u'\t') const;
    void cut(const QRect& block, QChar separator = u'\t'); // never empties fixed cells
    void paste(const QRect& block, QChar separator = u'\t');

    // Cut and paste touch only cells whose effective editability is true (off by default).
    bool editableOnly() const { return editableOnly_; }
    void setEditableOnly(bool on) { editableOnly_ = on; }

private:
    QRect blockOrGrid(const QRect& block) const; // an invalid block means the whole grid
    bool mayChange(int c, int r) const;

    TextGrid& grid_;
    bool editableOnly_ = false;
};

} // namespace ktr
