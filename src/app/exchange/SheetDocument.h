#pragma once

#include <QString>
#include <memory>

class QTextDocument;
class QWidget;

namespace ktr::exchange {
struct ChannelSheet;
}

namespace ktr::app {

// The printed channel list as a rich-text document: the title, the file and the date, the
// programmed channels as a table, the radio-wide settings as a table. Its font falls back to a
// CJK font for Chinese text, so every interface language prints.
std::unique_ptr<QTextDocument> sheetDocument(const exchange::ChannelSheet& sheet);

// The document as a PDF file on A4 landscape, written through a temporary file that replaces
// the old one only when complete. Throws std::runtime_error naming the path.
void writeSheetPdf(QTextDocument& document, const QString& path);

// The print preview of the document on A4 landscape; the user prints from it, or closes it.
void previewSheet(QTextDocument& document, QWidget* parent);

} // namespace ktr::app
