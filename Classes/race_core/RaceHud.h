#pragma once

#include "Achievements.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "ui/BitmapLabel.h"
#include "ui/ProgressTimer.h"

#include <array>

/// The layer above the race: its bars, counters, signs and tips. The race layer drives them, and adds its
/// buttons and dialogs here.
class RaceHud : public engine::Layer {
public:
    /// The words that pop up at the left edge.
    enum class Sign { Good, Great, Perfect, Wonderful, OhNo, Watch };

    /// The z of what covers the bars and buttons.
    static constexpr int kOverlayZ = 100;

    // The pictures that lie over the whole race.
    static constexpr char kVignette[] = "mask01.png";
    static constexpr char kHitFlash[] = "11.png";

    static RaceHud* create() { return engine::make<RaceHud>(); }
    RaceHud();

    void showSpeedLines(bool shown);

    /// Holds or releases the glows and the effects of a boost.
    void setEffectsPaused(bool paused);

    /// In percent.
    float energy() const { return energyBar[0]->percentage(); }
    void setEnergy(float percentage);

    bool isComboFull() const { return comboRing->percentage() >= 100; }

    /// Moves the boss's health bars onto the screen, or off it.
    void slideBossBars(bool in);

    /// Lets `sign` grow and drift away from the height `y`, fully shown for `hold` seconds.
    void flashSign(Sign sign, float y, float hold = 1.1f);

    /// As `flashSign`, breaking off a flash that is under way.
    void restartSign(Sign sign, float y);

    /// Slides the tip bar in from where it stands.
    void slideTipIn(const std::string& text);

    /// Slides the tip bar in from the left.
    void showTip(const std::string& text);

    void slideTipOut(engine::Vec2 destination = {540, 500});
    bool isTipSliding() const { return tipSliding; }

    engine::Sprite* flashSprite; ///< Reddens the edges when the boat is hurt.
    engine::Sprite* boostOverlay;
    engine::Sprite* trailBar; ///< Lags behind the blood bar.
    engine::Sprite* bloodBar;
    engine::Sprite* bossBloodTrail;
    engine::Sprite* bossBloodBar;
    engine::Sprite* comboGlow;
    engine::ProgressTimer* comboRing;
    engine::Sprite* weaponGlow;
    engine::Sprite* countdownSprite;

    engine::BitmapLabel* coinLabel;
    engine::BitmapLabel* comboLabel;
    engine::BitmapLabel* targetLabel;
    engine::BitmapLabel* scoreLabel;
    engine::BitmapLabel* dashLabel;

    // The banner of an achievement, with one sprite for each of its three stages.
    engine::Node* bannerDim;
    std::array<engine::Sprite*, 3> bannerSprites;
    std::array<engine::Sprite*, kAchievementCount> achievementNameSprites;

private:
    void addScreenEffects();
    void addBloodBars();
    void addBoards();
    void addEnergyBar();
    void addLabels();
    void addBanner();
    void addSignsAndTip();

    void slideTip(engine::Vec2 first, engine::Vec2 second);

    /// The end of every slide of the tip bar.
    void callbackjiaoxue() { tipSliding = false; }

    std::array<engine::Sprite*, 2> speedLines;
    std::array<engine::ProgressTimer*, 2> energyBar;
    engine::Sprite* bossBoard;
    std::vector<engine::Sprite*> praiseSprites; ///< By `Sign`.
    engine::Node* tipBar;
    engine::Label* tipLabel;
    bool tipSliding = false;
};
