#include "app/exchange/SheetDocument.h"

#include "app/common/QtText.h"
#include "core/exchange/ChannelSheet.h"
#include "core/files/FileIo.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>

namespace ktr::app {
namespace {

// Families tried for characters the interface font lacks (Chinese on an English desktop).
const QStringList& cjkFamilies() {
    static const QStringList families = {QStringLiteral("WenQuanYi Micro Hei"),
                                         QStringLiteral("Noto Sans CJK SC"),
                                         QStringLiteral("Noto Sans SC")};
    return families;
}

QFont sheetFont() {
    QFont font = QGuiApplication::font();
    font.setFamilies(QStringList{font.family()} + cjkFamilies());
    font.setPointSizeF(9);
    return font;
}

QString escaped(const std::string& text) {
    return toQString(text).toHtmlEscaped();
}

// Cell padding in pixels at 96 dpi: enough to keep the texts off the rules, little enough that
// a page holds many rows.
constexpr int kCellPadding = 1;

QString row(const std::vector<std::string>& cells, const char* tag) {
    QString html = QStringLiteral("<tr>");
    for (const std::string& cell : cells)
        html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), escaped(cell));
    return html + QStringLiteral("</tr>");
}

QString table(const QString& rows) {
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                          "cellpadding=\"%1\">")
               .arg(kCellPadding) +
           rows + QStringLiteral("</table>");
}

// Label and value pairs side by side, so the settings take a third of the height.
QString settingsTable(const exchange::ChannelSheet& sheet) {
    constexpr std::size_t kPairsPerRow = 3;
    QString rows;
    for (std::size_t i = 0; i < sheet.settings.size(); i += kPairsPerRow) {
        std::vector<std::string> cells;
        for (std::size_t k = i; k < std::min(i + kPairsPerRow, sheet.settings.size()); ++k) {
            cells.push_back(sheet.settings[k].label);
            cells.push_back(sheet.settings[k].value);
        }
        rows += row(cells, "td");
    }
    return table(rows);
}

// Room at the foot of each page for its number.
qreal footerHeight(const QTextDocument& document, QPaintDevice& device) {
    return 1.5 * QFontMetricsF(document.defaultFont(), &device).height();
}

} // namespace

QPageLayout sheetPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter);
}

void layOutSheet(QTextDocument& document, QPagedPaintDevice& device) {
    // Laid out at the device's resolution and without the 2 cm margin that printing an
    // unpaginated document adds inside the page's own margins: the page's width is the table's.
    document.documentLayout()->setPaintDevice(&device);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(0);
    document.rootFrame()->setFrameFormat(root);
    document.setPageSize(QSizeF(device.width(), device.height() - footerHeight(document, device)));
}

void printSheet(QTextDocument& document, QPagedPaintDevice& device) {
    layOutSheet(document, device);
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    const QSizeF page = document.pageSize();
    const int pages = document.pageCount();
    painter.setFont(QFont(document.defaultFont(), &device));
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device.newPage();
        const QRectF shown(0, i * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
        painter.drawText(QRectF(0, page.height(), page.width(), footerHeight(document, device)),
                         Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("%1 / %2").arg(i + 1).arg(pages));
    }
}

std::unique_ptr<QTextDocument> sheetDocument(const exchange::ChannelSheet& sheet) {
    // The header row in <thead>: each page starts with it.
    QString channelRows =
        QStringLiteral("<thead>") + row(sheet.channelHeader, "th") + QStringLiteral("</thead>");
    for (const auto& channel : sheet.channels)
        channelRows += row(channel, "td");
    const QString html =
        // The heading keeps the spaces the texts put between the file and the date.
        QStringLiteral("<h2>%1</h2><p style=\"white-space:pre-wrap\">%2<br/>%3</p>%4<h3>%5</h3>%6")
            .arg(escaped(sheet.title), escaped(sheet.fileAndDate), escaped(sheet.channelsInUse),
                 table(channelRows), escaped(sheet.settingsTitle), settingsTable(sheet));
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(sheetFont());
    document->setHtml(html);
    return document;
}

void writeSheetPdf(QTextDocument& document, const QString& path) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(sheetPageLayout());
        writer.setCreator(QGuiApplication::applicationName());
        printSheet(document, writer);
    }
    document.documentLayout()->setPaintDevice(nullptr); // the writer is gone
    fileio::writeFileAtomically(nativePath(path),
                                std::string_view(bytes.constData(), bytes.size()));
}

void previewSheet(QTextDocument& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(sheetPageLayout());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* target) { printSheet(document, *target); });
    preview.exec();
    document.documentLayout()->setPaintDevice(nullptr); // the printer goes now
}

} // namespace ktr::app
