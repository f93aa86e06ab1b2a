#pragma once

#include <curl/curl.h>
#include <string>

namespace transfer {

// Makes every TLS session of the transfer a verified one: the server's
// certificate must chain to a trusted authority and name the host connected
// to, and nothing older than TLS 1.2 is spoken. `openSSLPath` is what the
// program handed to setOpenSSLPath: when it names a file, that file is the
// bundle of authorities to trust (PEM); anything else (a folder, an empty
// text) leaves the system's store of authorities.
void applyVerifiedTls(CURL* curl, const std::string& openSSLPath);

} // namespace transfer
