#pragma once

#include <QString>

class QAction;
class QWidget;

namespace ktr {
class EditHistory;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

struct MainPages;

// The Edit menu's commands on whole channel rows: copy, cut and paste through the clipboard,
// insert and delete rows with the rows below shifting. They act on the channel page's selected
// rows (the cursor's row when one cell is selected); a paste lands at the top selected row.
// Each change is one undo step. The items are enabled only while the channel page is shown;
// a text field with the focus keeps its own clipboard keys.
class ChannelRowCommands {
public:
    // The clipboard form that keeps every field of the copied channels, in any language.
    static inline const QString kMimeType = QStringLiteral("application/x-ktr640-channels");

    struct Actions {
        QAction* copy = nullptr;
        QAction* cut = nullptr;
        QAction* paste = nullptr;
        QAction* insert = nullptr;
        QAction* remove = nullptr;
    };

    ChannelRowCommands(Codeplug& codeplug, EditHistory& history, const MainPages& pages,
                       Actions actions, QWidget& window);

    void copy();
    void cut();
    void paste();
    // Asks first when a programmed channel would fall off the end; Cancel changes nothing.
    void insertRows();
    void deleteRows();

private:
    struct Rows {
        int first;
        int count;
    };
    // Completes the row being edited and closes the editors, then gives the selected rows;
    // none when the row could not be completed (the error has been shown).
    Rows prepare() const;
    void putOnClipboard(Rows rows) const;
    bool askToInsert(Rows rows) const;
    void followPage(int index);

    Codeplug& codeplug_;
    EditHistory& history_;
    const MainPages& pages_;
    Actions actions_;
    QWidget& window_;
};

} // namespace ktr::app
