// libcurl's process-wide state, set up while a library that uses libcurl is
// loaded: once when it is loaded, undone when it is unloaded.

#include <curl/curl.h>

namespace {

struct CurlGlobal
{
    CurlGlobal()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
    }
    ~CurlGlobal()
    {
        curl_global_cleanup();
    }
} curlGlobal;

} // namespace
