/*
 * Listens on the loopback address and serves one connection after another on a thread of its own.
 * That thread stores the first request under a mutex, and `awaitRequest` polls for it from the
 * caller's thread. The destructor ends the loop from outside by shutting the listening socket
 * down.
 */
#include "LoopbackServer.h"

#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A length counts only if it stands in the head. With a head that ends at 60 and a length of 5,
// the request is whole from 69 bytes on: 60, the 4 of the blank line, and 5.
bool isWhole(const std::string& request) {
    const size_t headEnd = request.find("\r\n\r\n");
    const std::string lengthHeader = "Content-Length: ";
    const size_t length = request.find(lengthHeader);
    const size_t bodySize = length < headEnd ? std::atoi(&request[length + lengthHeader.size()]) : 0;
    return headEnd != std::string::npos && request.size() >= headEnd + 4 + bodySize;
}

} // namespace

LoopbackServer::LoopbackServer(std::string reply)
    : m_reply(std::move(reply)), m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy of the machine must not get in between.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, which lets the kernel pick a free one; `getsockname` reads it back for
    // `m_host`.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_socket, general, size) != 0 || listen(m_socket, 8) != 0 ||
        getsockname(m_socket, general, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback address");
    m_host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    m_thread = std::thread(&LoopbackServer::serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread out of `accept`, which then fails and ends the loop; without it the join
    // would wait forever.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
    for (const int connection : m_unanswered)
        close(connection);
}

std::string LoopbackServer::ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string LoopbackServer::awaitRequest() const {
    std::string request;
    eventually([&] {
        const std::lock_guard lock(m_mutex);
        return !(request = m_firstRequest).empty();
    });
    return request;
}

void LoopbackServer::serve() {
    for (int connection; (connection = accept(m_socket, nullptr, nullptr)) >= 0;) {
        std::string request;
        char block[4096];
        for (ssize_t count; !isWhole(request) && (count = recv(connection, block, sizeof block, 0)) > 0;)
            request.append(block, count);
        // The lock lasts through the assignment. A connection that sent nothing leaves the text
        // empty, so the next one can still fill it.
        if (const std::lock_guard lock(m_mutex); m_firstRequest.empty())
            m_firstRequest = request;

        if (m_reply.empty()) {
            m_unanswered.push_back(connection);
        } else {
            // Without the flag, a client that has hung up would end the whole process with
            // SIGPIPE.
            send(connection, m_reply.data(), m_reply.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }
}

bool eventually(const std::function<bool()>& condition) {
    // 12000 tries with 5 ms between them make the minute; the time that `condition` takes comes on
    // top.
    for (int tries = 0; tries < 12000; ++tries) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}
