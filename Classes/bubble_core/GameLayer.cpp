/*
 * Sets up the level's screen and runs it from the opening to a win or a loss. After init a timed
 * sequence shows two banners and then prepareDate sets the board going; a scheduled update does
 * the work of each frame. The physics bodies lead: nodes, the board offset and the beam are placed
 * after them. setRunning keeps the started flag, the board's motion and the touches in step for
 * the opening and for pauses. Once either end is flagged, update returns at once and the world
 * stands still.
 */
#include "GameLayer.h"

#include "BubbleSprite.h"
#include "Engine.h"
#include "FailureDialog.h"
#include "GameProgress.h"
#include "PauseDialog.h"
#include "UserData.h"
#include "VictoryDialog.h"
#include "XmlManager.h"

using namespace engine;

namespace {

// The board hurries down while its lowest row is above the first height, until it is below the second.
constexpr float kHurryAbove = 860;
constexpr float kSlowBelow = 660;
constexpr float kFastDescent = -1.8f;

constexpr float kSwirlSpin = -10; ///< Radians a second.
constexpr float kHighLineLift = kBubbleRadius + 5;
constexpr int kTouchPriority = 1;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
constexpr int kCountUpStep = 2500;

template <class T>
void dismiss(T*& node) {
    // The pointer is nulled as the node goes, so a second call does nothing and later null tests,
    // such as the one in updateHighLine, still hold.
    if (node)
        std::exchange(node, nullptr)->removeFromParent();
}

} // namespace

GameLayer::GameLayer() {
    // Loading belongs before init, which needs the score marks and isLoaded to build the screen.
    loadLevel();
}

bool GameLayer::init() {
    drawBetweenPixels();
    // The world must exist before buildBoard gives the cells their bodies.
    initPhysics();
    schedule(&GameLayer::update);
    setTouchMode(TouchMode::Targeted, kTouchPriority);

    audio::playMusic("music/Game_Back.ogg");
    if (!g_bAllowedMusic)
        audio::pauseMusic();

    swirlInit();
    buildBoard();
    addScenery();
    addButtons();
    creatNextBubbleSprite();
    m_pProgress =
        addChildAt(GameProgress::create(m_dScoreL1, m_dScoreL2, m_dScoreL3), {400, 920}, kHudZ, kProgressTag);
    m_pComboLabel = addChildAt(digitLabel(""), {200, 200}, kComboZ, kComboLabelTag);
    addChildAt(Sprite::fromFrame("emit_sprite.png"), {kCenter.x, 120}, kHudZ);

    // Without a level there is no beam and no opening; judgeIsFailure ends the game in the first
    // update.
    if (isLoaded()) {
        m_pHighLine = addChild(Sprite::fromFrame("high_line.png"), kBoardZ);
        updateHighLine();
        // The banners come at 0.1 and 1.8 seconds, and play opens at 2.8. A spring takes one
        // second after its wait, so the first banner is gone at 1.6, before the second appears.
        run(sequence(delay(0.1f), call(this, &GameLayer::ready), delay(1.7f), call(this, &GameLayer::go),
                     delay(1), call(this, &GameLayer::prepareDate)));
    }
    return true;
}

void GameLayer::addScenery() {
    addChildAt(Sprite::fromFrame("gamebg.png"), kCenter, kBackgroundZ);
    addChildAt(Sprite::fromFrame("upper_cloud.png"), {kCenter.x, 913}, kCloudZ);
    addChildAt(Sprite::fromFrame("bottom_bracket.png"), {kCenter.x, 20}, kBoardZ);
    addChildAt(Sprite::fromFrame("meadow.png"), {kCenter.x, 50}, kBoardZ);
}

void GameLayer::addButtons() {
    Menu* menu = addChild(Menu::create(), kHudZ);
    addPropButtons(*menu);
    menu->addChildAt(
        MenuItem::fromFrames("pause_normal.png", "pause_select.png", {this, &GameLayer::pauseCallBack}),
        {50, 920});
}

const GameLayer* GameLayer::running() {
    const Scene* scene = Director::shared().runningScene();
    return scene ? scene->childByTag<GameLayer>(kNoTag) : nullptr;
}

int GameLayer::stars() const {
    return m_pProgress->getStarLevel();
}

Node* GameLayer::addBanner(const char* frame, Tag tag, Vec2 position) {
    return addChildAt(Sprite::fromFrame(frame), position, kFrontZ, tag);
}

void GameLayer::spring(Node* node, float startScale, void (GameLayer::*done)(), float wait) {
    node->setScale(startScale);
    node->run(sequence(delay(wait), scaleTo(1, 1)->eased(ease::backInOut), call(this, done)));
}

void GameLayer::playEffect(ParticleType type, Cell cell) {
    addChildAt(ParticleManager::shareParticleManager()->particleWithType(type), calcCircleCenter(cell));
}

void GameLayer::ready() {
    spring(addBanner("ready.png", kReadyTag), 0.2f, &GameLayer::readyCallBack, 0.5f);
}

void GameLayer::go() {
    spring(addBanner("go.png", kGoTag), 0.2f, &GameLayer::goCallBack);
}

void GameLayer::prepareDate() {
    m_bOpened = true;
    for (const Cell swirl : m_vecSwirl)
        m_arrBody[swirl]->SetAngularVelocity(kSwirlSpin);
    // If the pause dialog is open when the opening ends, the board stays still; m_bOpened is now
    // set, so pauseCallBack starts it on resuming.
    setRunning(!m_bPaused);
}

void GameLayer::setRunning(bool running) {
    m_bStarted = running;
    // m_fBoardSpeed itself is left alone, so the board resumes at the speed it had before the
    // pause.
    setBoardVelocity(running ? m_fBoardSpeed : 0);
    setTouchEnabled(running);
}

void GameLayer::pauseCallBack() {
    if (hasEnded())
        return;
    if (m_bPaused) {
        closePauseDialog();
        schedule(&GameLayer::updateAllSpritePosition, 0.05f);
    } else {
        m_bPaused = true;
        openDialog(PauseDialog::create(PopMode::BackInOut), kFrontZ, kPauseTag);
        unschedule(&GameLayer::updateAllSpritePosition);
    }
    // Resuming during the opening must not start the board early; prepareDate does that when its
    // time comes.
    setRunning(m_bOpened && !m_bPaused);
}

void GameLayer::openDialog(BaseDialog* dialog, int z, int tag) {
    addChildAt(dialog, kCenter, z, tag)->popUp();
}

void GameLayer::closePauseDialog() {
    m_bPaused = false;
    removeChildByTag(kPauseTag);
}

void GameLayer::update(float seconds) {
    if (hasEnded())
        return;
    emiteShootSprite();
    collisionDetection();
    detectSpriteMoveSpeed();
    updateAllSpritePosition();
    updateMovingBodies(seconds);
    updateHighLine();
    // Victory is judged first, and judgeIsFailure returns once it is set, so a level cannot end
    // both ways.
    judgeIsVictory();
    judgeIsFailure();
    // The step comes last, so the calls above work with the bodies as the previous frame's step
    // left them.
    m_pWorld->Step(seconds, kVelocityIterations, kPositionIterations);
}

void GameLayer::detectSpriteMoveSpeed() {
    if (!m_bStarted)
        return;
    const float lowest = calcCircleCenter({m_arrGrid.lowestRow(), 0}).y;
    // Between the two heights the speed stays as it is: at 700 a hurrying board hurries on, and at
    // 650 it slows to -0.2. The test for equality is exact because the fast speed is assigned from
    // the same constant, and it keeps a speed set elsewhere from being reset here.
    if (lowest > kHurryAbove)
        m_fBoardSpeed = kFastDescent;
    else if (lowest < kSlowBelow && m_fBoardSpeed == kFastDescent)
        m_fBoardSpeed = kSlowDescent;
}

void GameLayer::updateAllSpritePosition() {
    if (!m_bStarted || m_bFailure)
        return;
    // Others change only m_fBoardSpeed; this hands the new value to the bodies.
    setBoardVelocity(m_fBoardSpeed);
    for (b2Body* body : bodies(b2_kinematicBody)) {
        nodeOf(body)->setPosition(toUnits(body->GetPosition()));
        // Box2D counts radians anticlockwise, while the node takes degrees with the opposite sign:
        // a quarter turn, pi / 2, becomes -90.
        nodeOf(body)->setRotation(-body->GetAngle() / radians(1));
    }
    updateBoardOffset();
}

void GameLayer::updateBoardOffset() {
    // Read from a body rather than added up from speeds, so that cell centres cannot drift away
    // from the bodies.
    m_fBoardOffsetY = toUnits(m_pAnchorBody->GetPosition() - m_ptAnchorStart).y;
}

void GameLayer::updateHighLine() {
    if (m_pHighLine)
        m_pHighLine->setPosition({kCenter.x, calcCircleCenter({m_dMaxCol, 0}).y + kHighLineLift});
}

void GameLayer::judgeIsVictory() {
    // A shot that was still flying when the board was cleared sticks to the ceiling, and play goes on.
    const bool cleared = isCleared();
    // Set anew each frame, so touches stop as soon as the board is clear and return if a late shot
    // sticks.
    setTouchEnabled(m_bStarted && !cleared);
    // The win also waits for the falling animals, so the stars are read after the last of them has
    // left the world.
    if (!cleared || !bodies(b2_dynamicBody).empty())
        return;

    m_bVictory = true;
    dismiss(m_pHighLine);
    dismiss(m_pCurBubble);
    dismiss(m_pNextBubble);
    // update goes on during a pause, so an end can come while the pause dialog is open.
    closePauseDialog();
    unschedule(&GameLayer::updateAllSpritePosition);

    VictoryDialog* dialog = VictoryDialog::create(PopMode::BackInOut, stars());
    XmlManager::shareXmlManager()->SaveLevelConfigInfo(stars());
    // The props spent on the win are written with it, so that a kill at the dialog gives none of them back.
    UserData::savePending();
    openDialog(dialog, kHudZ, kVictoryTag);
    schedule(&GameLayer::updateDlgScoreNum, 0.01f);
}

void GameLayer::judgeIsFailure() {
    const int lowestRow = m_arrGrid.lowestRow();
    // Measured at the lower edge of the lowest row. A board with nothing left below its top row is
    // never too low.
    const bool isTooLow =
        lowestRow < m_dMaxCol && calcCircleCenter({lowestRow, 0}).y - kBubbleRadius < kLosingLine;
    // A level is lost when it could not be loaded, when the board is too low or when the supply
    // has run out.
    if (m_bVictory || (isLoaded() && !isTooLow && m_dBubbleNum > 0))
        return;

    m_bFailure = true;
    m_fBoardSpeed = 0;
    closePauseDialog();
    openDialog(FailureDialog::create(PopMode::BackInOut), kHudZ);
}

void GameLayer::updateDlgScoreNum() {
    auto* dialog = childByTag<VictoryDialog>(kVictoryTag);
    // The cap makes the count land exactly on the score, which the test below needs to stop it.
    // From 0, a score of 6000 shows 2500, 5000 and 6000.
    dialog->setCurScore(std::min(dialog->shownScore() + kCountUpStep, m_dScore));
    if (dialog->shownScore() == m_dScore)
        unschedule(&GameLayer::updateDlgScoreNum);
}
