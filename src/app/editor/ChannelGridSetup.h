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

// Gives the channel columns their widths for a viewport of this width: the standard widths,
// and where the viewport is wider (a maximised window), the extra shared by the data columns.
void fitChannelColumns(ktr::TextGrid& grid, int viewportWidth);

} // namespace ktr::app
