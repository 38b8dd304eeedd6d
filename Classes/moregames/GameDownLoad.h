#pragma once

#include "core/Worker.h"
#include "io/AtomicFile.h"
#include "net/Transfer.h"

#include <string>

/// Hears of a download, on the downloader's thread.
class GameDownLoadDelegate {
public:
    static constexpr int kCannotOpenFile = 0;
    static constexpr int kTransferFailed = 1; ///< Anything from a refused address to a full disk.

    virtual ~GameDownLoadDelegate() = default;

    /// 0 while the size is unknown.
    virtual void downloadProgress(int percent) = 0;
    virtual void downloadSucceeded() = 0;
    virtual void downloadFailed(int code) = 0;
};

/// Fetches a file over http or https on a thread of its own. Only a complete file replaces the destination.
/// Destroying the downloader gives up at once and ends its thread; the delegate then hears no outcome.
class GameDownLoad {
public:
    GameDownLoad(std::string url, std::string destinationPath);

    // These apply to the next `download`.

    void setDownLoadUrl(std::string url) { m_order.url = std::move(url); }
    void setDestinationPath(std::string path) { m_order.destinationPath = std::move(path); }

    /// The delegate must outlive the downloader.
    void setDelegate(GameDownLoadDelegate* delegate) { m_order.delegate = delegate; }

    /// In seconds; 0 for libcurl's default.
    void setConnectionTimeout(unsigned timeout) { m_order.connectionTimeout = timeout; }

    /// Returns at once. A download that is asked for during another follows it.
    void download();

private:
    /// One download; its thread works on a copy.
    struct Order {
        std::string url;
        std::string destinationPath;
        GameDownLoadDelegate* delegate = nullptr;
        unsigned connectionTimeout = 0;
        int reportedPercent = -1;

        void carryOut(const std::stop_token& stop);
        bool transfer(engine::AtomicFile& file, const std::stop_token& stop);
        void refreshProgress(int percent);
    };

    static int assetsManagerProgressFunc(void* order, curl_off_t totalToDownload, curl_off_t nowDownloaded,
                                         curl_off_t, curl_off_t);

    Order m_order;
    engine::Worker m_thread;
};
