#pragma once

#include "core/Worker.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url = {};
    std::vector<std::string> headers = {}; ///< Whole lines, sent in this order; "name:" sends an empty value.
    std::string body = {};
    std::string tag = {}; ///< The sender's own mark.
};

struct HttpResponse {
    HttpRequest request = {};
    bool succeeded = false; ///< The whole reply came, and its status is no error.
    long status = 0;
    std::string body = {};
};

/// Sends requests one after another on a thread of its own, and answers on the main thread.
class HttpClient {
public:
    using Receiver = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();

    /// Seconds to connect, and seconds that a reply may stall, for all later requests.
    void setTimeouts(int connect, int read);

    /// Returns at once. `receiver` may be empty; it never leaves the main thread, so it may hold a `Ref`.
    void send(HttpRequest request, Receiver receiver = {});

    /// Hands finished responses to their receivers. The director does this every frame.
    void deliverResponses();

    /// Gives up every request without waiting for it. Their receivers are not called.
    void cancelAll();

private:
    int m_connectTimeout = 30;
    int m_readTimeout = 60;
    std::deque<Receiver> m_receivers; ///< One for each unanswered request, oldest first.

    std::mutex m_mutex;
    std::deque<HttpResponse> m_finished;
    std::unique_ptr<Worker> m_worker;
};

} // namespace engine
