#pragma once

// Display names of the mail tests: what imports and registration forms can
// give a player or a sender, the hostile ones included. Each must stay one
// name, never read as an address or a list.

#include <string>
#include <vector>

inline const std::vector<std::string>& hostileDisplayNames()
{
    static const std::vector<std::string> names = {
        "Smith <x@example.org>",
        "Doe, Eve <x@example.org>",
        "Smith, John",
        "Lee <Jr>",
        "]]> CDATA end",
        "<?php echo 1; ?>",
        "Ann \"Queen\" Lee",
        "\"Lee\"",
        "back\\slash \\\" end",
        "Smith; Jones",
        "x@example.org",
        "M\xc3\xbcller, Hans <x@example.org>",
        "\xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0 \"\xd0\x9b\xd0\xb8\", \\ <x@ex.org>",
        "=?UTF-8?B?eEBleGFtcGxlLm9yZw==?=",
        "(comment) x@example.org",
    };
    return names;
}
