/*
 * Translates a proxy code and its login into libcurl options on the caller's handle, which must
 * happen before the transfer starts.
 */
#include "libraries/common/proxysetup.h"

namespace transfer {

void applyProxy(CURL* curl, const ProxyArgs& proxy, bool tunnel)
{
    long type = 0;
    switch (proxy.type) {
    case 1:
        type = CURLPROXY_HTTP_1_0;
        break;
    case 2:
        type = CURLPROXY_SOCKS4;
        break;
    case 3:
        type = CURLPROXY_SOCKS5_HOSTNAME;
        break;
    default:
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        return;
    }
    curl_easy_setopt(curl, CURLOPT_PROXY, proxy.host.c_str());
    // libcurl reads numeric options as long through variable arguments, so the int must be
    // widened.
    curl_easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(proxy.port));
    curl_easy_setopt(curl, CURLOPT_PROXYTYPE, type);
    if (proxy.type == 1) {
        curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, tunnel ? 1L : 0L);
        curl_easy_setopt(curl, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
    }
    // SOCKS 4 has a user id and no password.
    if (!proxy.user.empty() || (proxy.type != 2 && !proxy.password.empty())) {
        // A password without a user still sets an empty user name here; with SOCKS 4 a password
        // alone sets nothing.
        curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy.user.c_str());
        if (proxy.type != 2)
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy.password.c_str());
    }
}

} // namespace transfer
