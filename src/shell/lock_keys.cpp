/*
 * Reports the states of the Caps, Num and Scroll Lock indicators through the X keyboard extension,
 * and signals when they change. The constructor checks that Qt runs on X11 and that the extension
 * is usable. It then looks up the three indicator name atoms, selects indicator-state
 * notifications and installs itself as a native event filter. If HAVE_XCB_XKB is undefined or any
 * check fails, state() returns nothing and changed() never fires. changed() carries no data, so
 * listeners call state(), which queries the server on each call.
 */
#include "shell/lock_keys.h"

#include <QCoreApplication>

#ifdef HAVE_XCB_XKB

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
// The keyboard extension's C header names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

// firstEvent is the event code the server assigned to the keyboard extension; an atom of
// XCB_ATOM_NONE marks an indicator name the server does not know.
struct LockKeyMonitor::X11
{
    xcb_connection_t *connection = nullptr;
    uint8_t firstEvent = 0;
    xcb_atom_t caps = XCB_ATOM_NONE;
    xcb_atom_t num = XCB_ATOM_NONE;
    xcb_atom_t scroll = XCB_ATOM_NONE;
};

namespace {

// The second argument 1 asks for an existing atom only; an unknown name or a failed reply gives
// XCB_ATOM_NONE. The reply is malloc'd, so it is released with free.
xcb_atom_t atomNamed(xcb_connection_t *c, const char *name)
{
    // Only an atom the server already knows: a keyboard with that indicator has made it.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

LockKeyMonitor::LockKeyMonitor(QObject *parent) : QObject(parent)
{
    // Null when there is no GUI application or when the platform is not X11.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const xcb_query_extension_reply_t *xkb = xcb_get_extension_data(c, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return;
    // The server must accept this client's protocol version before it serves any other keyboard
    // request.
    xcb_xkb_use_extension_reply_t *use =
        xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    const bool supported = use && use->supported;
    std::free(use);
    if (!supported)
        return;

    // Created only after every check passes, so a non-null m_x11 means the extension is usable.
    m_x11 = std::make_unique<X11>();
    m_x11->connection = c;
    m_x11->firstEvent = xkb->first_event;
    // Any of these may be XCB_ATOM_NONE; state() then reports that indicator as off.
    m_x11->caps = atomNamed(c, "Caps Lock");
    m_x11->num = atomNamed(c, "Num Lock");
    m_x11->scroll = atomNamed(c, "Scroll Lock");
    // Ask for the indicator changes only; what else of the keyboard Qt listens to stays as it is.
    xcb_xkb_select_events(c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY, 0,
                          XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY, 0, 0, nullptr);
    // Sends the selection now instead of waiting for the next buffered request.
    xcb_flush(c);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LockKeyMonitor::~LockKeyMonitor()
{
    // The filter was installed only on success, and the application may already be gone at
    // destruction.
    if (m_x11 && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::optional<LockKeyStates> LockKeyMonitor::state() const
{
    if (!m_x11)
        return std::nullopt;
    xcb_connection_t *c = m_x11->connection;
    auto ask = [c](xcb_atom_t atom) {
        return xcb_xkb_get_named_indicator(c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_LED_CLASS_DFLT_XI_CLASS,
                                           XCB_XKB_ID_DFLT_XI_ID, atom);
    };
    auto isOn = [c](xcb_atom_t atom, xcb_xkb_get_named_indicator_cookie_t cookie) {
        // No request was sent for an unknown atom, so its empty cookie is never waited on.
        if (atom == XCB_ATOM_NONE)
            return false;
        xcb_xkb_get_named_indicator_reply_t *reply = xcb_xkb_get_named_indicator_reply(c, cookie, nullptr);
        // found is false when the keyboard has no indicator of that name.
        const bool on = reply && reply->found && reply->on;
        std::free(reply);
        return on;
    };
    // All three questions go out before the first answer is awaited: one round trip.
    const xcb_xkb_get_named_indicator_cookie_t none{};
    const auto caps = m_x11->caps != XCB_ATOM_NONE ? ask(m_x11->caps) : none;
    const auto num = m_x11->num != XCB_ATOM_NONE ? ask(m_x11->num) : none;
    const auto scroll = m_x11->scroll != XCB_ATOM_NONE ? ask(m_x11->scroll) : none;
    return LockKeyStates{isOn(m_x11->caps, caps), isOn(m_x11->num, num), isOn(m_x11->scroll, scroll)};
}

bool LockKeyMonitor::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // Only XCB events are examined, and the filter returns false, so Qt still handles each one.
    if (!m_x11 || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The mask drops the flag of events delivered by SendEvent, so firstEvent | 0x80 still
    // matches. All keyboard events share firstEvent, and xkbType tells which kind arrived.
    if ((event->response_type & 0x7F) == m_x11->firstEvent
        && reinterpret_cast<const xcb_xkb_indicator_state_notify_event_t *>(event)->xkbType
               == XCB_XKB_INDICATOR_STATE_NOTIFY)
        emit changed();
    return false;
}

#else

// Empty, so the pointer to it stays a complete type when the extension is not built in.
struct LockKeyMonitor::X11
{
};

LockKeyMonitor::LockKeyMonitor(QObject *parent) : QObject(parent) {}
LockKeyMonitor::~LockKeyMonitor() = default;
std::optional<LockKeyStates> LockKeyMonitor::state() const { return std::nullopt; }
bool LockKeyMonitor::nativeEventFilter(const QByteArray &, void *, qintptr *) { return false; }

#endif
