/*
 * Keeps undo as whole snapshots: current_ is the state the last step led to, and cell, setting and
 * band signals only mark a change as pending. Ending a step snapshots the codeplug and, when that
 * differs from current_, pushes the old current_ onto undo_. undo and redo move snapshots between
 * the two deques and restore one into the codeplug with restoring_ set, so the codeplug's own
 * signals start no step.
 */
#include "core/model/EditHistory.h"

#include "core/model/Codeplug.h"

#include <utility>

namespace ktr {
namespace {

// A cell of a channel field: the grid's ">>" column and the header row are no data.
bool isFieldCell(ChannelStore store, int column, int row) {
    const int lastColumn = store == ChannelStore::Visible ? ChannelTable::kLinkColumn - 1
                                                          : ChannelTable::kHiddenColumns - 1;
    return row >= 1 && row <= ChannelTable::kChannels && column >= 1 && column <= lastColumn;
}

} // namespace

EditHistory::EditHistory(Codeplug& codeplug, int depth)
    : codeplug_(codeplug), depth_(static_cast<std::size_t>(depth > 0 ? depth : 1)),
      current_(CodeplugState::of(codeplug)), saved_(current_),
      cells_(codeplug.channels.cellChanged,
             [this](ChannelStore store, int column, int row) {
                 if (isFieldCell(store, column, row))
                     setPending(true);
             }),
      settings_(codeplug.settings.changed, [this](Setting) { setPending(true); }),
      bands_(codeplug.settings.bandChanged, [this](BandField) { setPending(true); }) {}

void EditHistory::setPending(bool pending) {
    if (restoring_ || pending_ == pending)
        return;
    pending_ = pending;
    changed.notify();
}

void EditHistory::checkpoint() {
    if (!held())
        endStep();
}

void EditHistory::endStep() {
    if (!pending_)
        return;
    CodeplugState now = CodeplugState::of(codeplug_);
    // An edit that is undone by hand before the step ends adds no step and keeps redo.
    if (now != current_) {
        push(std::exchange(current_, std::move(now)), undo_);
        redo_.clear();
    }
    pending_ = false;
    changed.notify();
}

bool EditHistory::undo() {
    return step(undo_, redo_);
}

bool EditHistory::redo() {
    return step(redo_, undo_);
}

bool EditHistory::step(std::deque<CodeplugState>& from, std::deque<CodeplugState>& to) {
    // A pending change becomes its own step first, so undo takes that change back before older
    // ones.
    checkpoint();
    if (held() || from.empty())
        return false;
    push(std::move(current_), to);
    CodeplugState next = std::move(from.back());
    from.pop_back();
    restore(std::move(next));
    return true;
}

void EditHistory::push(CodeplugState state, std::deque<CodeplugState>& stack) {
    stack.push_back(std::move(state));
    // Drops the oldest entries first: with a depth of 200, a 201st entry drops the first.
    while (stack.size() > depth_)
        stack.pop_front();
}

void EditHistory::restore(CodeplugState state) {
    current_ = std::move(state);
    restoring_ = true;
    current_.restoreInto(codeplug_);
    restoring_ = false;
    pending_ = false;
    changed.notify();
}

void EditHistory::rebase() {
    endStep();
    // Only current_ moves, so the next step is measured from the codeplug as it now stands.
    current_ = CodeplugState::of(codeplug_);
    pending_ = false;
    changed.notify();
}

void EditHistory::clear() {
    undo_.clear();
    redo_.clear();
    current_ = CodeplugState::of(codeplug_);
    pending_ = false;
    changed.notify();
}

void EditHistory::markSaved() {
    saved_ = CodeplugState::of(codeplug_);
    savedMarked.notify();
}

bool EditHistory::matchesSaved() const {
    return CodeplugState::of(codeplug_) == saved_;
}

EditHistory::Hold::Hold(EditHistory& history) : history_(history) {
    ++history_.holds_;
    history_.changed.notify();
}

EditHistory::Hold::~Hold() {
    // changed fires on each hold and release, not only when held() flips.
    if (--history_.holds_ == 0)
        history_.checkpoint();
    history_.changed.notify();
}

} // namespace ktr
