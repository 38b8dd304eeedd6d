/*
 * Runs one libcurl easy handle through a multi handle of its own, so that a stop request can end
 * the wait between two short polls. The constructor sets the rules for the transfer, the caller
 * may add options through the handle, and perform then drives it on the calling thread.
 */
#include "net/Transfer.h"

namespace engine {

Transfer::Transfer(const std::string& url) {
    // A function-local static starts libcurl once, even when several threads make their first
    // transfer together.
    static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (kStarted == CURLE_OK)
        m_easy.reset(curl_easy_init());
    if (!m_easy)
        return;

    constexpr long kMaxRedirects = 5;
    curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up would wait for a name look-up that is under way.
    curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
}

CURLcode Transfer::perform(const std::stop_token& stop) {
    const Handle<CURLM, curl_multi_cleanup> multi(m_easy ? curl_multi_init() : nullptr);
    if (!multi || curl_multi_add_handle(multi.get(), handle()) != CURLM_OK)
        return CURLE_FAILED_INIT;

    constexpr int kPollMilliseconds = 20;
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);

    int unread = 0;
    // Only a transfer that ended leaves a message here. After a stop there is none, and the result
    // reads as aborted.
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &unread);
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), handle());
    return result;
}

} // namespace engine
