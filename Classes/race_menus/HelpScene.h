#pragma once

#include "InfoScreen.h"

#include <array>

/// Three help pages side by side, turned by swipes. A tap on the last one swaps it for a fourth.
class HelpScene : public InfoScreen {
public:
    static HelpScene* create() { return engine::makeInitialized<HelpScene>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }

    /// Readies the first page, which shows as soon as the help arrives.
    static void preload();

    bool init();

private:
    static constexpr int kPageCount = 3;
    static constexpr int kLastPage = kPageCount - 1;

    void onTouchEnded(const engine::Touch& touch) override;
    void turnTo(int page);
    void call0() { isMoving = false; } ///< The pages have arrived.
    void showFourthPage(bool shown);
    void backCallback() override;

    bool isMoving = false;
    int pageIndex = 0;
    std::array<engine::Sprite*, kPageCount> m_pages{};
    std::array<engine::Sprite*, kPageCount> pagePointsLit{};
    engine::Sprite* helpPage4 = nullptr;
};
