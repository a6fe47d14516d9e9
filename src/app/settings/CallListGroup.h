#pragma once

#include "core/util/Signal.h"

#include <QGroupBox>

class QKeyEvent;
class QLineEdit;
class QTableWidget;

namespace ktr {
class RadioSettings;
}

namespace ktr::app {

// The "呼叫列表" group: the ten call-list entries in a grid (row r shows entry r - 1 under a fixed
// header row and row-number column) with a separate DTMF editor laid over the entry being edited.
// Selecting an entry moves the editor there and loads it; a key typed on the grid starts editing
// with that key as the whole text; the entry follows the editor's text at once.
class CallListGroup : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kEntries = 10;

    explicit CallListGroup(RadioSettings& settings, QWidget* parent = nullptr);

    // Built-in header texts and row labels.
    void showFixedTexts();
    // Every entry shows its current value.
    void load();
    void hideEditor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createGrid();
    void createEditor();
    void selectEntry(int row);
    void startEditing(const QString& text);
    bool handleGridKey(const QKeyEvent& key);
    void placeEditor();
    void showEntry(int entry);
    void storeEditorText();
    int editedEntry() const { return editorRow_ - 1; }

    RadioSettings& settings_;
    QTableWidget* grid_ = nullptr;
    QLineEdit* editor_ = nullptr;
    int editorRow_ = 1; // entry 0 until an entry is selected
    ScopedConnection settingsChanged_;
};

} // namespace ktr::app
