/*
 * Applies key-down events to a text buffer and a cursor that is a QString index. The constructor
 * attaches the editor to the desktop and the destructor detaches it, so the desktop can hand it
 * key events. applyKey asks the desktop for held modifiers, clipboard text and bound characters.
 * It tries editing keys first, then Ctrl+V, then spare keys, then US-layout characters, all typing
 * through insert. Cursor moves step over surrogate pairs, and deletions reuse the moves to find
 * the range to remove.
 */
#include "platform/sim/SimEditor.h"

#include "platform/keys/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/UsLayout.h"

#include <algorithm>

namespace platform::sim {

SimEditor::SimEditor(SimDesktop& desktop, WindowId window) : desktop_(desktop), window_(window)
{
    desktop_.attachEditor(this);
}

SimEditor::~SimEditor() { desktop_.detachEditor(this); }

void SimEditor::setText(const QString& text)
{
    text_ = text;
    cursor_ = text_.size();
}

void SimEditor::setCursor(qsizetype position) { cursor_ = std::clamp<qsizetype>(position, 0, text_.size()); }

void SimEditor::applyKey(int key, bool down)
{
    if (!down)
        return;
    // Editing keys work whatever modifiers are held.
    switch (key) {
    case vk::Back:
        deleteBefore();
        return;
    case vk::Delete:
        deleteAfter();
        return;
    case vk::Left:
        moveLeft();
        return;
    case vk::Right:
        moveRight();
        return;
    case vk::Home:
        cursor_ = 0;
        return;
    case vk::End:
        cursor_ = text_.size();
        return;
    default:
        break;
    }
    // Modifiers are read from the desktop when the key arrives, not tracked here; Ctrl and Alt
    // held together neither paste nor type.
    const bool ctrl = desktop_.isKeyDown(vk::Control);
    const bool alt = desktop_.isKeyDown(vk::Menu);
    if (ctrl && !alt && key == 'V') {
        insert(desktop_.fetchClipboardText());
        return;
    }
    if (ctrl || alt)
        return;  // the other shortcuts of a plain text box type nothing
    // Keys at or above kBoundKeyBase carry a codepoint. For example, kBoundKeyBase + 0xE9 types é
    // only while é is bound.
    if (key >= kBoundKeyBase) {
        const char32_t character = characterOfBoundKey(key);
        // A spare key types its character only while it is bound to it.
        if (desktop_.boundCharacters().contains(character))
            insert(QString::fromUcs4(&character, 1));
        return;
    }
    // A zero result means the key types nothing, for example a function key, so nothing is
    // inserted.
    if (const char32_t character = usCharacterOfKey(key, desktop_.isKeyDown(vk::Shift)))
        insert(QString::fromUcs4(&character, 1));
}

void SimEditor::insert(const QString& text)
{
    text_.insert(cursor_, text);
    cursor_ += text.size();
}

// Cursor moves and deletions step over a surrogate pair as one character.

void SimEditor::deleteBefore()
{
    const qsizetype from = cursor_;
    moveLeft();
    // After moveLeft the cursor sits at the start of the removed range; at position 0 the length
    // is zero and nothing is removed.
    text_.remove(cursor_, from - cursor_);
}

void SimEditor::deleteAfter()
{
    const qsizetype from = cursor_;
    moveRight();
    text_.remove(from, cursor_ - from);
    cursor_ = from;
}

void SimEditor::moveLeft()
{
    if (cursor_ == 0)
        return;
    --cursor_;
    // Example: a pair sits at indices 3 and 4 and the cursor is at 5. Stepping to 4 lands on the
    // low half, so the cursor steps once more, to 3.
    if (cursor_ > 0 && text_[cursor_].isLowSurrogate() && text_[cursor_ - 1].isHighSurrogate())
        --cursor_;
}

void SimEditor::moveRight()
{
    if (cursor_ >= text_.size())
        return;
    ++cursor_;
    if (cursor_ < text_.size() && text_[cursor_].isLowSurrogate() && text_[cursor_ - 1].isHighSurrogate())
        ++cursor_;
}

}  // namespace platform::sim
