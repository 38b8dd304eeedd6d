/*
 * Passes calls through an unowned pointer to the current host, answering nothing while null.
 */
#include "core/Host.h"

namespace engine {

namespace {
Host* g_host = nullptr;
} // namespace

void setHost(Host* host) {
    g_host = host;
}

std::optional<HostReply> callHost(const HostCall& call) {
    return g_host ? g_host->answer(call) : std::nullopt;
}

} // namespace engine
