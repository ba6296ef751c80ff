/*
 * Watches raw XCB events through a native event filter on the application and counts
 * SelectionRequest events for the CLIPBOARD selection. install must run once a QGuiApplication
 * exists, and only its first successful call takes effect. The filter never consumes an event, so
 * Qt still answers each request.
 */
#include "platform/x11/ClipboardFetchCounter.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xproto.h>

namespace platform::x11 {

ClipboardFetchCounter& ClipboardFetchCounter::instance()
{
    static ClipboardFetchCounter counter;
    return counter;
}

void ClipboardFetchCounter::install(uint32_t clipboardAtom, uint32_t targetsAtom)
{
    // A repeated call does nothing; a call made before a QGuiApplication exists also does nothing
    // and can be made again later.
    if (installed_ || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    clipboardAtom_ = clipboardAtom;
    targetsAtom_ = targetsAtom;
    QCoreApplication::instance()->installNativeEventFilter(this);
    installed_ = true;
}

bool ClipboardFetchCounter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
        return false;
    const auto* request = static_cast<const xcb_selection_request_event_t*>(message);
    if (request->selection != clipboardAtom_)
        return false;
    ++requests_;
    // The list of formats is asked first; the data request is the fetch.
    if (request->target != targetsAtom_)
        ++count_;
    return false;  // Qt answers it
}

}  // namespace platform::x11
