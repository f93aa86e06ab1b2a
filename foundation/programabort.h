#pragma once

#include <string>

// Raised by TDialogForm::runAbort once the fatal error has been shown and
// logged: the program must end. It derives from no standard exception, so
// that handlers of std::exception in library code let it pass; only the
// program's entry point catches it, lets the process-wide objects go (which
// flushes the log) and ends the process with exitCode.
class ProgramAbort
{
public:
    static constexpr int exitCode = 18;

    explicit ProgramAbort(std::string message)
        : text(std::move(message))
    {
    }
    // The message given to runAbort.
    const std::string& message() const
    {
        return text;
    }

private:
    std::string text;
};
