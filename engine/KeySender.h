#pragma once
// The key sender: reads send syntax and produces key events on the desktop.
//
// Send syntax: a plain character types itself; "+", "^", "%" hold Shift, Ctrl, Alt for
// the next character, group or key name; "~" is Enter; "(...)" a group typed with the
// pending modifiers; "{NAME}" a named key, "{NAME n}" a key n times, "{65}" the character
// with that code; "{+}" "{^}" "{%}" "{~}" "{(}" "{)}" "{{}" "{}}" the characters themselves.
//
// Two kinds share the syntax: the one of the Vista build pastes a fixed list of accented
// characters through the clipboard; the classic one types every character through the
// keyboard map and never touches the clipboard. Characters the layout lacks are typed
// through spare keys bound for the moment of the text.
#include "platform/Desktop.h"

#include <QString>
#include <QHash>
#include <functional>
#include <optional>

namespace engine {

enum class SenderKind { Vista, Classic };

struct SendResult {
    bool ok = true;
    QString error;          // one clear line when !ok
    qsizetype position = -1;  // index in the text where sending stopped
};

class KeySender {
public:
    KeySender(platform::Desktop& desktop, SenderKind kind, std::function<void()> processEvents = {});

    // Types the text; stops at the first malformed piece (what was typed stays typed).
    // With wait on, returns after the events have been handled; with wait off, pending
    // window events are processed before every character.
    SendResult SendKeyText(const QString& text, bool wait);
    // Modifiers down (Shift, Ctrl, Alt, AltGr), count times the key, modifiers up. The
    // stop check is asked before every repeat (false: it ended them), and with
    // processBetween on pending window events are processed too.
    bool PressKey(int key, int modifiers, int count, bool processBetween);
    // Asked between characters and key repeats: true ends the text there (the program
    // is ending, or a dry run has used its budget).
    void setStopCheck(std::function<bool()> stopRequested) { stopRequested_ = std::move(stopRequested); }

    // The stop check and the window events come every this many keys, or sooner when
    // kCheckEveryMs have passed: asked before every key, they cost more than the key.
    static constexpr int kCheckEveryKeys = 32;
    static constexpr int kCheckEveryMs = 5;

    // The characters the Vista build pastes instead of typing.
    static bool isPastedCharacter(char32_t c);
    // How long a paste may take the target (it may still be working through earlier keys:
    // a busy browser reads the clipboard for a paste seconds after the keys).
    static constexpr int kPasteFetchTimeoutMs = 6000;
    // How long the first paste into a window waits for a second read of the clipboard.
    static constexpr int kSecondReadWaitMs = 2000;
    // How long the clipboard stays as it is after the target fetched a pasted character.
    static constexpr int kPasteSettleMs = 30;

private:
    SendResult send(QString text, bool wait, bool nested);
    // Pastes one character: the clipboard keeps it until the target has read it for the
    // paste, not merely until a first read when the keys arrived.
    void pasteCharacter(char32_t c);
    // Waits until the clipboard has been read more than `before` times; false at the deadline.
    bool waitForFetch(uint64_t before, int timeoutMs);
    // The key of a character, binding a spare key (with the characters to come) when the
    // layout lacks it; not producible when no key could be had.
    // A view, not a copy: it is made for every character typed.
    platform::CharKey keyFor(char32_t c, QStringView comingText);
    // `text` from `from` on is what is still to come (bound in turn when keys run out).
    bool typeCharacter(char32_t c, int modifiers, const QString& text, qsizetype from);
    void prepareBindings(QStringView text);
    // Between two keys: true when the text must stop. Processes window events too when
    // asked to, at the same rate.
    bool stopBetweenKeys(bool processEvents);

    platform::Desktop& desktop_;
    SenderKind kind_;
    std::function<void()> processEvents_;
    std::function<bool()> stopRequested_;
    bool bound_ = false;
    // How many times each window reads the clipboard for one paste (1 or 2), learnt.
    QHash<platform::WindowId, int> readsPerPaste_;
    int keysSinceCheck_ = 0;
    int64_t lastCheckNs_ = 0;
};

// Presses and/or releases one virtual key (0..255). Keys without a character value go
// as extended keys unless noExtended is set.
bool SendVirtualKey(platform::Desktop& desktop, int vk, bool downOnly, bool upOnly, bool noExtended);

// The sender kind of the program being run (the two GUI builds link different choices).
SenderKind linkedSenderKind();

}  // namespace engine
