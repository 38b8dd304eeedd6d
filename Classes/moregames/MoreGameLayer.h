#pragma once

#include "RefreshTableView.h"

namespace engine {
struct HttpResponse;
}

/// The catalogue of other games, whose downloads it hands to the host. It has no way back of its own.
class MoreGameLayer : public engine::Layer,
                      public RefreshTableViewDelegate,
                      public RefreshTableViewDataSource {
public:
    struct GameInfo {
        std::string gameName;
        int downloadCount = 0;
        int sizeKB = 0;
    };

    /// The entries that the screen shows, and the download address of each.
    static std::vector<GameInfo> m_gameList;
    static std::vector<std::string> m_urlList;

    static MoreGameLayer* create() { return engine::makeInitialized<MoreGameLayer>(); }

    bool init();

    /// Empties the lists, covers the table and asks the catalogue service, if there is one.
    void startRefresh(RefreshTableView* table) override;

    /// Shows the lists as they are now, and uncovers the table.
    void finishedRefresh();

    /// Only logs the response's tag, or that it failed.
    void onHttpRequestCompleted(engine::Node* sender, const engine::HttpResponse* response);

private:
    /// The kinds of message box, by the tag of their confirm button.
    enum BoxKind { NoNetwork = 2001, AlreadyDownloading, Question };

    engine::Size cellSizeForTable(RefreshTableView* table) override;
    engine::Sprite* tableCellAtIndex(RefreshTableView* table, unsigned index) override;
    int numberOfCellsInTableView(RefreshTableView*) override { return static_cast<int>(m_gameList.size()); }

    /// Only a cell's button starts a download.
    void tableCellTouched(RefreshTableView*, engine::Sprite*) override {}

    void openBox(BoxKind kind, const std::string& text);
    void startDownload(int index);

    void downLoadBtnCallBack(engine::Node* button);
    void menuConfirmCallback(engine::Node* button);
    void menuCancelCallback();

    /// The flying icon has arrived.
    void actionFinished(engine::Node* icon) { icon->removeFromParent(); }

    RefreshTableView* m_table = nullptr;
    int m_pendingIndex = -1; ///< The entry that the last download question was about.
    bool m_isBoxOpen = false;
};
