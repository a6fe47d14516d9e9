#pragma once

namespace ktr {
class TextGrid;
}

namespace ktr::app {

// Shapes and formats the channel grid channelGrid: 12 x 129 cells with one fixed row and
// column, its column widths and 20-pixel rows, centred text, no selection drawing and
// no editing of its own, silver headers, every third channel row tinted, and the fonts of the
// power and ">>" columns.
void configureChannelGrid(ktr::TextGrid& grid);

} // namespace ktr::app
