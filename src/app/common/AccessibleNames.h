#pragma once

class QWidget;

namespace ktr::app {

// A screen reader names a line edit, list, spin box or item view by the label whose buddy it
// is, reading the label's text each time (so the name follows a language change). The windows
// lay a label beside its control without saying so; this pass says so: a label that is the
// first item of a form row, or the item just before a control in a row of a box layout, becomes
// the buddy label of that control when both share a parent and the control has no name yet.
// Where a buddy cannot name it (an item view, a label elsewhere in the tree, a check box that
// enables the control) the control is given the text as its name; an item view without any is
// named by its group's or window's title, an editable list's text field by the list's label.
// Given names follow the language when the pass runs again after a language change.
void nameControlsByLabels(QWidget& window);

// Runs nameControlsByLabels on every window as it is shown (an application-wide event filter).
// Repeated calls do nothing.
void installControlNaming();

} // namespace ktr::app
