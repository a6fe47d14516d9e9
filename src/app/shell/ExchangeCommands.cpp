/*
 * Handles CSV import, CSV export, print and PDF export of the codeplug. Each first finishes
 * channel editing, closing only the frequency editor, and stops if that fails. Both exports go
 * through saveAs, which asks FileCommands for a name, adds the suffix and runs a writer that shows
 * any error. Import settles unsaved work and reads the file. ImportCsvDialog then plans it against
 * the codeplug, and the plan is applied as one undo step. The print and PDF sheet carry the
 * current file's name and today's date.
 */
#include "app/shell/ExchangeCommands.h"

#include "app/common/ErrorDisplay.h"
#include "app/common/QtText.h"
#include "app/editor/ChannelEditPage.h"
#include "app/exchange/ImportCsvDialog.h"
#include "app/exchange/SheetDocument.h"
#include "app/shell/FileCommands.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/MainPages.h"
#include "core/exchange/ChannelSheet.h"
#include "core/exchange/CsvExport.h"
#include "core/exchange/CsvImport.h"
#include "core/files/FileIo.h"
#include "core/model/Codeplug.h"
#include "core/model/EditHistory.h"

#include <QDate>
#include <QFileInfo>
#include <QTextDocument>

namespace ktr::app {

ExchangeCommands::ExchangeCommands(QWidget& window, Codeplug& codeplug, EditHistory& history,
                                   const MainPages& pages, FileCommands& files)
    : window_(window), codeplug_(codeplug), history_(history), pages_(pages), files_(files) {}

bool ExchangeCommands::prepare() {
    return pages_.finishChannelEditing(ChannelGridOverlays::Closing::FrequencyEditor);
}

// Scans rows 1..kChannels and stops at the first programmed channel; an all-empty table gives
// false.
bool ExchangeCommands::hasProgrammedChannel() const {
    for (int row = 1; row <= ChannelTable::kChannels; ++row)
        if (!codeplug_.channels.isEmpty(row))
            return true;
    return false;
}

// Removes mnemonics and any trailing dots from the menu text, so a title such as "Import CSV..."
// becomes "Import CSV". The filter and suffix are passed through as given.
FileKind ExchangeCommands::kindOf(TextId menuItem, TextId filter, const char* suffix) const {
    QString title = withoutMnemonics(toQString(codeplug_.texts.text(menuItem)));
    while (title.endsWith(u'.'))
        title.chop(1);
    return {title, toQString(codeplug_.texts.text(filter)), QString::fromLatin1(suffix), true};
}

void ExchangeCommands::importCsv() {
    if (!prepare())
        return;
    // Import replaces channels: work not saved yet is settled first.
    if (hasProgrammedChannel() && !files_.settleUnsavedWork())
        return;
    // Unsaved work is settled only when a programmed channel exists; an empty path then ends the
    // import with no change.
    const QString path =
        files_.askOpenFileName(kindOf(TextId::importCsvMenuItem, TextId::csvFileFilter, "csv"));
    if (path.isEmpty())
        return;
    // The read is limited to exchange::kMaxCsvBytes, and a false result from runShowingError ends
    // the import.
    std::string bytes;
    if (!runShowingError(
            &window_, [&] { bytes = fileio::readFile(nativePath(path), exchange::kMaxCsvBytes); }))
        return;
    // Planned against the codeplug as it stands, again whenever the user changes the choice.
    ImportCsvDialog dialog(
        [this, &bytes](exchange::ImportOptions options) {
            // The planner captures bytes by reference. That holds because bytes lives in this
            // function for the whole of dialog.exec().
            return exchange::planImport(bytes, codeplug_, options);
        },
        QFileInfo(path).fileName(), codeplug_.texts, &window_);
    // A rejected dialog, or a plan that carries a refusal, leaves the codeplug unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.plan().refusal)
        return;
    // The apply, the page reload and the closing of the frequency editor all fall inside one
    // history step.
    const EditHistory::Hold oneStep(history_);
    exchange::applyImport(dialog.plan(), codeplug_);
    pages_.loadAll();
    pages_.channelEdit->hideFrequencyEditor();
}

// The suffix is added to the name the user chose, and the writer runs only when the resulting path
// is not empty.
void ExchangeCommands::saveAs(TextId menuItem, TextId filter, const char* suffix,
                              const std::function<void(const QString&)>& write) {
    if (!prepare())
        return;
    const FileKind kind = kindOf(menuItem, filter, suffix);
    const QString path = withSuffix(files_.askSaveFileName(kind), kind.suffix);
    if (!path.isEmpty())
        runShowingError(&window_, [&] { write(path); });
}

void ExchangeCommands::exportCsv() {
    saveAs(TextId::exportCsvMenuItem, TextId::csvFileFilter, "csv",
           [this](const QString& path) { exchange::exportCsvFile(nativePath(path), codeplug_); });
}

// Only the current file's name, without its folder, goes on the sheet, and it is empty when no
// file is current. The date is today's, in ISO form (year-month-day).
std::unique_ptr<QTextDocument> ExchangeCommands::sheetDocument() const {
    const QString file = files_.currentFile();
    const exchange::ChannelSheet sheet = exchange::composeChannelSheet(
        codeplug_, file.isEmpty() ? std::string() : QFileInfo(file).fileName().toStdString(),
        QDate::currentDate().toString(Qt::ISODate).toStdString());
    return app::sheetDocument(sheet);
}

// The document stays alive until previewSheet returns.
void ExchangeCommands::print() {
    if (!prepare())
        return;
    const auto document = sheetDocument();
    previewSheet(*document, &window_);
}

// Each export builds a fresh document, which lives until writeSheetPdf returns.
void ExchangeCommands::exportPdf() {
    saveAs(TextId::exportPdfMenuItem, TextId::pdfFileFilter, "pdf",
           [this](const QString& path) { writeSheetPdf(*sheetDocument(), path); });
}

} // namespace ktr::app
