#include "libraries/common/tlssetup.h"

#include <sys/stat.h>

namespace transfer {

void applyVerifiedTls(CURL* curl, const std::string& openSSLPath)
{
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    struct stat st = {};
    if (!openSSLPath.empty() && stat(openSSLPath.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, openSSLPath.c_str());
        // Only the named bundle: the system's folder of authorities is not added.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
}

} // namespace transfer
