#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A call of one static method of the host, named as Java names it.
struct HostCall {
    std::string className; ///< With slashes.
    std::string method;
    std::string signature = "()V"; ///< Takes strings only; returns void, a boolean or a string.
    std::vector<std::string> arguments = {};
};

/// What the method returned.
struct HostReply {
    bool flag = false;
    std::optional<std::string> text = {}; ///< Nothing for a null string.
};

/// The application around the library.
class Host {
public:
    virtual ~Host() = default;

    /// Nothing when the host has no such class or method.
    virtual std::optional<HostReply> answer(const HostCall& call) = 0;
};

/// The caller keeps `host` alive until it sets another, or null.
void setHost(Host* host);

/// Nothing when there is no host, or it lacks the method.
std::optional<HostReply> callHost(const HostCall& call);

} // namespace engine
