/*
 * Drives one easy handle through a private multi handle, so that the loop can look at the progress
 * between steps and end a stalled transfer. The last count and the time it changed decide on a
 * stall; after a time-out, the elapsed time and the stall flag tell which limit was met.
 */
#include "libraries/common/watchedperform.h"

#include <chrono>
#include <memory>

namespace transfer {

curl_off_t transferredBytes(CURL* curl)
{
    curl_off_t down = 0;
    curl_off_t up = 0;
    long headers = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &down);
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &up);
    // This value is a long, unlike the two above: libcurl writes through the pointer, so the types
    // must fit.
    curl_easy_getinfo(curl, CURLINFO_HEADER_SIZE, &headers);
    return down + up + headers;
}

CURLcode performWatched(CURL* curl, long stallMs, bool& stalled, const std::function<curl_off_t(CURL*)>& progress)
{
    using Clock = std::chrono::steady_clock;
    stalled = false;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    curl_off_t moved = progress(curl);
    Clock::time_point lastMove = Clock::now();
    CURLcode result = CURLE_OK;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_OUT_OF_MEMORY;
            break;
        }
        if (running == 0) {
            int left = 0;
            // The transfer's own result comes only through this queue; curl_multi_perform reports
            // just the state of the multi handle.
            while (CURLMsg* message = curl_multi_info_read(multi.get(), &left))
                if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
                    result = message->data.result;
            break;
        }
        const Clock::time_point now = Clock::now();
        const curl_off_t nowMoved = progress(curl);
        if (nowMoved != moved) {
            moved = nowMoved;
            lastMove = now;
        } else if (now - lastMove >= std::chrono::milliseconds(stallMs)) {
            stalled = true;
            result = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        // Returns early when a socket is ready, and otherwise after 100 ms, so that a silent
        // connection is still checked for a stall.
        curl_multi_poll(multi.get(), nullptr, 0, 100, nullptr);
    }
    // Ends an unfinished transfer too; its connection is closed.
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

bool overallLimitReached(CURL* curl, bool stalled, long totalSeconds)
{
    double elapsed = 0;
    curl_easy_getinfo(curl, CURLINFO_TOTAL_TIME, &elapsed);
    // Half a second of tolerance: with a limit of 30, an elapsed time of 29.5 counts as the limit.
    return !stalled && elapsed + 0.5 >= static_cast<double>(totalSeconds);
}

} // namespace transfer
