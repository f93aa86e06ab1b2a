#pragma once

#include <curl/curl.h>
#include <functional>

namespace transfer {

// What a transfer has moved so far: the bytes of the bodies received and
// sent and of the complete header lines received. A partial header line is
// no progress: a server that drips its header is stalled.
curl_off_t transferredBytes(CURL* curl);

// Runs the transfer set up on `curl` to its end, as curl_easy_perform does,
// and looks at it at least every tenth of a second: when `progress` has not
// grown for `stallMs` milliseconds (connecting included), the transfer is
// ended there and CURLE_OPERATION_TIMEDOUT returned with `stalled` set. The
// handle's own time-outs hold as well.
CURLcode performWatched(
    CURL* curl, long stallMs, bool& stalled, const std::function<curl_off_t(CURL*)>& progress = transferredBytes);

// Of a transfer that ended in CURLE_OPERATION_TIMEDOUT: whether it ran into
// its overall limit of `totalSeconds` (else it stalled), for the failure's
// text.
bool overallLimitReached(CURL* curl, bool stalled, long totalSeconds);

} // namespace transfer
