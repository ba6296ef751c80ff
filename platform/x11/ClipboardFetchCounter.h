#pragma once
// Counts the requests other programs make for the clipboard text our process owns.
// Qt answers them; we only watch them go by, to know that a paste has been served.
#include <QAbstractNativeEventFilter>
#include <atomic>
#include <cstdint>

namespace platform::x11 {

class ClipboardFetchCounter : public QAbstractNativeEventFilter {
public:
    static ClipboardFetchCounter& instance();
    // Once a QGuiApplication exists; the atoms of CLIPBOARD and TARGETS, interned by the caller
    // on a connection it has open anyway (a connection of its own costs start-up time).
    void install(uint32_t clipboardAtom, uint32_t targetsAtom);
    uint64_t count() const { return count_; }
    // Every request, the lists of formats included: a target may still be asking.
    uint64_t requests() const { return requests_; }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool installed_ = false;
    uint32_t clipboardAtom_ = 0;
    uint32_t targetsAtom_ = 0;
    std::atomic<uint64_t> count_{0};
    std::atomic<uint64_t> requests_{0};
};

}  // namespace platform::x11
