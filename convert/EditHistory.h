#pragma once

#include <QString>

#include <deque>
#include <optional>

// What Undo and Redo step through: the edits of a text, grouped as the platform's text boxes group
// them. Characters typed one after another undo together, also after a paste or after typing over
// a selection that they continue; a run of single characters removed with Backspace or Delete
// undoes together; a line break, typed or removed, is a step of its own, and so is every other
// edit. Each step puts the caret after what it restores.
class EditHistory
{
public:
    // One replacement of `removed` at `position` by `inserted`.
    struct Edit
    {
        qsizetype position;
        QString removed;
        QString inserted;
    };
    enum class Kind {
        Typing,    // characters typed where the caret stands, nothing selected
        Removing,  // one character removed by Backspace or Delete, nothing selected
        Other,     // anything else: a paste, a cut, a line break typed, typing over a selection...
    };

    // The most characters, removed and inserted, that all edits hold together; the oldest go
    // first, and the newest stays whatever its size.
    static constexpr qsizetype MaxLength = qsizetype(1) << 23;

    // Records an edit just made, which ends what could be redone.
    void Record(Edit edit, Kind kind);
    // The step to take back or to make again, if any. The caller reverses or repeats it.
    std::optional<Edit> Undo();
    std::optional<Edit> Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Clear();

private:
    struct Step
    {
        Edit edit;
        Kind kind;
        // Typing may go on in this step: it ends with characters inserted, and nothing has been
        // inserted anywhere since.
        qsizetype insertion;
    };

    bool Absorb(const Edit &edit, Kind kind);
    static qsizetype Length(const Edit &edit) { return edit.removed.size() + edit.inserted.size(); }

    std::deque<Step> undo_;
    std::deque<Step> redo_;
    // The characters held by all steps of both.
    qsizetype length_ = 0;
    // Counts the edits that inserted something.
    qsizetype insertions_ = 0;
};
