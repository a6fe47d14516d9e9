#pragma once

#include <QPoint>
#include <QString>
#include <functional>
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
// are the core's (model/BulkEdits.h); this only asks for the value. Each runs within the one
// user action that chose it, so it is one undo step. Texts are taken when the menu opens, in
// the interface language.
class BulkEditMenu {
public:
    BulkEditMenu(ktr::Codeplug& codeplug, QWidget& parent);

    // Shows the menu at globalPos for the selected channel rows and runs the edit chosen.
    // Fill down copies the field of grid column `column`.
    void exec(const QPoint& globalPos, const std::vector<int>& rows, int column);

private:
    using Edit = std::function<ktr::bulk_edits::Outcome()>;

    void addSetEntries(QMenu& menu, const std::vector<int>& rows);
    void addChoices(QMenu& menu, const ktr::ChannelFieldInfo& info, const std::vector<int>& rows);
    void addTone(QMenu& menu, const ktr::ChannelFieldInfo& info, const std::vector<int>& rows);
    void addFillDown(QMenu& menu, const std::vector<int>& rows, int column);
    void addTransmitOffset(QMenu& menu, const std::vector<int>& rows);
    void addRenumber(QMenu& menu, const std::vector<int>& rows);
    // An entry that runs `edit` when chosen; a null edit (the user cancelled) does nothing.
    QAction* addEntry(QMenu& menu, const char* objectName, const QString& text,
                      std::function<Edit()> ask);
    void report(const ktr::bulk_edits::Outcome& outcome);
    QString text(ktr::TextId id) const;

    ktr::Codeplug& codeplug_;
    QWidget& parent_;
    std::vector<std::function<Edit()>> entries_;
};

} // namespace ktr::app
