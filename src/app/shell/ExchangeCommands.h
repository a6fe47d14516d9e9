#pragma once

#include "core/i18n/TextCatalog.h"

#include <functional>
#include <memory>

class QString;
class QTextDocument;
class QWidget;

namespace ktr {
class EditHistory;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

class FileCommands;
struct FileKind;
struct MainPages;

// Import CSV, Export CSV, Print and Export PDF of the File menu: the channels to and from the
// channel CSV of other programming tools and repeater directories, and the channel list on
// paper or as PDF. Each starts as Save does, with the row being edited completed.
class ExchangeCommands {
public:
    // files: the dialogs to ask with, the file the codeplug belongs to and the question about
    // unsaved work.
    ExchangeCommands(QWidget& window, Codeplug& codeplug, EditHistory& history,
                     const MainPages& pages, FileCommands& files);

    // Shows what the import of the chosen file would do; on the user's confirmation the channels
    // go into the codeplug, all at once, as one undo step. Into a codeplug with programmed
    // channels, work not saved is settled first (Save, Don't Save, Cancel).
    void importCsv();
    void exportCsv();
    // The print preview of the channel list, from which the user prints.
    void print();
    void exportPdf();

private:
    // The document Print and Export PDF draw, from the codeplug as it stands.
    std::unique_ptr<QTextDocument> sheetDocument() const;
    bool prepare();
    bool hasProgrammedChannel() const;
    // Titled by the menu item that asks.
    FileKind kindOf(TextId menuItem, TextId filter, const char* suffix) const;
    // Asks where to save, then writes there; a failure is shown.
    void saveAs(TextId menuItem, TextId filter, const char* suffix,
                const std::function<void(const QString&)>& write);

    QWidget& window_;
    Codeplug& codeplug_;
    EditHistory& history_;
    const MainPages& pages_;
    FileCommands& files_;
};

} // namespace ktr::app
