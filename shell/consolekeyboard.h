#pragma once

#include "pairing/consolepairingdisplay.h"

// The keys of console script mode, looked at without waiting: a long job
// polls them between its steps (Escape cancels a pairing run, P pauses it
// until C comes; Escape ends a script's sleep early).
//
// They work on the input queue of the active ConsoleKeys (platform/
// consolekeys.h), which the console mode holds for as long as it reads keys;
// with none, or when standard input is no terminal, no event is ever pending
// and every routine gives 0 or false. Key codes are the virtual key codes of
// ConsoleKeys (Escape 27, letters by their capital). Never blocks; main
// thread only.

// The virtual key code of the first pending input event when it is a key,
// else 0. The event stays in the queue. When the first event is no key (a
// mouse or focus report, a cursor key), the whole queue is discarded.
int consoleReadKey();

// True when the first pending event is a key and key is 0 or its code; the
// event stays in the queue. Otherwise, with events pending, the whole queue
// is discarded and the result is false.
bool consoleKeyPressed(int key);

// Discards every pending input event. A caller reads a key with
// consoleReadKey and then calls this to take it.
void consoleFlushInput();

// These keys, for the console form of a pairing run.
ConsoleKeyPoll consoleKeyPoll();
