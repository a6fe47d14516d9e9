#pragma once

#include <span>
#include <string_view>

namespace ktr::app {

// The windows that carry texts with an ID.
enum class TextWindow { Main, About, Transfer, Message };

// How a text reaches its element.
enum class TextPlacement {
    Text,        // the element's own text: action, menu, label, button, check box, group title
    TabCaption,  // the caption of the tab that shows the element (a tab page)
    WindowTitle, // the window's caption
    HeaderCell,  // a cell of the header row of a table (column `cell`)
};

// One element that a language pack's text ID sets, with what surrounds the text there.
struct TextTarget {
    int id;
    TextWindow window;
    std::string_view objectName; // empty for a window title
    TextPlacement placement = TextPlacement::Text;
    std::string_view prefix = {};
    std::string_view suffix = {};
    int cell = 0; // the column of a HeaderCell
};

// Every element of every window that has a text ID. The channel grid's headers, the option
// lists and the value texts live in the codeplug instead (applyPackToCodeplug).
std::span<const TextTarget> textTargets();

} // namespace ktr::app
