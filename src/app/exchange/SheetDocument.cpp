#include "exchange/SheetDocument.h"

#include "common/QtText.h"
#include "exchange/ChannelSheet.h"
#include "files/FileIo.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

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

QString row(const std::vector<std::string>& cells, const char* tag) {
    QString html = QStringLiteral("<tr>");
    for (const std::string& cell : cells)
        html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), escaped(cell));
    return html + QStringLiteral("</tr>");
}

QString table(const QString& rows) {
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") + rows +
           QStringLiteral("</table>");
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

QPageLayout a4Landscape() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter);
}

} // namespace

std::unique_ptr<QTextDocument> sheetDocument(const exchange::ChannelSheet& sheet) {
    QString channelRows = row(sheet.channelHeader, "th");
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
        writer.setPageLayout(a4Landscape());
        writer.setCreator(QGuiApplication::applicationName());
        document.print(&writer);
    }
    fileio::writeFileAtomically(nativePath(path),
                                std::string_view(bytes.constData(), bytes.size()));
}

void previewSheet(QTextDocument& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(a4Landscape());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* target) { document.print(target); });
    preview.exec();
}

} // namespace ktr::app
