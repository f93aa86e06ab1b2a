/*
 * Looks at the head of the active ConsoleKeys queue without removing a key, so repeated polls see
 * the same one until consoleFlushInput empties the queue.
 */
#include "shell/consolekeyboard.h"

#include "platform/consolekeys.h"

#include <chrono>
#include <thread>

int consoleReadKey()
{
    ConsoleKeys* keys = ConsoleKeys::active();
    if (!keys || keys->pending() == 0)
        return 0;
    const ConsoleKeys::Event e = keys->peek();
    if (e.kind == ConsoleKeys::Event::Key)
        return e.vk;
    // Only the head is ever examined, so a non-key event left there would hide any key from later
    // polls.
    keys->flush();
    return 0;
}

bool consoleKeyPressed(int key)
{
    ConsoleKeys* keys = ConsoleKeys::active();
    if (!keys || keys->pending() == 0)
        return false;
    const ConsoleKeys::Event e = keys->peek();
    if (e.kind == ConsoleKeys::Event::Key && (key == 0 || key == e.vk))
        return true;
    keys->flush();
    return false;
}

void consoleFlushInput()
{
    ConsoleKeys* keys = ConsoleKeys::active();
    if (keys && keys->pending() > 0)
        keys->flush();
}

ConsoleKeyPoll consoleKeyPoll()
{
    return { consoleReadKey, consoleFlushInput,
        [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); } };
}
