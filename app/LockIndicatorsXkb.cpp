// SPDX-License-Identifier: GPL-3.0-or-later
// The lock keys' state as the X server's keyboard extension keeps it, read over the connection
// the platform layer already has. The server reports a change of any indicator to every client
// that asks, so the panes follow a lock key pressed in another program too.

#include "app/LockIndicators.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>
// The extension's header names a field after a C++ keyword.
#define explicit explicit_field
#include <xcb/xkb.h>
#undef explicit

namespace merlin {

namespace {

template <typename T> struct FreeReply {
    void operator()(T* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply<T>>;

// The names the server's keyboard description gives the three indicators.
constexpr std::array<const char*, 3> kIndicatorNames = {"Caps Lock", "Num Lock", "Scroll Lock"};

class CXkbLockState : public ILockKeyState, private QAbstractNativeEventFilter {
public:
    CXkbLockState(xcb_connection_t* connection, std::uint8_t firstEvent,
                  std::array<xcb_atom_t, 3> names)
        : m_connection(connection), m_firstEvent(firstEvent), m_names(names) {}

    LockStates Read() const override {
        std::array<xcb_xkb_get_named_indicator_cookie_t, 3> asked{};
        for (std::size_t i = 0; i < asked.size(); ++i)
            asked[i] = xcb_xkb_get_named_indicator(m_connection, XCB_XKB_ID_USE_CORE_KBD,
                                                   XCB_XKB_LED_CLASS_DFLT_XI_CLASS,
                                                   XCB_XKB_ID_DFLT_XI_ID, m_names[i]);
        LockStates on{};
        for (std::size_t i = 0; i < asked.size(); ++i) {
            const Reply<xcb_xkb_get_named_indicator_reply_t> reply(
                xcb_xkb_get_named_indicator_reply(m_connection, asked[i], nullptr));
            on[i] = reply && reply->found && reply->on;
        }
        return on;
    }

    void Watch(std::function<void()> changed) override {
        m_changed = std::move(changed);
        // Affects the indicator events alone: the platform layer's own choice of keyboard
        // events stays as it is.
        const xcb_xkb_select_events_details_t none{};
        xcb_xkb_select_events_aux(m_connection, XCB_XKB_ID_USE_CORE_KBD,
                                  XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY, 0,
                                  XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY, 0, 0, &none);
        xcb_flush(m_connection);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || !m_changed)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) == m_firstEvent &&
            reinterpret_cast<const xcb_xkb_indicator_state_notify_event_t*>(event)->xkbType ==
                XCB_XKB_INDICATOR_STATE_NOTIFY)
            m_changed();
        return false;
    }

    xcb_connection_t* m_connection;
    std::uint8_t m_firstEvent;
    std::array<xcb_atom_t, 3> m_names;
    std::function<void()> m_changed;
};

} // namespace

std::unique_ptr<ILockKeyState> OpenXkbLockState(xcb_connection_t* connection) {
    if (connection == nullptr)
        return nullptr;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (extension == nullptr || !extension->present)
        return nullptr;
    const Reply<xcb_xkb_use_extension_reply_t> use(xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
        nullptr));
    if (!use || !use->supported)
        return nullptr;

    std::array<xcb_intern_atom_cookie_t, 3> asked{};
    for (std::size_t i = 0; i < asked.size(); ++i)
        asked[i] = xcb_intern_atom(connection, 0,
                                   static_cast<std::uint16_t>(std::strlen(kIndicatorNames[i])),
                                   kIndicatorNames[i]);
    std::array<xcb_atom_t, 3> names{};
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(connection, asked[i], nullptr));
        if (!atom)
            return nullptr;
        names[i] = atom->atom;
    }
    return std::make_unique<CXkbLockState>(connection, extension->first_event, names);
}

} // namespace merlin
