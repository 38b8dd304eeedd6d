#pragma once

#include "MoreGameLayer.h"

/// Holds the catalogue for the more-games screen, and stores the icons that arrive for it.
class RequestManager {
public:
    static RequestManager* sharedRequestManager();

    /// The entries, and the download address of each.
    static inline std::vector<MoreGameLayer::GameInfo> m_gameList;
    static inline std::vector<std::string> m_urlList;

    bool m_isReady = false;  ///< The lists are complete.
    bool m_isFailed = false; ///< Some response has reported a failure.

    /// The splash screen's chance to fetch the catalogue early. Nothing is fetched: the service's reply has
    /// no known format.
    void requestFromServer() {}

    void requestFinished() { m_isReady = true; }

    /// Acts on the request's tag: one containing "Get_Icon" names the icon's file, and "DownLoad_Info"
    /// completes the lists.
    void onHttpRequestCompleted(engine::Node* sender, const engine::HttpResponse* response);

private:
    RequestManager() = default;
};
