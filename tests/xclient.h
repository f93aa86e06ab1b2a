#pragma once

// A client of a test's X server (tests/xserver.h) that does to another
// program's windows what a user's keyboard and eyes do: it tells which window
// has the keyboard and its title, presses keys there and takes the screen as
// a picture. The keys go as events sent through the server (SendEvent) to the
// focused window; Qt takes them as key presses with the modifiers they carry.
// A test program that includes this links libxcb.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <X11/keysym.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <xcb/xcb.h>

class XClient
{
public:
    // display is the server's name (":N"); connected() is false when it
    // cannot be reached.
    explicit XClient(const std::string& display)
        : connection(xcb_connect(display.c_str(), nullptr))
    {
        if (xcb_connection_has_error(connection))
            return;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        utf8 = atom("UTF8_STRING");
        netName = atom("_NET_WM_NAME");
        clientList = atom("_NET_CLIENT_LIST");
    }
    ~XClient()
    {
        xcb_disconnect(connection);
    }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const
    {
        return root != nullptr;
    }

    // The window that has the keyboard; XCB_NONE for none.
    xcb_window_t focus() const
    {
        xcb_get_input_focus_reply_t* reply
            = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        const xcb_window_t w = reply && reply->focus > XCB_INPUT_FOCUS_POINTER_ROOT ? reply->focus : XCB_NONE;
        std::free(reply);
        return w;
    }

    // The windows the window manager shows, as it lists them.
    std::vector<xcb_window_t> windows() const
    {
        const QByteArray list = property(root->root, clientList, XCB_ATOM_WINDOW);
        std::vector<xcb_window_t> shown(size_t(list.size()) / sizeof(xcb_window_t));
        std::memcpy(shown.data(), list.constData(), shown.size() * sizeof(xcb_window_t));
        return shown;
    }

    // A window's title as the window manager shows it; empty for none.
    QString title(xcb_window_t w) const
    {
        if (w == XCB_NONE)
            return {};
        const QByteArray name = property(w, netName, utf8);
        return QString::fromUtf8(name.isEmpty() ? property(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name);
    }

    // Presses and releases the key of keysym on the focused window, with
    // modifiers (XCB_MOD_MASK_1 for Alt, XCB_MOD_MASK_SHIFT) held.
    void press(xcb_keysym_t keysym, uint16_t modifiers = 0)
    {
        const xcb_keycode_t code = keycodeOf(keysym);
        const xcb_window_t w = focus();
        for (const uint8_t type : { uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE) }) {
            xcb_key_press_event_t event;
            std::memset(&event, 0, sizeof event);
            event.response_type = type;
            event.detail = code;
            event.time = XCB_CURRENT_TIME;
            event.root = root->root;
            event.event = w;
            event.child = XCB_NONE;
            event.state = modifiers;
            event.same_screen = 1;
            const uint32_t mask = type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE;
            xcb_send_event(connection, 1, w, mask, reinterpret_cast<const char*>(&event));
        }
        // A round trip: the server has the events before the next request.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    // Types lower-case letters, digits and spaces (a Latin-1 character is
    // its own keysym).
    void type(const std::string& text)
    {
        for (const char c : text)
            press(c == ' ' ? XK_space : xcb_keysym_t(static_cast<unsigned char>(c)));
    }

    // The whole screen; null when it cannot be read.
    QImage screen() const
    {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root->root, 0, 0, root->width_in_pixels,
                root->height_in_pixels, ~0u),
            nullptr);
        QImage image;
        // A screen of depth 24 has four bytes a pixel, blue first: Qt's RGB32.
        if (reply && reply->depth == 24
            && xcb_get_image_data_length(reply) == int(root->width_in_pixels) * root->height_in_pixels * 4)
            image
                = QImage(xcb_get_image_data(reply), root->width_in_pixels, root->height_in_pixels, QImage::Format_RGB32)
                      .copy();
        std::free(reply);
        return image;
    }

private:
    xcb_atom_t atom(const char* name) const
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    QByteArray property(xcb_window_t w, xcb_atom_t name, xcb_atom_t type) const
    {
        constexpr uint32_t kMostWords = 256;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, w, name, type, 0, kMostWords), nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(
                static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    // The key that gives keysym, unshifted or shifted; 0 for none.
    xcb_keycode_t keycodeOf(xcb_keysym_t keysym) const
    {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)), nullptr);
        xcb_keycode_t code = 0;
        if (reply) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
            const int perKey = reply->keysyms_per_keycode;
            for (int k = 0; k < count && !code; ++k)
                for (int column = 0; column < perKey && column < 2; ++column)
                    if (syms[k * perKey + column] == keysym)
                        code = xcb_keycode_t(setup->min_keycode + k);
        }
        std::free(reply);
        return code;
    }

    xcb_connection_t* connection;
    xcb_screen_t* root = nullptr;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    xcb_atom_t netName = XCB_ATOM_NONE;
    xcb_atom_t clientList = XCB_ATOM_NONE;
};
