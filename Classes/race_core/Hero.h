#pragma once

#include "Speedboat.h"
#include "scene/Layer.h"

/// The player's boat: its blood, its guns and the timers of every effect on it. Times are frames.
class Hero : public Speedboat {
public:
    static inline float maxBlood = 0;
    static inline bool isOver = false; ///< The boat has exploded in this life.

    /// The hit size and the place of the first gun, by boat type.
    static constexpr engine::Size carSize[] = {{82, 133}, {82, 133}, {82, 133},
                                               {82, 133}, {82, 133}, {82, 133}};
    static constexpr engine::Vec2 gunPos[] = {{46, -25}, {46, -25}, {44, -25},
                                              {45, -25}, {45, -25}, {59, -20}};

    static inline Actors<Bullet> bulletArray;           ///< The player's shots in flight.
    static inline engine::Layer* batchBullet = nullptr; ///< Holds them, and those of the rivals.

    /// A boat with the statistics of the chosen type. It also sets the race's speeds.
    explicit Hero(engine::FramePtr frame);

    static Hero* HeroWithSpriteFrame(engine::FramePtr frame) { return engine::make<Hero>(std::move(frame)); }
    static Hero* HeroWithSpriteFrameName(const std::string& name) {
        return HeroWithSpriteFrame(frameNamed(name));
    }

    static engine::Size getContentSize0();
    engine::Rect getRect() const { return engine::Rect::around(position(), getContentSize0()); }

    /// The surroundings of the boat, from which coins can drift away.
    engine::Rect getMoneyRect() const;

    /// Adds the pictures of pickups, shield and regeneration, which lie over the guns.
    void addEffects();

    // Blood.

    float getBlood() const { return blood; }

    /// Heals, or with a negative `delta` hurts, less the defence.
    void setBlood(float delta);

    /// A collision: costs `damage`, and makes the boat blink, during which nothing hits it again.
    void takeHit(int damage);
    bool canBeHit() const { return !jumping && !blinking; }

    /// Gives the wreck `share` of its full blood and a shield.
    void revive(float share);

    // Effects. Starting one that runs sets its time anew.

    /// The full boost and the shield begin after a short delay, the small boost almost at once.
    void startBoost(int frames);
    void startSmallBoost(int frames);
    void startShield(int frames);
    void startRegeneration() { regenPending = true; }

    /// The shield, without delay.
    void raiseShield(int frames);

    /// A running boost ends in the next frame.
    void cutBoost();

    void showCoinPickup();
    void showItemPickup();

    // Guns.

    int getAttackPower() const { return attack; }

    /// Makes the bullet layer on the boat's parent, and the guns.
    void initBullet();

    void startFiring(int frames);
    void switchGunsOff();

    /// While the guns are on: fires when a volley is due, and lets the bullets hit.
    void bulletLogic();

    /// Moves the bullets, and removes the spent ones and those that have left the screen.
    static void bulletPos();

    bool laneMoving = false;
    bool jumping = false;
    bool blinking = false;
    bool energyFull = false; ///< The weapon button will work.
    int attack = 0;
    float damageShare = 1; ///< How much of a hit's cost the boat pays.

    bool boostPending = false;
    bool boostSmall = false;
    bool boostActive = false;
    int boostFrames = 0;
    bool shieldPending = false;
    bool shielded = false;
    int shieldFrames = 0;
    bool firing = false;

    bool scraping = false; ///< The boat has scraped along a rival in this frame.
    engine::Sprite* scrapeSparks = nullptr;

private:
    void addPictures();

    /// Every frame in which the boat is not paused.
    void updateEffect();
    void updateBlink();
    void startDelayedEffects();
    void updateBloodBars();
    void countEffectsDown();

    void beginBoost();
    void endBoost();
    void showBlood() const;
    void explode();

    // The ends of the explosion and of the hurt flash.
    void callClear(engine::Node* explosion);
    void callClearColor() { hurt = false; }

    void fireVolley();
    Bullet* shoot(const engine::Sprite* gun, int heading);

    /// Turns the pattern by `degrees`, and back to 0 at `period`.
    void turnSpread(int degrees, int period);

    /// Damages what `bullet` touches, if anything, and then hides it.
    void strike(Bullet& bullet) const;

    float blood = 0;
    float shownBlood = 0; ///< What the trailing bar shows.
    int defence = 0;
    bool hurt = false;  ///< The hurt flash is due.
    bool dying = false; ///< The blood has run out, and the race is frozen.
    int blinkCount = 0;

    bool regenPending = false;
    bool regenActive = false;
    int regenFrames = 0;
    int boostDelay = 0;
    int shieldDelay = 0;
    int regenDelay = 0;

    bool gunsOn = false;
    int fireFrames = 0;
    int fireDelay = 0; ///< Until the next volley.
    int spread = 0;    ///< Degrees by which the volley's pattern has turned.

    engine::Sprite* gunFlash1 = nullptr;
    engine::Sprite* gunFlash2 = nullptr;
    std::array<engine::Sprite*, 2> exhaustFlames{};
    engine::Sprite* boostFlare = nullptr;
    engine::Sprite* boostTrail = nullptr;
    engine::Sprite* shieldSprite = nullptr;
    engine::Sprite* regenSprite = nullptr;
    engine::Sprite* pickupEffect = nullptr;
    engine::Sprite* coinEffect = nullptr;
};
