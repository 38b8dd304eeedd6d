/*
 * Runs HTTP requests on a worker and hands the replies to their receivers on the thread that calls
 * `deliverResponses`. A reply and its receiver are matched by position alone, so jobs must finish
 * in the order they were sent. The mutex guards just the finished replies; the receivers have no
 * lock, so sending, delivering and cancelling belong on one thread.
 */
#include "net/HttpClient.h"

#include "core/Log.h"
#include "net/Transfer.h"

namespace engine {

namespace {

/// Replies are held in memory, so a server cannot be allowed to send without end.
constexpr size_t kMaxBodyBytes = 16 << 20;

size_t appendToBody(char* bytes, size_t size, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error, so a
    // chunk that would pass 16777216 bytes is refused whole.
    if (body.size() + size * count > kMaxBodyBytes)
        return 0;
    body.append(bytes, size * count);
    return size * count;
}

HttpResponse fetch(const HttpRequest& request, long connectTimeout, long readTimeout,
                   const std::stop_token& stop) {
    HttpResponse response{.request = request};
    Handle<curl_slist, curl_slist_free_all> headers;
    for (std::string line : request.headers) {
        // libcurl takes "name:" as an order to drop the header; "name;" is how it is told to send it empty.
        if (!line.empty() && line.find(':') == line.size() - 1)
            line.back() = ';';
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    Transfer transfer(request.url);
    if (CURL* curl = transfer.handle()) {
        // libcurl copies neither this list nor the post body, so both must live until the transfer
        // is over.
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeout);
        // Gives up after `readTimeout` seconds below 1 byte a second: a stalled reply is dropped,
        // while a slow but steady one may go on.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, readTimeout);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
        if (request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    const CURLcode result = transfer.perform(stop);
    curl_easy_getinfo(transfer.handle(), CURLINFO_RESPONSE_CODE, &response.status);
    response.succeeded = result == CURLE_OK;
    if (!response.succeeded && !stop.stop_requested())
        logLine("request to %s failed: %s", request.url.c_str(), curl_easy_strerror(result));
    return response;
}

} // namespace

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

void HttpClient::setTimeouts(int connect, int read) {
    m_connectTimeout = connect;
    m_readTimeout = read;
}

void HttpClient::send(HttpRequest request, Receiver receiver) {
    m_receivers.push_back(std::move(receiver));
    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    // The timeouts are copied here, so a later `setTimeouts` leaves queued requests as they are.
    m_worker->post([this, request = std::move(request), connect = m_connectTimeout,
                    read = m_readTimeout](const std::stop_token& stop) {
        HttpResponse response = fetch(request, connect, read, stop);
        const std::lock_guard lock(m_mutex);
        m_finished.push_back(std::move(response));
    });
}

void HttpClient::deliverResponses() {
    while (!m_receivers.empty()) {
        std::unique_lock lock(m_mutex);
        if (m_finished.empty())
            return;
        const HttpResponse response = std::move(m_finished.front());
        m_finished.pop_front();
        lock.unlock();

        // Taken off the queue, and the lock released, before the call, since the receiver may
        // itself call `send` or `cancelAll`.
        const Receiver receiver = std::move(m_receivers.front());
        m_receivers.pop_front();
        if (receiver)
            receiver(response);
    }
}

void HttpClient::cancelAll() {
    // The worker goes first: the queues are cleared without the lock, so no job may still be
    // adding a reply.
    m_worker.reset();
    m_finished.clear();
    m_receivers.clear();
}

} // namespace engine
