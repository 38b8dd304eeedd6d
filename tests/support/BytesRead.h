#pragma once

#include <fstream>
#include <string>

/// The bytes that this process has read so far through any call that reads, as the kernel counts them; -1
/// where it does not say.
inline long long bytesRead() {
    std::ifstream io("/proc/self/io");
    for (std::string name; io >> name;) {
        long long count = -1;
        io >> count;
        if (name == "rchar:")
            return count;
    }
    return -1;
}
