/*
 * Creates the grid's three cell editors as children of the grid's viewport, gives them fixed sizes
 * and fonts, and hides them. place moves one editor to a cell's top-left corner plus a small
 * offset and raises it above the grid. keepOnCell later compares each shown editor's position with
 * that same spot and hides the ones that no longer match.
 */
#include "app/editor/ChannelGridOverlays.h"

#include "app/editor/ChannelEditors.h"
#include "app/widgets/TextGrid.h"
#include "core/model/ChannelInput.h"

namespace ktr::app {
namespace {

// place and keepOnCell both use this offset; if they differed, keepOnCell would hide every editor
// that place had just shown.
constexpr QPoint kOverlayOffset(3, 2);

QFont arial(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

void setUpLineEdit(QLineEdit& edit, const char* objectName, int width) {
    edit.setObjectName(QLatin1String(objectName));
    edit.setFixedSize(width, 18);
    edit.setAlignment(Qt::AlignCenter);
    edit.setFont(arial(14));
    edit.setFrame(false);
    edit.hide();
}

} // namespace

ChannelGridOverlays::ChannelGridOverlays(ktr::TextGrid& grid, const std::string& offText)
    : grid_(grid), frequencyEditor_(new FrequencyEdit(grid.viewport())),
      aliasEditor_(new AliasEdit(grid.viewport())), toneList_(new ToneListBox(grid.viewport())) {
    setUpLineEdit(*frequencyEditor_, "gridFrequencyEditor", 72);
    // The grid's frequency editor stops typing at kGridFrequencyLength characters.
    frequencyEditor_->setMaxLength(channel_input::kGridFrequencyLength);
    setUpLineEdit(*aliasEditor_, "gridAliasEditor", 60);

    toneList_->setObjectName(QStringLiteral("gridToneList"));
    toneList_->setFixedWidth(74);
    // The popup shows at most 15 entries and scrolls through the rest.
    toneList_->setMaxVisibleItems(15);
    toneList_->addItems(toneListTexts(offText));
    toneList_->hide();
}

void ChannelGridOverlays::place(QWidget& overlay, int column, int row) const {
    overlay.move(grid_.cellRect(column, row).topLeft() + kOverlayOffset);
    overlay.show();
    overlay.raise();
}

void ChannelGridOverlays::hideAll() const {
    hide(Closing::All);
}

void ChannelGridOverlays::hide(Closing closing) const {
    frequencyEditor_->hide();
    // Closing::FrequencyEditor hides only the frequency editor; the tone list and the alias editor
    // stay up.
    if (closing == Closing::All) {
        toneList_->hide();
        aliasEditor_->hide();
    }
}

void ChannelGridOverlays::keepOnCell(int column, int row) const {
    const QRect cell = grid_.cellRect(column, row);
    const QPoint place = cell.topLeft() + kOverlayOffset;
    for (QWidget* overlay : {static_cast<QWidget*>(frequencyEditor_),
                             static_cast<QWidget*>(toneList_), static_cast<QWidget*>(aliasEditor_)})
        if (!overlay->isHidden() && (cell.isEmpty() || overlay->pos() != place))
            overlay->hide();
}

void ChannelGridOverlays::retranslateToneList(const std::string& offText) const {
    refillList(*toneList_, toneListTexts(offText));
}

} // namespace ktr::app
