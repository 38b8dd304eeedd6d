#pragma once

#include "core/Handle.h"

#include <curl/curl.h>
#include <stop_token>
#include <string>

namespace engine {

/// One libcurl transfer that speaks only http and https, takes an error status for a failure, and can be
/// given up at once.
class Transfer {
public:
    explicit Transfer(const std::string& url);

    /// The easy handle, for further options; null when libcurl could not make one.
    CURL* handle() const { return m_easy.get(); }

    /// Blocks until the transfer has ended or `stop` is requested.
    CURLcode perform(const std::stop_token& stop);

private:
    Handle<CURL, curl_easy_cleanup> m_easy;
};

} // namespace engine
