#pragma once

#include <curl/curl.h>
#include <string>

namespace transfer {

// The five proxy arguments of a connecting export, in their order.
struct ProxyArgs
{
    int type = 0; // 1 HTTP, 2 SOCKS 4, 3 SOCKS 5; every other code: none
    std::string host;
    int port = 0;
    std::string user;
    std::string password;
};

// Sets the proxy of the transfer on the handle:
// 1: an HTTP/1.0 CONNECT tunnel (tunnel true) or the HTTP proxy itself, with a
//    Basic login when a user or a password is given;
// 2: SOCKS 4, the server's name resolved here, the user as the user id;
// 3: SOCKS 5, the server's name sent to the proxy, the RFC 1929 login when a
//    user or a password is given;
// any other code: no proxy, set explicitly, so that a proxy named in the
// environment (ftp_proxy, all_proxy, ...) is never used.
// The proxy's credentials only ever answer the proxy: they go through the
// handle's proxy options and nowhere else.
void applyProxy(CURL* curl, const ProxyArgs& proxy, bool tunnel);

} // namespace transfer
