#pragma once

#include <optional>
#include <string>

/// Leaves the downloading of packages to the host.
class DownLoadManager {
public:
    static DownLoadManager* sharedDownLoadManager();

    /// 1 for a network, 0 for none. The library cannot tell, so it takes one for granted.
    int getCurrentNetWorkState() const { return 1; }

    /// A host that lacks the method drops the download.
    void downLoad(const std::string& url, const std::string& name);

    /// The name of the download that the host is running; nothing when it runs none or cannot be asked.
    std::optional<std::string> getDownLoadFileName();

private:
    DownLoadManager() = default;
};
