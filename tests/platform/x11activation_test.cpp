// On X11 the running window's answer to a second start, as a window manager and a launcher
// see it: an activation request carrying the user time of the second start's startup id, and
// the startup-notification message that ends that start's busy cursor. The test is the
// window manager: it takes the root window's redirect and reads what arrives. Runs under
// xvfb-run with QT_QPA_PLATFORM=xcb.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "platform/WindowActivation.h"

namespace {

// Deleter that closes the manager connection on every way out of the test, including a failed
// ASSERT.
struct ConnectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// Resolves an atom with one round trip and returns an empty string if the reply fails; the name is
// not NUL-terminated, so its length is taken from the reply.
std::string AtomName(xcb_connection_t* connection, xcb_atom_t atom) {
    const std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> reply(
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr), &std::free);
    if (!reply) return {};
    return std::string(xcb_get_atom_name_name(reply.get()),
                       static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

TEST(X11ActivationTest, TheWindowManagerIsAskedWithTheLaunchTimeAndTheStartupNoticeEnds) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under an X server";
    QWindow window;
    const auto ours = static_cast<xcb_window_t>(window.winId());

    const std::unique_ptr<xcb_connection_t, ConnectionCloser> manager(xcb_connect(nullptr, nullptr));
    ASSERT_EQ(xcb_connection_has_error(manager.get()), 0);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(manager.get())).data->root;
    // Only one client can hold substructure redirect on the root window, so a refusal means
    // another window manager is running; holding it is what sends the root's client messages to
    // this connection.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_PROPERTY_CHANGE;
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> refused(
        xcb_request_check(manager.get(),
                          xcb_change_window_attributes_checked(manager.get(), root, XCB_CW_EVENT_MASK, &mask)),
        &std::free);
    ASSERT_FALSE(refused) << "another window manager runs on this display";

    // The id contains a quote, so the startup message must come out quoted and escaped, and
    // _TIME4242 supplies the expected user time.
    ASSERT_TRUE(platform::WindowActivation::ActivateForStartup(window, "kestrova\"second_TIME4242"));

    bool activated = false;
    std::string startupMessage;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop runs until both the activation request and a complete startup message, meaning one
    // that contains its NUL, have arrived, or until 10 seconds pass.
    while (std::chrono::steady_clock::now() < deadline &&
           (!activated || startupMessage.find('\0') == std::string::npos)) {
        xcb_generic_event_t* event = xcb_poll_for_event(manager.get());
        if (event == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        // The top bit marks an event delivered by SendEvent; masking it off keeps those client
        // messages.
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) continue;
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        const std::string type = AtomName(manager.get(), message->type);
        if (type == "_NET_ACTIVE_WINDOW") {
            EXPECT_EQ(message->window, ours);
            EXPECT_EQ(message->data.data32[0], 1u) << "asked as an application";
            EXPECT_EQ(message->data.data32[1], 4242u) << "at the user time of the second start";
            activated = true;
        } else if (type == "_NET_STARTUP_INFO_BEGIN" || type == "_NET_STARTUP_INFO") {
            // The first piece must be the BEGIN message and each later piece a continuation.
            EXPECT_EQ(type == "_NET_STARTUP_INFO_BEGIN", startupMessage.empty());
            // Each client message carries 20 bytes, and the pieces are joined in the order they
            // arrive.
            startupMessage.append(reinterpret_cast<const char*>(message->data.data8), 20);
        }
    }
    EXPECT_TRUE(activated);
    // c_str stops at the first NUL, which drops the zero padding of the last piece.
    EXPECT_EQ(std::string(startupMessage.c_str()), "remove: ID=\"kestrova\\\"second_TIME4242\"");
}

}  // namespace
