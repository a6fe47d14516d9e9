#pragma once

#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPageLayout;
class QTextDocument;
class QWidget;

namespace ktr::exchange {
struct ChannelSheet;
}

namespace ktr::app {

// The printed channel list as a rich-text document: the title, the file and the date, the
// programmed channels as a table as wide as the page, whose header row comes again on every
// page, the radio-wide settings as a table. Its font falls back to a CJK font for Chinese
// text, so every interface language prints.
std::unique_ptr<QTextDocument> sheetDocument(const exchange::ChannelSheet& sheet);

// A4 portrait: the table's columns fit its width, and a page holds half again as many rows as
// a landscape one.
QPageLayout sheetPageLayout();

// Lays the document out in pages of the device's printable area, less a line for the page
// number, at the device's resolution. Printing does this itself; tests measure the pages.
void layOutSheet(QTextDocument& document, QPagedPaintDevice& device);

// Prints the document on the device page by page, "page / pages" at the foot of each.
void printSheet(QTextDocument& document, QPagedPaintDevice& device);

// The document as a PDF file, written through a temporary file that replaces the old one only
// when complete. Throws std::runtime_error naming the path.
void writeSheetPdf(QTextDocument& document, const QString& path);

// The print preview of the document; the user prints from it, or closes it.
void previewSheet(QTextDocument& document, QWidget* parent);

} // namespace ktr::app
