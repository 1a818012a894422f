/*
 * Records edits as steps in an undo deque, merging a new edit into the newest step when it
 * continues typing or a run of removals. A new edit clears the redo deque. The oldest steps are
 * dropped once the characters held by both deques exceed MaxLength. Undo and Redo only move a step
 * between the deques and hand back its edit for the caller to apply. length_ is the running total
 * for both deques.
 */
#include "convert/EditHistory.h"

#include "convert/TextBoundaries.h"

#include <utility>

namespace {

bool HoldsLineBreak(const QString &text)
{
    for (QChar c : text) {
        if (IsLineBreak(c))
            return true;
    }
    return false;
}

} // namespace

void EditHistory::Record(Edit edit, Kind kind)
{
    // A new edit ends the redo branch, so its characters leave the running total before those
    // steps are dropped.
    for (const Step &step : redo_)
        length_ -= Length(step.edit);
    redo_.clear();
    const bool inserts = !edit.inserted.isEmpty();
    if (!Absorb(edit, kind)) {
        length_ += Length(edit);
        undo_.push_back({std::move(edit), kind, -1});
    }
    // The newest step, absorbed into or fresh, takes the new count, so later typing joins it only
    // if nothing was inserted elsewhere in between.
    if (inserts) {
        ++insertions_;
        undo_.back().insertion = insertions_;
    }
    // At least one step stays, so an edit longer than MaxLength is still undoable.
    while (undo_.size() > 1 && length_ > MaxLength) {
        length_ -= Length(undo_.front().edit);
        undo_.pop_front();
    }
}

// Adds the edit to the newest step where it continues it.
bool EditHistory::Absorb(const Edit &edit, Kind kind)
{
    if (undo_.empty())
        return false;
    Step &last = undo_.back();
    Edit &into = last.edit;
    if (kind == Kind::Typing) {
        // For example, "ab" inserted at 10 ends at 12, so a character typed at 12 joins it.
        const bool continues = last.kind != Kind::Removing && last.insertion == insertions_ && !into.inserted.isEmpty()
                               && !IsLineBreak(into.inserted.back())
                               && into.position + into.inserted.size() == edit.position;
        if (!continues || HoldsLineBreak(edit.inserted))
            return false;
        into.inserted += edit.inserted;
    } else if (kind == Kind::Removing && last.kind == Kind::Removing) {
        if (HoldsLineBreak(edit.removed) || HoldsLineBreak(into.removed))
            return false;
        // Delete removes at the same position and appends. Backspace removes just before: "c" at
        // 5, then "b" at 4 gives 4+1==5, so the step becomes "bc" at 4.
        if (edit.position == into.position) {
            into.removed += edit.removed;
        } else if (edit.position + edit.removed.size() == into.position) {
            into.removed.prepend(edit.removed);
            into.position = edit.position;
        } else {
            return false;
        }
    } else {
        return false;
    }
    length_ += Length(edit);
    return true;
}

std::optional<EditHistory::Edit> EditHistory::Undo()
{
    if (undo_.empty())
        return std::nullopt;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    // The step stays on the redo deque, and its edit is returned as a copy.
    return redo_.back().edit;
}

std::optional<EditHistory::Edit> EditHistory::Redo()
{
    if (redo_.empty())
        return std::nullopt;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return undo_.back().edit;
}

void EditHistory::Clear()
{
    undo_.clear();
    redo_.clear();
    length_ = 0;
}
