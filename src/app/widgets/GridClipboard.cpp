// Exchange of cell blocks with the clipboard as separated text (tab for the clipboard keys).
#include "widgets/TStringAlignGrid.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ktr {

QString TStringAlignGrid::blockText(const QRect& block, QChar separator) const {
    const QRect b = isValidBlock(block) ? block : QRect(0, 0, colCount(), rowCount());
    QString text;
    for (int r = b.top(); r <= b.bottom(); ++r) {
        for (int c = b.left(); c <= b.right(); ++c) {
            text += cells(c, r);
            text += separator;
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

void TStringAlignGrid::pasteText(const QRect& block, const QString& text, QChar separator) {
    // Without a valid block the paste starts at the current cell and is open-ended.
    const bool open = !isValidBlock(block);
    const QPoint origin = open ? current_ : block.topLeft();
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
            if (r >= rowCount())
                setRowCount(r + 1);
            if (c >= colCount())
                setColCount(c + 1);
            if (!clipboardEditableOnly_ || effectiveEditable(c, r))
                setCells(c, r, field);
        }
    }
}

void TStringAlignGrid::copyToClipboard(const QRect& block, QChar separator) const {
    QGuiApplication::clipboard()->setText(blockText(block, separator));
}

void TStringAlignGrid::cutToClipboard(const QRect& block, QChar separator) {
    copyToClipboard(block, separator);
    const QRect b = isValidBlock(block) ? block : QRect(0, 0, colCount(), rowCount());
    // Headers are not data: a cut never empties fixed cells.
    for (int r = std::max(b.top(), fixedRows()); r <= b.bottom() && r < rowCount(); ++r)
        for (int c = std::max(b.left(), fixedCols()); c <= b.right() && c < colCount(); ++c)
            if (!clipboardEditableOnly_ || effectiveEditable(c, r))
                setCells(c, r, QString());
}

void TStringAlignGrid::pasteFromClipboard(const QRect& block, QChar separator) {
    pasteText(block, QGuiApplication::clipboard()->text(), separator);
}

} // namespace ktr
