#pragma once

#include "SelectionLayer.h"
#include "scene/Scene.h"
#include "ui/ScrollView.h"

struct structStory;

/// The story selection: a page for each world, and a box in which coins open a locked one.
class RoomLayer : public SelectionLayer {
public:
    RoomLayer() : SelectionLayer(LayerType::StorySelection) {}

    static RoomLayer* create() { return engine::makeInitialized<RoomLayer>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }

    bool init();
    void refreshCoinLabel() override;

private:
    void initData();
    void initAnimation();
    void initScrollView();
    void initMenu();
    void addPage(engine::Node& container, const structStory& story, float x);

    /// The picture of `story`, at `x` in the row of pages, as a button that picks it.
    engine::MenuItem* storyItem(const structStory& story, float x);

    /// Turns the page if the finger travelled far enough sideways, and scrolls to the present one.
    void adjustScrollView(float travel = 0);

    /// The box that sells the current story, saying `line`.
    void openUnlockBox(const char* line);
    void closeUnlockBox();

    /// Shows the current story, which has just been bought, as open.
    void showOpened();

    void menuLevelCallback(engine::Node* item);
    void menuConfirmCallback();
    void menuCancelCallback() { closeUnlockBox(); }
    void menuBackCallback();

    void setOverlayOpen(bool open) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
    void onBackKey() override;

    int m_page = 0; ///< The index of the story that shows.
    std::vector<engine::MenuItem*> m_storyItems;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Node* m_pageMarker = nullptr;
};
