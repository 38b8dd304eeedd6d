#pragma once

#include "Speedboat.h"

/// A rival boat. The oncoming kind runs down the river; the armed kind comes up from behind and shoots.
class Platform : public Speedboat {
public:
    enum class Kind { Oncoming, Armed };

    static inline Actors<Bullet> bulletArray; ///< The shots of all rivals.

    using Speedboat::Speedboat;

    static Platform* platformWithSpriteFrame(engine::FramePtr frame) {
        return engine::make<Platform>(std::move(frame));
    }
    static Platform* platformWithSpriteFrameName(const std::string& name) {
        return platformWithSpriteFrame(frameNamed(name));
    }

    /// A whole rival, waiting beyond the edge of the screen at which its kind enters `lane`.
    static Platform* create(Kind kind, int lane);

    engine::Rect getRect() const;
    int getAttackPower() const { return bulletDamage; }

    /// Changes the health by `delta`. When it runs out the rival explodes, once, and drops a gold brick.
    void setBlood(int delta);

    /// Moves for one frame. Running into a bank is fatal.
    void sail();

    /// Starts the slide that follows a contact: up and to the left for a rival that was `ahead` of the
    /// player, else down and to the right.
    void push(bool ahead);

    /// Fires when a shot is due, and lets the shots of all rivals hit a player who shares this one's lane.
    void bulletLogic();

    /// Moves the shots of all rivals, and removes the spent ones and those that have left the screen.
    static void bulletPos();

    void disarm();

    /// True once the rival is past the edge of the screen at which its kind leaves.
    bool hasLeft() const;

    Kind carType = Kind::Oncoming;
    int attack = 70; ///< What a collision costs the player.
    bool armed = false;
    bool pushed = false;
    bool pinned = false; ///< Rammed by a shielded player: it no longer moves by itself.
    bool exploded = false;
    engine::Sprite* sparks = nullptr; ///< Shows during a contact.

private:
    enum class LaneChange { Undecided, Straight, Turning };

    void initCar(Kind kind);
    void initBullet();

    void sailOncoming();
    void decideLaneChange();
    void slide();
    void explode();

    // The ends of the explosion and of the gold brick's flight.
    void callClearsiwang() { setVisible(false); }
    void calljinbi(engine::Node* brick);

    int blood = 20;
    int bulletDamage = 50;

    LaneChange laneChange = LaneChange::Undecided;
    bool turnRight = false;
    bool pushUp = false;
    int moveFrames = 0; ///< What is left of a lane change or a slide.

    engine::Sprite* gunFlash = nullptr;
    bool canFire = false;
    int fireCountdown = 0;
};
