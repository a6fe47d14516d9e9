#pragma once

#include <QPoint>
#include <string>

class QWidget;

namespace ktr {
class TextGrid;
}

namespace ktr::app {

class AliasEdit;
class FrequencyEdit;
class ToneListBox;

// The three editors laid over the channel grid's selected cell: the frequency editor
// (gridFrequencyEditor), the tone list (gridToneList) and the alias editor (gridAliasEditor). They
// live on the grid's viewport, hidden until a cell needs one.
class ChannelGridOverlays {
public:
    // Which editors a command closes: Open and Save close the frequency editor, a transfer all.
    enum class Closing { FrequencyEditor, All };

    ChannelGridOverlays(ktr::TextGrid& grid, const std::string& offText);

    FrequencyEdit& frequencyEditor() const { return *frequencyEditor_; }
    ToneListBox& toneList() const { return *toneList_; }
    AliasEdit& aliasEditor() const { return *aliasEditor_; }

    // Shows overlay on the cell, above the grid.
    void place(QWidget& overlay, int column, int row) const;
    void hideAll() const;
    void hide(Closing closing) const;
    // Hides every overlay that no longer sits on the cell (the grid scrolled, or the cursor
    // moved without the grid's selection).
    void keepOnCell(int column, int row) const;
    // The tone list in the current language, keeping its position.
    void retranslateToneList(const std::string& offText) const;

private:
    ktr::TextGrid& grid_;
    // Created in this order, which is their order among the viewport's children.
    FrequencyEdit* frequencyEditor_;
    AliasEdit* aliasEditor_;
    ToneListBox* toneList_;
};

} // namespace ktr::app
