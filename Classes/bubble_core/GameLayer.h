#pragma once

#include "Board.h"
#include "BubbleContactListener.h"
#include "GLESDebugDraw.h"
#include "ParticleManager.h"
#include "Physics.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

#include <memory>

namespace engine {
class Label;
class MenuItem;
class Sprite;
} // namespace engine

class BaseDialog;
class BubbleSprite;
class GameProgress;
struct Level;

/// The bubble board, playing the level that `XmlManager` names. Each group below has a source file of its
/// own.
///
/// A cell lives three times: as flags in `m_arrGrid`, as a node in `m_arrSprite` and as a body in
/// `m_arrBody`.
class GameLayer : public engine::Layer {
public:
    enum class Outcome { Open, Won, Lost };

    static constexpr engine::Vec2 kLauncher{250, 170}; ///< Where every shot starts.

    /// Loads the level. One that cannot be had leaves an empty board, which is lost at once.
    GameLayer();

    static GameLayer* create() { return engine::makeInitialized<GameLayer>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

    /// Pauses or resumes, until the level has ended.
    void pauseCallBack();

    /// While set the board ignores touches. Whoever lays a store over it sets this; the store clears it.
    bool m_bStoreOpen = false;

    // A read-only view, for tests and bots.

    /// The board of the running scene; null on any other screen.
    static const GameLayer* running();

    const Board& board() const { return m_arrGrid; }

    /// The level's highest row. The ceiling is the row above it.
    int topRow() const { return m_dMaxCol; }

    /// Where a cell's centre lies now.
    engine::Vec2 calcCircleCenter(Cell cell) const { return cellCenter(cell, m_fBoardOffsetY); }

    /// The animal at the launcher and the one after it; `kNoFlag` when there is none.
    int loadedAnimal() const;
    int nextAnimal() const;

    /// True when a release would fire in the next frame.
    bool canShoot() const { return isTouchEnabled() && m_bCanShoot && !hasEnded(); }

    /// Falls by one at each shot; the level is lost when it reaches 0.
    int bubblesLeft() const { return m_dBubbleNum; }

    int score() const { return m_dScore; }
    int stars() const;
    Outcome outcome() const { return m_bVictory ? Outcome::Won : m_bFailure ? Outcome::Lost : Outcome::Open; }

private:
    static constexpr engine::Vec2 kCenter{270, 480};
    static constexpr float kScreenTop = 960;
    static constexpr float kLosingLine = 250;
    static constexpr float kSlowDescent = -0.2f; ///< Board speeds are metres per second, upwards.

    enum Depth { kBackgroundZ = -1, kBoardZ, kCloudZ, kHudZ, kFrontZ, kComboZ = 100 };
    enum Tag {
        kVictoryTag = 2,
        kReadyTag,
        kGoTag,
        kPauseTag,
        kProgressTag = 7,
        kComboLabelTag = 10,
        kComboTag,
        kPraiseTag
    };

    // GameLayer.cpp: the screen, the opening, the frame, pause and the two ends.

    void addScenery();
    void addButtons();
    void ready();
    void readyCallBack() { removeChildByTag(kReadyTag); }
    void go();
    void goCallBack() { removeChildByTag(kGoTag); }

    /// Ends the opening and sets the board going.
    void prepareDate();
    void setRunning(bool running);

    void update(float seconds);
    void detectSpriteMoveSpeed();
    void updateAllSpritePosition();

    /// Catches `m_fBoardOffsetY` up with the board's bodies.
    void updateBoardOffset();
    void updateHighLine();
    void judgeIsVictory();
    void judgeIsFailure();
    bool hasEnded() const { return m_bVictory || m_bFailure; }
    void openDialog(BaseDialog* dialog, int z, int tag = kNoTag);
    void closePauseDialog();

    /// Counts the victory dialog's score up.
    void updateDlgScoreNum();

    engine::Node* addBanner(const char* frame, Tag tag, engine::Vec2 position = kCenter);

    /// Lets `node` spring from `startScale` to its full size after `wait` seconds, and calls `done` then.
    void spring(engine::Node* node, float startScale, void (GameLayer::*done)(), float wait = 0);
    void playEffect(ParticleType type, Cell cell);

    bool m_bOpened = false;  ///< The opening is over.
    bool m_bStarted = false; ///< The board moves: the opening is over and the game is not paused.
    bool m_bPaused = false;
    bool m_bVictory = false;
    bool m_bFailure = false;
    float m_fBoardSpeed = kSlowDescent;
    GameProgress* m_pProgress = nullptr;
    engine::Sprite* m_pHighLine = nullptr; ///< The beam that the top row hangs from.

    // GameLayerLevel.cpp: from the level file to the cells.

    void loadLevel();

    /// Decodes a level of the package and, if it is sound, keeps the text in the writable directory.
    static std::optional<Level> copyData(const std::string& directory, const std::string& fileName);
    void InitLevelData(const Level& level);

    /// Adds the record of a special cell.
    void initBufData(Cell cell, int code);
    void calcLevelScore();
    bool isLoaded() const { return m_dMaxCol > 0; }

    void buildBoard();

    /// Gives an occupied cell its node and body.
    void showCell(Cell cell);

    /// Empties a cell and returns its node, if it had one, which is still on the screen.
    BubbleSprite* takeCell(Cell cell);

    /// Empties a cell without trace; false when it had no node.
    bool removeCell(Cell cell);

    /// Fills `m_arrAround`.
    void getAroundBubble(Cell cell);

    Board m_arrGrid;
    Grid<BubbleSprite*> m_arrSprite;
    int m_dMinCol = -1; ///< The lowest row that the level file uses.
    int m_dMaxCol = -1; ///< The highest.
    float m_fBoardOffsetY = 0;
    int m_dScoreL1 = 0; ///< The scores that earn one, two and three stars.
    int m_dScoreL2 = 0;
    int m_dScoreL3 = 0;
    std::vector<tagBubble> m_arrAround; ///< The occupied neighbours of the latest snap, as it found them.
    std::vector<tagPoisonBall> m_vecPoisonBall;
    std::vector<tagBomb> m_vecBomb;
    std::vector<tagSwirl> m_vecSwirl;
    std::vector<tagCobWeb> m_vecComWeb;
    std::vector<tagFrozen> m_vecFrozen;

    // GameLayerPhysics.cpp: the world and its bodies, whose user data are their nodes.

    void initPhysics();
    b2Body* createKinematicBodys(Cell cell);

    /// Turns what a cell held into a falling animal, without its cover.
    void createSpriteBody(Cell cell, std::vector<int> flags);
    void createShootBubbleSprite(BubbleSprite* node);
    void removeWithNode(b2Body* body);
    std::vector<b2Body*> bodies(b2BodyType type) const;
    static BubbleSprite* nodeOf(b2Body* body);

    /// True when nothing but the ceiling is left of the board.
    bool isCleared() const;
    void setBoardVelocity(float speed);

    /// Keeps the shot's and the falling animals' nodes with their bodies, and ends their flights.
    void updateMovingBodies(float seconds);

    std::unique_ptr<BubbleContactListener> m_pContactListener;
    std::unique_ptr<GameContactFilter> m_pContactFilter;
    std::unique_ptr<GLESDebugDraw> m_pDebugDraw;
    std::unique_ptr<b2World> m_pWorld; ///< Points at the three above, and so goes before them.
    Grid<b2Body*> m_arrBody;
    b2Body* m_pAnchorBody = nullptr; ///< The first of the ceiling, which tells how far the board has moved.
    b2Vec2 m_ptAnchorStart{0, 0};

    // GameLayerShot.cpp: aim, shot and snap.

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Draws the aim line.
    void draw(engine::Renderer& renderer) override;

    /// Fires a requested shot.
    void emiteShootSprite();
    void calcRadians(engine::Vec2 point);

    /// Reloads the launcher from the preview, draws a new preview and takes one from the supply.
    void creatNextBubbleSprite();

    /// The animals that the next bubble is drawn from; never empty.
    std::vector<int> palette() const;
    void followShot(float seconds);

    /// Snaps a shot that has touched the board.
    void collisionDetection();
    std::optional<Cell> cellOf(const b2Body* body) const;

    /// The first of `cells` at the least whole distance from `point`, if that is below `limit`.
    std::optional<Cell> nearest(const std::vector<Cell>& cells, engine::Vec2 point, int limit) const;

    /// Places the shot into a free cell and runs the rules.
    void collision(Cell cell);

    /// Removes the shot and frees the launcher.
    void endShot();

    float m_fShootAngle = 0;
    float m_fShootSpeedX = 0;
    float m_fShootSpeedY = 0;
    float m_fFlightTime = 0;
    engine::Vec2 m_ptAim;
    engine::Vec2 m_ptRelease;
    bool m_bCanShoot = true;
    bool m_bShootRequested = false;
    int m_dBubbleNum = 60;
    BubbleSprite* m_pShootBubble = nullptr;
    BubbleSprite* m_pCurBubble = nullptr;
    BubbleSprite* m_pNextBubble = nullptr;
    b2Body* m_pShootBody = nullptr;

    // GameLayerMatch.cpp: groups, drops and points.

    void setSameBubble(int animal, Cell cell);

    /// Makes `cells` the removed group, which frees them in the grid at once.
    void removeGroup(std::vector<tagBubble> cells);

    /// Counts and shows the combo.
    void collisionExtraAtion(Cell cell);
    void extraAtionFinishRemoveLabel();
    void extraAtionFinishRemoveCombo() { removeChildByTag(kComboTag); }

    /// Finds the cells that no longer hang from the top row.
    void getVacantBubble();
    void playGoldAction(engine::Vec2 point);

    /// The banner that praises a large removal.
    void playEliminateAchievementAction();
    void eliminateAchievementActionFinishedCallBack() { removeChildByTag(kPraiseTag); }

    /// Lets the removed group and the cut-off cells drop before the next update.
    void createFallSpriteAnimal();

    /// The two steps of a drop: the cell leaves the board and its cover bursts, and its animal falls.
    void callBackRemoveBubble(const tagBubble& cell);
    void callBackCreateParticleAndbody(const tagBubble& cell) { createSpriteBody(cell, cell.flags); }
    void calcSpriteScore(engine::Vec2 landing);
    void playScoreAction(engine::Vec2 point, int points);
    static engine::Label* digitLabel(const std::string& text);

    std::vector<tagBubble> m_vecSameBubble;   ///< The removed group.
    std::vector<tagBubble> m_vecVacantBubble; ///< The cut-off cells.
    int m_dScore = 0;
    int m_dCombo = 0; ///< Snaps in a row that removed a group.
    engine::Label* m_pComboLabel = nullptr;

    // GameLayerProps.cpp: the four props.

    void addPropButtons(engine::Node& menu);

    /// True on any of the four buttons, whether or not it can be pressed.
    bool isOnPropButton(engine::Vec2 point) const;

    /// Greys out the buttons of the props that the player lacks.
    void newUpdate();

    /// Takes one from `stock`, if there is one and the level is still open.
    bool spend(int& stock) const;
    void useTimeStands();
    void useRecoveryForce();
    void useIdeasEliminate();
    void useSightLine();
    void useTimeStandsCallBack() { endSpeedProp(m_bTimeStands); }
    void useRecoveryForceCallBack() { endSpeedProp(m_bRecoveryForce); }
    void useIdeasEliminateCallBack() { m_bIdeasEliminate = false; }
    void startSpeedProp(bool& running, float speed, void (GameLayer::*end)());
    void endSpeedProp(bool& running);

    /// Removes the most frequent animal from the lower part of the board.
    void calcMostSameSpriteInCurScreen();

    engine::MenuItem* m_pTimeStandsItem = nullptr;
    engine::MenuItem* m_pRecoveryForceItem = nullptr;
    engine::MenuItem* m_pIdeasEliminateItem = nullptr;
    engine::MenuItem* m_pSightLineItem = nullptr;
    float m_fSavedSpeed = kSlowDescent; ///< The speed before the first of the running speed props.
    bool m_bTimeStands = false;
    bool m_bRecoveryForce = false;
    bool m_bIdeasEliminate = false;

    // GameLayerHazards.cpp: poison balls and bombs.

    void poisonBallDetect();
    void poison(Cell cell);

    /// One tick of a poisoning.
    void poisionEffect(const tagPoisonTimer& timer);
    void bombDetect();
    void bombEffect(Cell bomb);

    // GameLayerTraps.cpp: cobwebs, frozen balls and swirls.

    void cobWebDetect();

    /// Sends out the spider of the first cobweb that is awake and has a neighbour to eat.
    void cobWebEffect();

    /// The meal, and the spider's return.
    void cobWebEffectCallBack1(Cell target);
    void cobWebEffectCallBack2(Cell web);

    void frozenDetect();
    void frozenEffect();

    /// Unlocks the cells whose ice this snap has cracked.
    void frozenAfterSameDetect();

    /// Notes which swirls are full.
    void swirlDetect();
    void swirlInit() { swirlDetect(); }
    bool judgeExistNoFullSwirlInCurScreen() const;

    /// Sets `m_ptAttract` to the free cell beside a swirl that lies nearest to the launcher.
    void getActtractedPosition();
    void pullShot();

    std::optional<engine::Vec2> m_ptAttract; ///< What pulls the present shot.
    float m_fAttractForce = 0;               ///< Newtons.
};
