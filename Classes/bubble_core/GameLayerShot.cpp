#include "GameLayer.h"

#include "BubbleSprite.h"
#include "Engine.h"

using namespace engine;

namespace {

constexpr Vec2 kPreviewPlace(50, 50);
constexpr float kShotSpeed = 1800;
constexpr double kLowestAngle = 3.1415926 / 6;
constexpr double kHighestAngle = 3.1415926 * 5 / 6;
constexpr float kLongestFlight = 5;
constexpr int kSnapReach = 1000;
constexpr size_t kPaletteSize = 4;

const b2Color kAimColor(0.8f, 0.8f, 0.8f);
const b2Color kHitColor(0.4f, 0.9f, 0.4f);
const b2Color kNormalColor(0.9f, 0.9f, 0.4f);

/// The first few different animals among `cells`.
std::vector<int> firstAnimals(const std::vector<tagBubble>& cells) {
    std::vector<int> animals;
    for (const tagBubble& cell : cells) {
        if (animals.size() < kPaletteSize && isAnimal(cell.kind()) &&
            !std::ranges::count(animals, cell.kind()))
            animals.push_back(cell.kind());
    }
    return animals;
}

int animalOf(const BubbleSprite* bubble) {
    return bubble ? bubble->getSpriteFlag() : kNoFlag;
}

} // namespace

int GameLayer::loadedAnimal() const {
    return animalOf(m_pCurBubble);
}

int GameLayer::nextAnimal() const {
    return animalOf(m_pNextBubble);
}

bool GameLayer::onTouchBegan(const Touch& touch) {
    // A greyed prop button lets its touch through; a finger on a button is never an aim.
    if (isOnPropButton(touch.location))
        return false;
    if (!m_bStoreOpen && m_bCanShoot)
        m_ptAim = touch.location;
    return true;
}

void GameLayer::onTouchMoved(const Touch& touch) {
    if (!m_bStoreOpen)
        m_ptAim = touch.location;
}

void GameLayer::onTouchEnded(const Touch& touch) {
    if (m_bStoreOpen)
        return;
    m_ptRelease = touch.location;
    m_bShootRequested = true;
}

void GameLayer::draw(Renderer& renderer) {
    const b2Vec2 from = toMetres(kLauncher);
    const b2Vec2 to = toMetres(m_ptAim);
    if (from == to) // A ray must have a length.
        return;

    RayCastClosestCallback ray;
    m_pWorld->RayCast(&ray, from, to);
    m_pDebugDraw->drawOn(renderer);
    m_pDebugDraw->DrawSegment(from, ray.hit ? ray.point : to, kAimColor);
    if (ray.hit) {
        m_pDebugDraw->DrawSegment(ray.point, ray.point + 0.5f * ray.normal, kNormalColor);
        m_pDebugDraw->DrawPoint(ray.point, 5, kHitColor);
    }
}

void GameLayer::calcRadians(Vec2 point) {
    // Only the distance and its share across count, so a point below the launcher aims like its mirror image.
    const Vec2 reach = point - kLauncher;
    m_fShootAngle = std::acos(reach.x / std::trunc(reach.length()));
    m_fShootSpeedX = std::cos(m_fShootAngle) * kShotSpeed;
    m_fShootSpeedY = std::sin(m_fShootAngle) * kShotSpeed;
}

void GameLayer::emiteShootSprite() {
    // A release during the winning shot's flight must not put a new bubble on the cleared board.
    if (!m_bCanShoot || !m_bShootRequested || isCleared())
        return;
    calcRadians(m_ptRelease);
    if (std::isnan(m_fShootAngle) || m_fShootAngle < kLowestAngle || m_fShootAngle > kHighestAngle)
        return;

    m_pShootBubble = m_pCurBubble;
    creatNextBubbleSprite();
    createShootBubbleSprite(m_pShootBubble);
    m_bCanShoot = m_bShootRequested = false;
}

std::vector<int> GameLayer::palette() const {
    for (const int firstRow : {m_dMinCol, 0}) {
        if (auto animals = firstAnimals(m_arrGrid.occupied(firstRow, m_dMaxCol)); !animals.empty())
            return animals;
    }
    return {kBird, kDolphin, kDuck, kCrocodile, kRabbit, kPig};
}

void GameLayer::creatNextBubbleSprite() {
    logLine("m_dMaxCol = %d", m_dMaxCol);
    if (!isLoaded())
        return;

    const auto drawBubble = [this, animals = palette()] {
        const int animal = animals[randomBelow(static_cast<int>(animals.size()))];
        return addChildAt(BubbleSprite::create(animal), kPreviewPlace, kFrontZ);
    };
    m_pCurBubble = m_pNextBubble ? m_pNextBubble : drawBubble();
    m_pCurBubble->setPosition(kLauncher);
    m_pNextBubble = drawBubble();
    --m_dBubbleNum;
}

void GameLayer::followShot(float seconds) {
    // A tall level reaches above the screen, and so do the shots that it can catch.
    const float top = std::max(kScreenTop, calcCircleCenter({m_dMaxCol + 1, 0}).y) + kBubbleRadius;
    const Rect field(-kBubbleRadius, 0, size().width + 2 * kBubbleRadius, top);

    m_fFlightTime += seconds;
    if (m_fFlightTime > kLongestFlight || !field.contains(m_pShootBubble->position()))
        endShot();
    else
        pullShot();
}

void GameLayer::endShot() {
    removeWithNode(std::exchange(m_pShootBody, nullptr));
    m_pShootBubble = nullptr;
    m_bCanShoot = true;
}

std::optional<Cell> GameLayer::cellOf(const b2Body* body) const {
    if (!body)
        return std::nullopt;
    for (const Cell cell : cellsOfRows(0, m_dMaxCol + 1)) {
        if (m_arrBody[cell] == body)
            return cell;
    }
    return std::nullopt;
}

std::optional<Cell> GameLayer::nearest(const std::vector<Cell>& cells, Vec2 point, int limit) const {
    std::optional<Cell> best;
    for (const Cell cell : cells) {
        const auto distance = static_cast<int>((calcCircleCenter(cell) - point).length());
        if (distance < limit) {
            limit = distance;
            best = cell;
        }
    }
    return best;
}

void GameLayer::collisionDetection() {
    if (!m_pShootBubble)
        return;
    const auto touched = cellOf(m_pContactListener->takeTouchedCell());
    if (!touched)
        return;

    // The node still stands where the shot was before the step in which it bounced off.
    const auto candidates = m_arrGrid.freeNeighbours(*touched, m_dMaxCol);
    if (const auto free = nearest(candidates, m_pShootBubble->position(), kSnapReach))
        collision(*free);
    else
        endShot();
}

void GameLayer::collision(Cell cell) {
    const int animal = m_pShootBubble->getSpriteFlag();
    getAroundBubble(cell);
    m_arrGrid[cell].flags = {animal, kShell};
    m_arrGrid[cell].locked = false;
    // The cells have moved on by a step since the frame began, and the new one must join them where they are.
    updateBoardOffset();
    showCell(cell);
    endShot();

    poisonBallDetect();
    bombDetect();
    cobWebDetect();
    frozenDetect();
    setSameBubble(animal, cell);
    frozenAfterSameDetect();
    collisionExtraAtion(cell);
    getVacantBubble();
    playEliminateAchievementAction();
    createFallSpriteAnimal();
    swirlDetect();
}
