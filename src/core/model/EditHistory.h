#pragma once

#include "core/model/CodeplugState.h"
#include "core/util/Signal.h"

#include <deque>

namespace ktr {

struct Codeplug;

// Undo and redo for a codeplug, whoever changes it: the history keeps whole states of the
// codeplug (a few KB each) and compares them, so every view and command gets undo without
// knowing of it. The program says where one user action ends (checkpoint); whatever changed
// since the previous end is one step. Steps are kept language-neutral (CodeplugState), so a
// language change in between neither adds a step nor breaks the history.
class EditHistory {
public:
    static constexpr int kDefaultDepth = 200;

    // Starts with no steps, from the codeplug as it stands.
    explicit EditHistory(Codeplug& codeplug, int depth = kDefaultDepth);
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Ends the step in progress: what changed since the last step becomes one step, the oldest
    // step going beyond the depth, and nothing can be redone any more. Nothing changed,
    // nothing happens. While a hold is on, the step goes on instead.
    void checkpoint();

    // Ends the step in progress, then takes the codeplug back one step (forward for redo).
    // False, and nothing changes, when there is no step or a hold is on.
    bool undo();
    bool redo();
    // A step to undo, or a change in progress that would become one.
    bool canUndo() const { return !held() && (!undo_.empty() || pending_); }
    bool canRedo() const { return !held() && !redo_.empty() && !pending_; }
    int undoSteps() const { return static_cast<int>(undo_.size()); }
    int redoSteps() const { return static_cast<int>(redo_.size()); }

    // Everything done while a Hold lives is one step, ended when the last hold goes: a read,
    // a write, a whole command.
    class Hold {
    public:
        explicit Hold(EditHistory& history);
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        EditHistory& history_;
    };
    bool held() const { return holds_ > 0; }

    // The codeplug as it stands becomes the state the steps lead to, without a step of its
    // own: for changes that are no edit (start-up, re-labelling after a language change).
    // The step in progress ends first, even while held.
    void rebase();
    // Forgets every step; the codeplug as it stands is where the history starts.
    void clear();

    // Remembers the codeplug as it stands (saved, opened or read), and tells whether it still
    // is so. Language-neutral, like the steps.
    void markSaved();
    bool matchesSaved() const;

    // canUndo or canRedo may have changed.
    Signal<> changed;
    // markSaved took the codeplug as it stands.
    Signal<> savedMarked;

private:
    void endStep();
    // Back (from undo_ to redo_) or forward (the other way).
    bool step(std::deque<CodeplugState>& from, std::deque<CodeplugState>& to);
    void push(CodeplugState state, std::deque<CodeplugState>& stack);
    void restore(CodeplugState state);
    void setPending(bool pending);

    Codeplug& codeplug_;
    const std::size_t depth_;
    std::deque<CodeplugState> undo_;
    std::deque<CodeplugState> redo_;
    CodeplugState current_; // what the last step led to
    CodeplugState saved_;
    bool pending_ = false;   // something may have changed since current_
    bool restoring_ = false; // the changes being made are the history's own
    int holds_ = 0;
    ScopedConnection cells_;
    ScopedConnection settings_;
    ScopedConnection bands_;
};

} // namespace ktr
