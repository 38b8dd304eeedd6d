#pragma once

#include "core/Host.h"

#include <jni.h>

/// Passes the library's host calls to static Java methods. It never leaves an exception pending.
class JavaHost : public engine::Host {
public:
    explicit JavaHost(JavaVM& machine) : m_machine(machine) {}

    std::optional<engine::HostReply> answer(const engine::HostCall& call) override;

private:
    JavaVM& m_machine;
};
