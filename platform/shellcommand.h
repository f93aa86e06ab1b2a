#pragma once

#include <string>

// Runs a command line the user typed (a script's CMD line) through
// "/bin/sh -c" and waits for it. The command shares the program's standard
// streams and terminal; running exactly what the user wrote is the point, so
// callers never build the text from anything but the user's own line.
// A signal that arrives meanwhile does not end the wait: the command runs to
// its end. Never throws.
//
// Returns the command's exit status (128 + n when signal n ended it), or -1
// when the shell could not be started.
int runShellCommand(const std::string& command);
