#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace ktr {
struct Codeplug;
enum class ChannelField;
enum class TextId : int;
struct ChannelFieldInfo;
namespace bulk_edits {
struct Outcome;
}
} // namespace ktr

namespace ktr::app {

// The channel grid's right-click menu for a selection of several channels: one value for all
// of them, fill down, transmit = receive + offset, aliases renumbered. The edits themselves
// are the core's (model/BulkEdits.h); this only asks for the value and shows a refusal. Each
// runs within the one user action that chose it, so it is one undo step; a refused one changes
// nothing. Texts are taken when the menu opens, in the interface language.
class BulkEditMenu {
public:
    BulkEditMenu(ktr::Codeplug& codeplug, QWidget& parent);

    // Shows the menu at globalPos for the selected channel rows and runs the edit chosen.
    // Fill down copies the field of grid column `column`.
    void exec(const QPoint& globalPos, const std::vector<int>& rows, int column);

private:
    // Asks for the value where there is one to ask, and makes the edit.
    using Entry = std::function<void()>;

    void addSetEntries(QMenu& menu, const std::vector<int>& rows);
    void addChoices(QMenu& menu, const ktr::ChannelFieldInfo& info, const std::vector<int>& rows);
    void addTone(QMenu& menu, const ktr::ChannelFieldInfo& info, const std::vector<int>& rows);
    void addFillDown(QMenu& menu, const std::vector<int>& rows, int column);
    void addTransmitOffset(QMenu& menu, const std::vector<int>& rows);
    void addRenumber(QMenu& menu, const std::vector<int>& rows);
    QAction* addEntry(QMenu& menu, const char* objectName, const QString& text, Entry entry);
    // Why the edit was refused, in the interface language; nullopt when it was made.
    std::optional<QString> refusal(const ktr::bulk_edits::Outcome& outcome) const;
    // For an edit without a dialog: its refusal as an error message.
    void report(const ktr::bulk_edits::Outcome& outcome);
    QString text(ktr::TextId id) const;

    ktr::Codeplug& codeplug_;
    QWidget& parent_;
    std::vector<Entry> entries_;
};

} // namespace ktr::app
