#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

/// While it exists, this thread meets file permissions as any user does: the superuser's power to read and
/// write past them is set aside, and given back afterwards.
class PlainUser {
public:
    PlainUser() {
        syscall(SYS_capget, &m_header, m_before);
        __user_cap_data_struct plain[2] = {m_before[0], m_before[1]};
        plain[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &m_header, plain);
    }
    ~PlainUser() { syscall(SYS_capset, &m_header, m_before); }
    PlainUser(const PlainUser&) = delete;
    PlainUser& operator=(const PlainUser&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_before[2]{};
};
