/*
 * Owns the Box2D side of the board: cells are kinematic balls that move at a set speed, while the
 * shot and the falling animals are dynamic. Each ball's user data points to its sprite, and
 * updateMovingBodies copies positions from body to sprite after a step. Lengths are in design
 * units outside the world and in metres inside it, so values cross through toMetres and toUnits.
 * The fixture's group index carries its FixtureKind.
 */
#include "GameLayer.h"

#include "BubbleSprite.h"
#include "Engine.h"
#include "VisibleRect.h"

using namespace engine;

namespace {

constexpr float kGravity = -40;
constexpr float kBasketLine = 30; ///< A falling animal lands when its centre passes this height.
constexpr float kFirstPull = 4000;

struct Ball {
    b2BodyType type;
    float radius; ///< Design units.
    float density;
    float restitution;
};

// A kinematic ball isn't pushed by what hits it. Box2D takes the larger restitution of a pair, so
// a shot with 1 still bounces off a cell with 0.
constexpr Ball kCellBall{b2_kinematicBody, kBubbleRadius, 0.1f, 0};
constexpr Ball kFallingBall{b2_dynamicBody, 24, 1, 1};
constexpr Ball kShotBall{b2_dynamicBody, kBubbleRadius, 1, 1};
constexpr float kBallFriction = 0.2f;

// The body refers to the node without owning it. CreateFixture clones the shape, so the local
// circle may go out of scope.
b2Body* addBall(b2World& world, const Ball& ball, FixtureKind kind, Vec2 center, BubbleSprite* node) {
    b2BodyDef definition;
    definition.type = ball.type;
    definition.position = toMetres(center);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(node);

    b2CircleShape circle;
    circle.m_radius = ball.radius / kUnitsPerMetre;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = ball.density;
    fixture.friction = kBallFriction;
    fixture.restitution = ball.restitution;
    fixture.filter.groupIndex = static_cast<int16>(kind);

    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&fixture);
    return body;
}

void addWall(b2Body& walls, Vec2 from, Vec2 to) {
    b2EdgeShape edge;
    edge.SetTwoSided(toMetres(from), toMetres(to));
    b2FixtureDef fixture;
    fixture.shape = &edge;
    // Box2D mixes friction as the square root of the product, so 0 here cancels the ball's 0.2.
    fixture.friction = 0; // Friction would use up a shallow shot's climb and leave it bouncing sideways.
    fixture.filter.groupIndex = static_cast<int16>(FixtureKind::Wall);
    walls.CreateFixture(&fixture);
}

/// Upwards at 10 to 17 metres a second, and up to 4 to either side.
b2Vec2 randomToss() {
    const auto across = static_cast<float>(randomBelow(5));
    const auto up = static_cast<float>(randomBelow(8) + 10);
    return {randomBelow(2) == 0 ? -across : across, up};
}

} // namespace

// The world keeps bare pointers to the listener, filter and debug drawer, which is why they are
// members and must live as long as it does. Walls stand at the left and right only: animals fall
// out through the bottom, and followShot ends a shot that leaves the field.
void GameLayer::initPhysics() {
    m_pWorld = std::make_unique<b2World>(b2Vec2(0, kGravity));
    m_pContactListener = std::make_unique<BubbleContactListener>();
    m_pContactFilter = std::make_unique<GameContactFilter>();
    m_pDebugDraw = std::make_unique<GLESDebugDraw>(kUnitsPerMetre);
    m_pWorld->SetContactListener(m_pContactListener.get());
    m_pWorld->SetContactFilter(m_pContactFilter.get());
    m_pWorld->SetDebugDraw(m_pDebugDraw.get());

    const b2BodyDef atOrigin;
    b2Body& walls = *m_pWorld->CreateBody(&atOrigin);
    addWall(walls, VisibleRect::leftTop(), VisibleRect::leftBottom());
    addWall(walls, VisibleRect::rightBottom(), VisibleRect::rightTop());
}

b2Body* GameLayer::createKinematicBodys(Cell cell) {
    // The last of two or more flags is a cover, so {animal, kShell} gives CoveredCell and the lone
    // {kCeiling} gives BareCell. The kind is fixed here and doesn't follow later flag changes.
    const auto kind = m_arrGrid[cell].flags.size() >= 2 ? FixtureKind::CoveredCell : FixtureKind::BareCell;
    return addBall(*m_pWorld, kCellBall, kind, calcCircleCenter(cell), m_arrSprite[cell]);
}

// Drops the last flag, so {animal, kShell} falls as the bare animal. The flags must not be empty,
// as pop_back needs an element.
void GameLayer::createSpriteBody(Cell cell, std::vector<int> flags) {
    flags.pop_back();
    BubbleSprite* node = addChildAt(BubbleSprite::create(flags), calcCircleCenter(cell), kHudZ);
    node->playElfAnimation(BubbleSprite::Emotion::Smile, false, 1);
    addBall(*m_pWorld, kFallingBall, FixtureKind::Falling, node->position(), node)
        ->SetLinearVelocity(randomToss());
}

void GameLayer::createShootBubbleSprite(BubbleSprite* node) {
    const bool isAttracted = judgeExistNoFullSwirlInCurScreen();
    // pullShot raises the force during a flight, so force and target start afresh with each shot.
    m_fAttractForce = kFirstPull;
    m_ptAttract.reset();
    if (isAttracted)
        getActtractedPosition();

    const auto kind = isAttracted ? FixtureKind::AttractedShot : FixtureKind::Shot;
    m_pShootBody = addBall(*m_pWorld, kShotBall, kind, kLauncher, node);
    m_pShootBody->SetLinearVelocity(toMetres({m_fShootSpeedX, m_fShootSpeedY}));
    // Without gravity the shot flies straight between bounces, unless pullShot bends its path.
    m_pShootBody->SetGravityScale(0);
    m_fFlightTime = 0;
}

void GameLayer::removeWithNode(b2Body* body) {
    // The node is looked up through the body, so it has to go first.
    nodeOf(body)->removeFromParent();
    m_pWorld->DestroyBody(body);
}

// Returns a snapshot, so callers may destroy bodies while they loop over it; walking the world's
// own list would break there.
std::vector<b2Body*> GameLayer::bodies(b2BodyType type) const {
    std::vector<b2Body*> found;
    found.reserve(m_pWorld->GetBodyCount());
    for (b2Body* body = m_pWorld->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == type)
            found.push_back(body);
    }
    return found;
}

BubbleSprite* GameLayer::nodeOf(b2Body* body) {
    return reinterpret_cast<BubbleSprite*>(body->GetUserData().pointer);
}

bool GameLayer::isCleared() const {
    // The ceiling's bodies are kinematic too and remain when the last cell has gone, so a cleared
    // board still has kGridColumns of them.
    return bodies(b2_kinematicBody).size() == kGridColumns;
}

void GameLayer::setBoardVelocity(float speed) {
    for (b2Body* body : bodies(b2_kinematicBody))
        body->SetLinearVelocity({0, speed});
}

void GameLayer::updateMovingBodies(float seconds) {
    for (b2Body* body : bodies(b2_dynamicBody)) {
        const Vec2 position = toUnits(body->GetPosition());
        // followShot reads the node's position, so the node must be moved first.
        nodeOf(body)->setPosition(position);
        if (body == m_pShootBody) {
            // This may end the shot and destroy the body, so nothing may use the body afterwards
            // in this pass.
            followShot(seconds);
        } else if (position.y < kBasketLine) {
            calcSpriteScore(position);
            removeWithNode(body);
        }
    }
}
