/*
 * Builds the rival boats and runs their movement, shots and end. In sail a slide after a contact
 * takes precedence over the movement of the rival's kind; then come the firing zone and the banks.
 * All damage passes through setBlood, which leads to explode and the gold brick. The shots of all
 * rivals lie in one static array, so bulletPos belongs once in a frame, not once per rival, or
 * they would fly faster.
 */
#include "Platform.h"

#include "Engine.h"
#include "GameScene.h"
#include "RaceEffects.h"
#include "iTools.h"

using namespace engine;

namespace {

constexpr int kFirstRivalPicture = 6;
constexpr int kShotInterval = 20;
constexpr float kBulletSpeed = 10;
constexpr float kOwnSpeed = 2;
constexpr float kTurnSpeed = 3.2f;
constexpr Vec2 kSlideSpeed(2.5f, 3);
constexpr int kSlideFrames = 30;

// The value also indexes the player's tables of hull sizes, gun places and bullet pictures, so
// rivals use their entries 0 and 1.
int indexOf(Platform::Kind kind) {
    return static_cast<int>(kind);
}

} // namespace

Platform* Platform::create(Kind kind, int lane) {
    // Gives saitingx6.png for an oncoming rival and saitingx7.png for an armed one.
    const int picture = kFirstRivalPicture + indexOf(kind);
    Platform* rival = platformWithSpriteFrameName(formatted("saitingx%d.png", picture));
    rival->initCar(kind);
    rival->addWakes();
    rival->addHull(picture);
    rival->addExhaustFlames();
    // So that the whole boat fades when the river is cleared.
    for (Node* part : rival->children())
        part->inheritParentPaint();

    rival->lane = lane;
    rival->setPosition({laneX(lane), kind == Kind::Armed ? -480 : 1440});
    return rival;
}

void Platform::initCar(Kind kind) {
    carType = kind;
    sparks = hidden(flipped(addLooping(this, "moca1.png", "moca", size().center())));
    // Only the armed kind gets a gunFlash; for the other it stays null.
    if (kind == Kind::Armed) {
        initBullet();
    } else {
        setFlipY(true);
        // Flip and half turn together mirror the picture left to right. 180 is the resting angle
        // to which a lane change returns.
        setRotation(180);
    }
}

void Platform::initBullet() {
    gunFlash = addGunFlash(randomBelow(kGunStyles), Hero::gunPos[indexOf(carType)]);
    armed = true;
    fireCountdown = kShotInterval;
}

Rect Platform::getRect() const {
    return Rect::around(position(), Hero::carSize[indexOf(carType)]);
}

void Platform::setBlood(int delta) {
    // The test of exploded comes first, so a dead rival takes no more damage and drops no second
    // brick.
    if (!exploded && (blood += delta) < 1)
        explode();
}

void Platform::sail() {
    if (pushed)
        slide();
    else if (carType == Kind::Oncoming)
        sailOncoming();
    else if (!GameScene::gameLayer->isJumpCard)
        setY(static_cast<float>(y() + kOwnSpeed + (GameScene::carSpeedMax - GameScene::carSpeed) * 1.6 / 60));

    if (y() < kScreenHeight / 2.0f) {
        canFire = true;
    } else if (armed) {
        // canFire stays set once the rival has been in the lower half, so it is this reset in
        // every frame that stops the shots higher up.
        fireCountdown = kShotInterval;
        gunFlash->setVisible(false);
    }

    if (const Rect hull = getRect(); hull.right() > riverRight || hull.x < riverLeft)
        setBlood(-10'000);
}

void Platform::sailOncoming() {
    if (y() < kScreenHeight) {
        if (laneChange == LaneChange::Undecided)
            decideLaneChange();
        if (laneChange == LaneChange::Turning) {
            setX(x() + (turnRight ? kTurnSpeed : -kTurnSpeed));
            if (--moveFrames <= 0)
                laneChange = LaneChange::Straight;
        }
    }
    setY(y() - kOwnSpeed - GameScene::mapSpeed);
}

// Runs once per rival, when it comes below the top edge. Half of them stay in lane. A turn to the
// right lasts 25 frames, or 80 across, and one to the left 20 frames, or 64; a jump card adds 5
// frames.
void Platform::decideLaneChange() {
    laneChange = LaneChange::Straight;
    if (randomBelow(2) == 0)
        return;

    turnRight = randomBelow(2) == 0;
    moveFrames = (turnRight ? 25 : 20) + (GameScene::gameLayer->isJumpCard ? 5 : 0);
    run(sequence(rotateTo(0.2f, turnRight ? 170 : 190), rotateTo(0.1f, 180)));
    // At the outermost lane the boat has already begun to swing, but it keeps its course.
    if (const int next = lane + (turnRight ? 1 : -1); next >= 0 && next < kLaneCount) {
        lane = next;
        laneChange = LaneChange::Turning;
    }
}

void Platform::push(bool ahead) {
    lane = ahead ? lane - 1 : std::min(lane + 1, kLaneCount - 1);
    pushed = true;
    pushUp = ahead;
    turnRight = !ahead;
    moveFrames = kSlideFrames;
    // A lane change that was under way shared its counter with the slide.
    if (laneChange == LaneChange::Turning)
        laneChange = LaneChange::Straight;
}

void Platform::slide() {
    // Returns before the countdown, so pushed stays true and sail never gets to the rival's own
    // movement.
    if (pinned)
        return;
    // The last frame still moves, so a full slide is 30 steps: 75 across and 90 up or down.
    pushed = --moveFrames > 0;
    // An oncoming rival that met the shield is flying off already.
    if (carType == Kind::Armed || !GameScene::bird0->shielded)
        setPosition(position() + Vec2(turnRight ? kSlideSpeed.x : -kSlideSpeed.x,
                                      pushUp ? kSlideSpeed.y : -kSlideSpeed.y));
}

// Uses gunFlash without a test, so it may be called only for a rival with guns.
void Platform::bulletLogic() {
    if (y() <= 0)
        return;
    gunFlash->setOpacity(kOpaque);
    if (canFire && --fireCountdown < 1) {
        fireCountdown = kShotInterval;
        bulletArray.emplace_back(shootFrom(gunFlash, bullet_image[indexOf(carType)]));
    }

    Hero* player = GameScene::bird0;
    for (Bullet* bullet : bulletArray) {
        if (!bullet->isVisible() || lane != player->lane ||
            !bullet->boundingBox().intersects(player->getRect()))
            continue;
        // A shield uses up the shot as well, but without damage or explosion.
        bullet->setVisible(false);
        if (!player->shielded) {
            player->setBlood(static_cast<float>(-bulletDamage));
            bullet->explode(player);
        }
    }
}

void Platform::bulletPos() {
    for (Bullet* bullet : bulletArray)
        bullet->setY(bullet->y() + kBulletSpeed);
    removeActors(bulletArray, std::mem_fn(&Bullet::isOffScreen));
}

void Platform::disarm() {
    // The old value guards gunFlash, which an unarmed rival lacks, and makes a second call do
    // nothing.
    if (std::exchange(armed, false))
        gunFlash->setOpacity(0);
}

bool Platform::hasLeft() const {
    // Each kind is tested at the edge opposite its start, so a new rival waiting at -480 or 1440
    // does not count as gone.
    return carType == Kind::Armed ? y() > kScreenHeight + 100 : y() < -100;
}

void Platform::explode() {
    blood = 0;
    exploded = true;
    iTools::playEffect("Sound/baozha0.ogg");
    addExplosion(call(this, &Platform::callClearsiwang));

    // The brick hangs on the rival's parent, so it stays visible when the rival is hidden. The
    // rival must therefore have a parent before it can explode.
    Daoju* brick = parent()->addChildAt(Daoju::DaojuWithSpriteFrameName("jinzhuan_01.png"), position(), 0,
                                        static_cast<int>(Daoju::Kind::GoldBrick));
    brick->run(sequence(moveTo(1, {laneX(randomBelow(kLaneCount)), 900}), call(this, &Platform::calljinbi)));
    brick->run(swell(0.5f));
}

void Platform::calljinbi(Node* brick) {
    // The cast holds because explode binds this handler only to the Daoju it has just made.
    GameScene::gameLayer->createDaojujinbi(static_cast<Daoju*>(brick));
}
