/*
 * Handles the launch tokens that a start inherits from its launcher: the activation token in
 * TokenVariable and the startup id in StartupIdVariable. Each is kept only if it is short,
 * printable ASCII without spaces. On Wayland the token is put back into the environment with
 * PrepareActivation. On X11, ActivateForStartup sends two kinds of client message to the root
 * window: an active-window request carrying the user time taken from the id, then a
 * startup-notification "remove" message cut into 20-byte pieces.
 */
#include "platform/WindowActivation.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {

namespace {

// Bytes of data in one X client message of format 8.
constexpr qsizetype ChunkSize = 20;

QByteArray WellFormedOrEmpty(const QByteArray& token) {
    return WindowActivation::IsWellFormedToken(token) ? token : QByteArray();
}

// The X connection when the application runs on X11; nullptr elsewhere.
xcb_connection_t* X11Connection() {
    // Before the application exists, or when it does not run on X11, there is no X interface and
    // the result is nullptr.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    // xcb allocates replies with malloc, so they are freed with std::free. A failed request gives
    // no reply and the result is XCB_ATOM_NONE.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    // The root window is the target of both messages sent by ActivateForStartup.
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_client_message_event_t ClientMessage(xcb_window_t window, xcb_atom_t type, std::uint8_t format) {
    xcb_client_message_event_t event;
    // Zeroing first leaves the unused data bytes and the sequence field at 0.
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = format;
    event.window = window;
    event.type = type;
    return event;
}

}  // namespace

bool WindowActivation::IsWellFormedToken(QByteArrayView token) {
    // A token must be 1 to MaxTokenLength bytes of printable ASCII with no space, so "abc def" and
    // "tab\tx" are both rejected.
    if (token.isEmpty() || token.size() > MaxTokenLength) return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

LaunchTokens WindowActivation::TokensFromEnvironment() {
    // Each variable is checked on its own. A malformed one becomes empty without discarding the
    // other.
    return {WellFormedOrEmpty(qgetenv(TokenVariable)), WellFormedOrEmpty(qgetenv(StartupIdVariable))};
}

bool WindowActivation::PrepareActivation(const QByteArray& token, const QString& platformName) {
    // The platform name must begin with "wayland", which matches "wayland" and "wayland-egl", and
    // the token must be well formed. The result is whether the variable could be set.
    if (!platformName.startsWith(QStringLiteral("wayland")) || !IsWellFormedToken(token)) return false;
    return qputenv(TokenVariable, token);
}

void WindowActivation::ForgetUnusedToken() { qunsetenv(TokenVariable); }

std::optional<quint32> WindowActivation::UserTime(QByteArrayView startupId) {
    // The user time is the decimal number after the last "_TIME". "x_TIME12345" gives 12345, while
    // "x_TIME12a", "x_TIME" and values above 32 bits give nothing.
    const qsizetype at = startupId.lastIndexOf(QByteArrayView("_TIME"));
    if (at < 0) return std::nullopt;
    const char* first = startupId.data() + at + 5;
    const char* last = startupId.data() + startupId.size();
    quint32 time = 0;
    const auto [end, error] = std::from_chars(first, last, time);
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return time;
}

QByteArray WindowActivation::RemoveMessage(QByteArrayView startupId) {
    // Quoting is used only when a space, quote or backslash appears, and quotes and backslashes
    // are escaped. a"b becomes remove: ID="a\"b", and abc becomes remove: ID=abc.
    const bool quoted =
        std::any_of(startupId.begin(), startupId.end(), [](char c) { return c == ' ' || c == '"' || c == '\\'; });
    QByteArray value;
    for (const char c : startupId) {
        if (c == '"' || c == '\\') value += '\\';
        value += c;
    }
    return "remove: ID=" + (quoted ? '"' + value + '"' : value);
}

std::vector<QByteArray> WindowActivation::MessageChunks(const QByteArray& message) {
    QByteArray data = message;
    // The terminating NUL is counted as data. A 20-byte message therefore takes two chunks, the
    // second a single NUL padded with zeros.
    data += '\0';
    std::vector<QByteArray> chunks;
    for (qsizetype start = 0; start < data.size(); start += ChunkSize) {
        QByteArray chunk = data.mid(start, ChunkSize);
        // Every chunk is padded to exactly ChunkSize, so the memcpy into the 20-byte event data
        // always has 20 bytes to copy.
        chunk.append(ChunkSize - chunk.size(), '\0');
        chunks.push_back(chunk);
    }
    return chunks;
}

bool WindowActivation::ActivateForStartup(QWindow& window, const QByteArray& startupId) {
    xcb_connection_t* connection = X11Connection();
    // With no X connection (Wayland, or no application) or with a malformed id, nothing is sent
    // and the result is false.
    if (connection == nullptr || !IsWellFormedToken(startupId)) return false;
    const auto ours = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, ours);
    if (root == XCB_WINDOW_NONE) return false;

    // EWMH: source 1 is an application; the time is that of the user's action that started
    // the second launch.
    if (const std::optional<quint32> time = UserTime(startupId)) {
        // The active-window request is sent only when the id carries a time. Format 32 lets the
        // source and the time each fill one 32-bit data word.
        xcb_client_message_event_t activate = ClientMessage(ours, Atom(connection, "_NET_ACTIVE_WINDOW"), 32);
        activate.data.data32[0] = 1;
        activate.data.data32[1] = *time;
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&activate));
    }

    // Startup notification: the first piece under _NET_STARTUP_INFO_BEGIN, the rest under
    // _NET_STARTUP_INFO, all to the root window for whoever watches it.
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    bool first = true;
    for (const QByteArray& chunk : MessageChunks(RemoveMessage(startupId))) {
        // Only the first piece of the message uses the BEGIN type, and each later piece continues
        // it.
        xcb_client_message_event_t piece = ClientMessage(root, first ? begin : more, 8);
        std::memcpy(piece.data.data8, chunk.constData(), ChunkSize);
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&piece));
        first = false;
    }
    // xcb buffers requests, so flushing here sends the messages now rather than with some later
    // request.
    xcb_flush(connection);
    // True means the messages were sent. It does not mean the window manager or a startup monitor
    // acted on them.
    return true;
}

}  // namespace platform
