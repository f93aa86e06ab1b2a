#pragma once

#include <string>
#include <termios.h>

// The keys typed at the terminal the program runs in, read without waiting,
// so that a long job can poll for them between its steps.
//
// A ConsoleKeys takes the terminal of one file descriptor (standard input by
// default) for as long as it lives: the terminal goes into non-canonical mode
// without echo and without a minimum read, so a typed key is there at once
// and never shows. When the object goes, also while an exception unwinds, the
// terminal gets back exactly the settings it had. The outermost object also
// puts them back when SIGINT, SIGTERM, SIGHUP or SIGQUIT ends the program
// (for each of these signals that was left to its default action); Ctrl+C
// still interrupts. When the descriptor is no terminal (a pipe, a file, a
// closed descriptor), or when the program runs as a background job of that
// terminal, the object touches nothing and never reports a key.
//
// What arrives is kept in a queue of input events that can be looked at
// without taking them out. A typed character is a key event with the system's
// virtual key code: letters by their capital ('p' and 'P' are 'P'), digits
// and the space by themselves, Escape 27, Enter 13, Tab 9, Backspace 8,
// Ctrl+letter that letter; any other character (punctuation, a multi-byte
// UTF-8 character) is a key event of code 0. Everything that the terminal
// sends as an escape sequence (cursor and function keys, mouse and focus
// reports) is one event of another kind. An Escape immediately followed by
// '[' or 'O' in the same burst is taken as the start of such a sequence.
//
// Nothing here throws or waits. Use from one thread only; objects nest, and
// the most recently made one that still lives is active().
class ConsoleKeys
{
public:
    struct Event
    {
        enum Kind
        {
            None, // no event pending
            Key, // a key went down: vk is its virtual key code (0: none here)
            Other, // a sequence of the terminal that is no plain key
        };
        Kind kind = None;
        int vk = 0;
    };

    static constexpr int VkBack = 8;
    static constexpr int VkTab = 9;
    static constexpr int VkReturn = 13;
    static constexpr int VkEscape = 27;

    explicit ConsoleKeys(int fd = 0);
    ~ConsoleKeys();
    ConsoleKeys(const ConsoleKeys&) = delete;
    ConsoleKeys& operator=(const ConsoleKeys&) = delete;

    // Whether the descriptor is a terminal that this object set up.
    bool isTerminal() const
    {
        return m_terminal;
    }

    // The number of input events waiting, after taking in what the terminal
    // has received so far; 0 without a terminal.
    int pending();
    // The first waiting event, left in the queue; kind None when none waits.
    Event peek();
    // Discards every waiting event and whatever the terminal holds unread.
    void flush();

    // The innermost living ConsoleKeys; null when none lives.
    static ConsoleKeys* active();

private:
    void takeIn();
    // Length of the event that starts at m_bytes[from] and what it is.
    size_t decode(size_t from, Event& event) const;

    int m_fd;
    bool m_terminal = false;
    termios m_saved {};
    std::string m_bytes; // received, not yet discarded
    ConsoleKeys* m_outer = nullptr; // the one that was active before
};
