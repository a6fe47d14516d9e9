#pragma once

#include "app/common/MainPage.h"
#include "app/editor/BulkEditMenu.h"
#include "app/editor/ChannelGridOverlays.h"
#include "core/util/Signal.h"

#include <memory>

class QKeyEvent;
class QPainter;
class QRect;
class QWheelEvent;

namespace ktr {
class ChannelTable;
struct Codeplug;
class RadioSettings;
class TextGrid;
class UiTexts;
} // namespace ktr

namespace ktr::app {

// Page 0: the channel grid with its three overlay editors and the button bar of whole-channel
// operations. The grid never edits text itself: it mirrors the channel table, and editing
// happens in the editor laid over the selected cell or by clicking a toggle cell.
class ChannelEditPage : public MainPage {
    Q_OBJECT

public:
    explicit ChannelEditPage(ktr::Codeplug& codeplug, QWidget* parent = nullptr);
    ~ChannelEditPage() override;

    // Shows every cell of the channel table again.
    void load() override;
    // Coming to the front, the page leaves no cell edit open.
    void setActive(bool active) override;

    ktr::TextGrid* grid() const { return grid_; }
    bool frequencyEditorShown() const;
    // Completes the current row while the frequency editor is shown. Throws ConversionError.
    void completeRowIfEditing();
    // Read, write, open and save start here: the row being edited is completed, then the
    // overlay editors close. Throws ConversionError (nothing closed then); the command shows it.
    void finishEditing(ChannelGridOverlays::Closing closing);
    void hideFrequencyEditor();
    void hideToneList();
    void hideAliasEditor();
    void clearFrequencyEditorText();
    // Moves the selection as the program: the row being left is completed and the new cell is
    // activated, also when the selection is already there. Never flips a toggle cell.
    void selectCell(int column, int row);

signals:
    void channelActivated(int row); // the single-channel page follows this row
    void openChannelPage(int row);  // double click on ">>"
    void clearChannelsRequested();  // the clear button; the window asks first

protected:
    // The grid's columns follow its viewport's width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    // The grid's name for a screen reader, in the interface language.
    void nameGrid();
    void buildButtons();
    void connectGrid();
    void connectOverlays();
    void showGridCell(int column, int row);

    // Grid events.
    bool leaveCell();
    void activateCell();
    void onCellPressed();
    void onSelectCell(bool& allow);
    void onKeyDown(QKeyEvent* event);
    void onKeyPress(QString& text);
    void onMouseWheel();
    void onDoubleClick();
    void takeClipboardEdits();
    void onContextMenu(const QPoint& pos);

    // Overlay editors.
    void showToneList(int column, int row);
    // Names the editor by its cell and lays it over the cell.
    void openEditor(QWidget& editor, int column, int row);
    // Tells a screen reader what the cell holds now that an editor closed on it, and that the
    // focus is back on it when it is.
    void announceStored(int column, int row, bool focusBack);
    void drawFocusFrame(QPainter& painter, const QRect& cell) const;
    void toggleCell(int column, int row);
    void onFrequencyEnter();
    void storeFrequencyText();
    void storeToneEntry(bool withIndex);
    void onToneListFocusLost();
    void onAliasEnter();
    void storeAliasText();

    // Button bar.
    void followCursor();
    void onChannelDeleted();

    ktr::Codeplug& codeplug_;
    ktr::ChannelTable& table_;
    const ktr::RadioSettings& settings_;
    ktr::UiTexts& texts_;

    ktr::TextGrid* grid_ = nullptr;
    std::unique_ptr<ChannelGridOverlays> overlays_;
    std::unique_ptr<BulkEditMenu> bulkEditMenu_;

    int toneEditorRow_ = 1;
    bool suppressToggle_ = false;
    bool pressLeaveFailed_ = false;

    ktr::ScopedConnection cellsChanged_;
    ktr::ScopedConnection textsChanged_;
};

} // namespace ktr::app
