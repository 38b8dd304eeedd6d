#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// An HTTP server on a free port of 127.0.0.1 that gives every request the same raw reply and hangs up.
class LoopbackServer {
public:
    /// With an empty `reply` it keeps the connection open and never answers.
    explicit LoopbackServer(std::string reply);
    ~LoopbackServer();

    /// A whole reply with this body.
    static std::string ok(const std::string& body);

    /// "127.0.0.1:PORT"
    const std::string& host() const { return m_host; }

    /// Waits for the first request and returns its bytes; empty when none comes.
    std::string awaitRequest() const;

private:
    void serve();

    std::string m_reply;
    std::string m_host;
    int m_socket;
    std::vector<int> m_unanswered;
    mutable std::mutex m_mutex;
    std::string m_firstRequest;
    std::thread m_thread;
};

/// Tries `condition` again and again in real time, for what another thread does. False after a minute.
bool eventually(const std::function<bool()>& condition);
