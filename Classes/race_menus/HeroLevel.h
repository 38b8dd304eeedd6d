#pragma once

#include "StageScreen.h"

/// The stage select: one of twelve stages at a time, browsed by arrows and swipes.
class HeroLevel : public StageScreen {
public:
    static inline int levelType = 0; ///< The selected stage, kept from one visit to the next.

    HeroLevel() : StageScreen("guan.plist") {}

    static HeroLevel* create() { return engine::makeInitialized<HeroLevel>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

private:
    void addArrow(engine::Menu* menu, int direction, engine::Callback handler);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    void callbackLeftButton() { changeStage(-1); }
    void callbackRightButton() { changeStage(1); }
    void changeStage(int step);
    void showStage();

    void callPlay() override;
    void backCallback() override;

    engine::Rect pictureRect; ///< Where the picture can be pressed.
    engine::Sprite* m_stagePicture = nullptr;
    engine::Sprite* lockSprite = nullptr;
    engine::Label* descriptionLabel = nullptr;
    engine::Label* titleLabel = nullptr;
};
