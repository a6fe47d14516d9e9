// Exchange of cell blocks with the clipboard as separated text (tab for the clipboard keys).
#include "app/widgets/GridClipboard.h"

#include "app/widgets/TextGrid.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ktr {

QString GridClipboard::blockText(const QRect& block, QChar separator) const {
    const QRect b = blockOrGrid(block);
    QString text;
    for (int r = b.top(); r <= b.bottom(); ++r) {
        for (int c = b.left(); c <= b.right(); ++c) {
            text += grid_.cells(c, r);
            text += separator;
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

void GridClipboard::pasteText(const QRect& block, const QString& text, QChar separator) {
    // Without a valid block the paste starts at the current cell and is open-ended.
    const bool open = !grid_.isValidBlock(block);
    const QPoint origin = open ? QPoint(grid_.col(), grid_.row()) : block.topLeft();
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList lines = normalized.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int r = origin.y() + static_cast<int>(i);
        if (!open && r > block.bottom())
            break;
        QString rest = lines[i] + separator;
        // The appended separator leaves one character after the last field: stop there.
        for (int c = origin.x(); rest.size() > 1 && (open || c <= block.right()); ++c) {
            const qsizetype end = rest.indexOf(separator);
            const QString field = rest.left(end);
            rest.remove(0, end + 1);
            if (r >= grid_.rowCount())
                grid_.setRowCount(r + 1);
            if (c >= grid_.colCount())
                grid_.setColCount(c + 1);
            if (mayChange(c, r))
                grid_.setCells(c, r, field);
        }
    }
}

QRect GridClipboard::blockOrGrid(const QRect& block) const {
    return grid_.isValidBlock(block) ? block : QRect(0, 0, grid_.colCount(), grid_.rowCount());
}

bool GridClipboard::mayChange(int c, int r) const {
    return !editableOnly_ || grid_.style().effectiveEditable(c, r);
}

void GridClipboard::copy(const QRect& block, QChar separator) const {
    QGuiApplication::clipboard()->setText(blockText(block, separator));
}

void GridClipboard::cut(const QRect& block, QChar separator) {
    copy(block, separator);
    const QRect b = blockOrGrid(block);
    // Headers are not data: a cut never empties fixed cells.
    for (int r = std::max(b.top(), grid_.fixedRows()); r <= b.bottom() && r < grid_.rowCount(); ++r)
        for (int c = std::max(b.left(), grid_.fixedCols()); c <= b.right() && c < grid_.colCount();
             ++c)
            if (mayChange(c, r))
                grid_.setCells(c, r, QString());
}

void GridClipboard::paste(const QRect& block, QChar separator) {
    pasteText(block, QGuiApplication::clipboard()->text(), separator);
}

} // namespace ktr
