#pragma once

#include "Crow.h"
#include "Daoju.h"
#include "DropGood.h"
#include "Hero.h"
#include "Lesson.h"
#include "MainScene.h"
#include "Money.h"
#include "Platform.h"
#include "Qizi.h"
#include "RaceHud.h"
#include "RiverPatterns.h"
#include "Scenery.h"
#include "ui/Menu.h"

class ReviveOffer;

/// Which screen of the race game is up.
enum class GameState { MainMenu = 0, Paused = 1, Racing = 2, RaceOver = 3, OtherScreen = 5, About = 6 };

/// The race layer. Its statics are the state that all screens of the race game share.
///
/// Timers count frames and spawning goes by distance; only actions take seconds. Each group of members below
/// has a source file of its own.
class GameScene : public MainScene {
public:
    // Saved in the record.

    static inline int moneys = 2000;    ///< Coin wallet.
    static inline int baoshi = 0;       ///< Gem wallet.
    static inline int buyCar[8] = {};   ///< 1 for each boat that is owned.
    static inline int passLevel = 0;    ///< The highest open stage of the stage selection.
    static inline int mubiaoScore = 0;  ///< Target score.
    static inline int teacheIsOver = 0; ///< 1 once the tutorial has been finished.
    static inline int FireTime = 300;   ///< Frames that the guns fire for.
    static inline int isDouble = 0;     ///< 1 while coins and gems count twice.

    /// 1 while the achievement has not been announced and paid.
    static inline int isxianshiChenjiu[kAchievementCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                             1, 1, 1, 1, 1, 1, 1, 1, 1};

    // Item stocks, saved too.
    static inline int daoju0Count = 0; ///< Break 30%.
    static inline int daoju1Connt = 0; ///< Coin 20%.
    static inline int daoju2Count = 0; ///< Time 20%.
    static inline int daoju3Count = 0; ///< Bullet 20%.
    static inline int daoju4Count = 0; ///< Dash.
    static inline int daoju5Count = 0; ///< Jump card.
    static inline int daoju6Count = 0; ///< Combo +10.
    static inline int daoju7Count = 0; ///< Low 50%.
    static inline int daoju8Count = 0; ///< Score 10%.
    static inline int daoju9Count = 0; ///< Combo +100%.

    // Places of the record that the race never changes.
    static inline int maxScore = 0;
    static inline int defendTime = 180;
    static inline int bulletNum = 0;
    static inline int fireNum = 0;
    static inline int DefenceNun = 0;
    static inline int payLevel = 0;
    static inline int overLevel0 = 0;

    // Not saved.

    static inline GameState gameState = GameState::MainMenu;
    static inline int levelID = 0;         ///< The stage; a race starts at the one its caller set.
    static inline bool isPause = false;    ///< Asks the race to pause itself in its next frame.
    static inline bool isStop = false;     ///< Holds the river still.
    static inline bool isOver = false;     ///< The boat is destroyed.
    static inline bool isDIanhua = false;  ///< The race takes steering and skills.
    static inline bool intoGame = false;   ///< A race has been built since the main menu last showed.
    static inline bool yicijiazai = false; ///< The animation packs are loaded.
    static inline int bgID = 0;            ///< The music track of this race.

    // The present race.
    static inline int score = 0;         ///< Distance.
    static inline int fenshu = 0;        ///< Points.
    static inline int mingci = 0;        ///< Combo.
    static inline int levelMoney = 0;    ///< Coins.
    static inline float carSpeed = 0;    ///< Distance a second, before the river's own share.
    static inline float carSpeedMax = 0; ///< Cruising speed.
    static inline float maxCarSpeed = 0; ///< The most that a boost may reach.
    static inline float mapSpeed = 0;    ///< How far the river scrolls in this frame.

    // Its nodes; null while there is no race.
    static inline engine::Scene* gamescene = nullptr;
    static inline RaceHud* uiLayer = nullptr;
    static inline GameScene* gameLayer = nullptr;
    static inline Hero* bird0 = nullptr;                      ///< The player's boat.
    static inline engine::BitmapLabel* MoneyLabel = nullptr;  ///< Shows the coins of this race.
    static inline engine::BitmapLabel* mingciLabel = nullptr; ///< Shows the combo.

    /// `uiLayer` must exist.
    static GameScene* create() { return engine::makeInitialized<GameScene>(); }
    bool init();
    ~GameScene() override { releaseStatics(); }

    // What is on the river.

    Actors<Platform> platformArray;
    Actors<DropGood> dropArray;
    Actors<Crow> crowArray;
    Actors<Qizi> qiziArray;
    Actors<Money> moneyArray;
    Actors<Daoju> daojuArray;

    // Each puts one thing on the river.
    Money* placeMoney(Money::Kind kind, engine::Vec2 position);
    Money* placeCoin(int lane, int row); ///< Row 0 lies at the top edge of the screen.
    Daoju* placeItem(Daoju::Kind kind, int lane, int y);
    DropGood* placeObstacle(DropGood::Kind kind, int lane, int y);
    Qizi* placeGate(int lane, int y);
    Platform* placeRival(Platform::Kind kind, int lane);

    /// The gold brick of a destroyed rival has landed, and becomes an item.
    void createDaojujinbi(Daoju* brick);

    /// One frame of a drift that takes the coins near the boat away from it. A race does not run it by
    /// itself.
    void moneyIsflayAway();

    // The items that this race was started with.

    bool isBreak30 = false;     ///< Hits cost 30% less blood.
    bool isTime20 = false;      ///< Speed strips boost for longer.
    bool isJumpCard = false;    ///< Until the opening rush has ended.
    bool isLow50 = false;       ///< Fewer obstacles and rivals.
    bool isScore10 = false;     ///< A tenth more points.
    bool isComboDouble = false; ///< The combo grows twice as fast.

    // The course of the race.

    enum class Phase {
        Countdown,
        Running,
        Lesson, ///< Frozen under a tip of the tutorial.
        Paused,
        Wrecked, ///< From the last drop of blood to a revive, or for good.
    };

    Phase phase() const { return m_phase; }

    /// Starts the short countdown, after which a frozen race goes on.
    void gameSaneryi();

    /// The blood has run out: everything stands still but the boat.
    void freezeForWreck();

    /// The boat has exploded: offers a revive.
    void gamefuhuo();

    Lesson teachStep = Lesson::NotBegun;
    int boostHighFrames = 0; ///< For how long the boost may reach its highest speed.
    int fullComboFrames = 0;
    int stageStart = 0;      ///< The distance from which the stage's length counts.
    bool bonusPhase = false; ///< Only coins and gems come.

    // The boss.

    bool bossActive = false; ///< It has arrived: it attacks and can be hit.
    engine::Sprite* bossSprite = nullptr;
    engine::Rect bossRect() const;

    /// Changes the boss's health by `amount`.
    void setBlood(float amount);

private:
    static bool inTutorial() { return teacheIsOver == 0; }

    /// Adds to a wallet, stock or score without letting it overflow or pass what the record keeps of it.
    static void earn(int& total, int amount);
    static void earnCoins(int coins);

    // GameScene.cpp: building and ending.

    void resetStatics();
    void releaseStatics();
    void onCleanup() override { releaseStatics(); }
    void addBoat();
    void startGame();
    void initBird();

    engine::Sprite* jumpBoat = nullptr; ///< Stands in for the boat during a jump.
    engine::Sprite* jumpSplash = nullptr;
    engine::Sprite* laneWarning = nullptr;
    engine::Sprite* laneWarningTop = nullptr;
    engine::Sprite* comboPopup = nullptr;

    // GameSceneItems.cpp: the items that are used up at the start.

    void usePreRunItems();
    void useRandomItem();
    void addItemPopup(const std::string& frame);

    std::vector<engine::Node*> itemPopups;

    // GameSceneLoop.cpp: one frame.

    void step();
    void updateSpeed();

    /// True while the boat is still climbing to its place on the screen.
    bool updateBoatHeight();
    void scrollRiver(float distance);

    /// Sets `mapSpeed` from the boat's `distance` in this frame, and scrolls the water.
    void mapPos(float distance);

    // Each moves its kind of actor down the screen.
    void moneyPos(float distance);
    void daojuPos(float distance);
    void dropPos(float distance);
    void crowPos(float distance);
    void qiziPos(float distance);

    void spawnByDistance(bool climbing);
    void placeBoat();
    void fillEnergy();
    void updateCounters();

    /// The end of the combo label's pulse.
    void callClearQi() { comboAnimating = false; }

    float boatY = 0;
    float boatTargetY = 0;
    bool energyRush = false;

    // The distance at the last spawn of each kind.
    int coinMark = 0;
    int gateMark = 0;
    int bankMark = 0;
    int rivalMark = 0;

    // The HUD's counters run after the real values.
    int shownCoins = 0;
    int shownScore = 0;
    int shownCombo = 0;
    bool comboAnimating = false;

    // GameSceneControls.cpp: steering, jump and skills.

    void addControls();
    engine::Menu* addMenu(engine::MenuItem* item, engine::Vec2 position, int z);
    bool takesInput() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override { showLeftPressed(false); }
    void onAcceleration(const engine::Acceleration& sample) override;
    bool isOnLeftButton(engine::Vec2 point) const;
    void showLeftPressed(bool pressed);

    void callbackleft();
    void callbackright();
    void stepLane(int direction);
    void endLaneStep(int direction);
    void callClearAction0() { endLaneStep(1); }  ///< The end of a step to the right.
    void callClearAction1() { endLaneStep(-1); } ///< The end of a step to the left.

    void jump();
    void callClearTiao(); ///< The end of a jump.

    void callbackSkill();   ///< The weapon button.
    void callbackjineng0(); ///< The dash button.
    bool canDash() const;
    void showDashStock();

    engine::MenuItem* weaponButton = nullptr;
    engine::MenuItem* rightButton = nullptr; ///< The left one is an area, which works while this is enabled.
    engine::MenuItem* dashButton = nullptr;
    engine::Menu* pauseMenu = nullptr;
    engine::Sprite* steerPad = nullptr;
    engine::Sprite* steerPadPressed = nullptr;
    float tiltReference = 0; ///< A tilt that eases back from here does not steer.
    float previousTilt = 0;

    // GameScenePause.cpp: countdowns and freezes.

    void startCountdown();
    void countDown(const char* frame, engine::Action* pop, void (GameScene::*next)());
    engine::Action* digitPop();

    // The countdown's "2", "1", "go" and end.
    void callbackKaish();
    void callbackKaish1();
    void callbackKaish2();
    void callbackKaish3();
    void beginRace();

    void callbackPause();
    void onBackKey() override;
    void pauseRace();
    void showPauseLayer();
    void takeScoreAsTarget();

    // The tutorial's freeze, in which touches still arrive, and its end.
    void callPause();
    void callPlay();

    /// Stops everything that moves, and the controls, for `reason`.
    void freeze(Phase reason);
    void unfreeze();
    void setRiverPaused(bool paused);

    Phase m_phase = Phase::Countdown;
    bool raceStarted = false; ///< The first countdown has ended.

    // GameSceneSpawns.cpp: what comes down the river.

    void updateQi(); ///< Lays out the next pattern of obstacles, gates and items.
    bool placePatternObstacles(const PatternGrid& grid); ///< False when the low 50% item cut it short.
    void createMoney();
    void placeBonusPattern();
    void intCar(); ///< Sends a rival.
    void warnOfRival(const Platform& rival);
    void callClearGantan(); ///< The end of that warning.

    /// True every other time while the low 50% item is in use.
    bool isSpared() const;
    static DropGood::Kind mineOrRock();

    /// Counts the distances to the next pattern and rival from here.
    void holdHazards() { gateMark = rivalMark = score; }
    void holdAllSpawns() { gateMark = rivalMark = coinMark = score; }

    size_t patternIndex = 0;
    size_t bonusPatternIndex = 0;

    // GameScenePickups.cpp: coins, items and gates.

    void moneyLogic();
    void collect(const Money& piece);
    void daojuLogic();
    void use(Daoju::Kind kind);
    void qiziLogic();
    bool isPassing(const Qizi& gate) const;
    void passGate(const Qizi& gate);
    void missGate();

    /// Raises the combo, and scores `times` its worth.
    void raiseCombo(int steps, int times = 1);

    int gateStreak = 0;    ///< Gates passed towards the next free shield.
    int comboDistance = 0; ///< Run since the combo ring became full.

    // GameSceneHits.cpp: obstacles and rivals.

    void dropLogic();
    void hit(DropGood& obstacle);
    void crashInto(const DropGood& obstacle);
    void platformLogic();
    void collideWith(Platform& rival);
    void ram(Platform& rival, bool ahead);
    void platformPos();
    static void Vibarate();

    int obstaclesHit = 0;
    int rivalsDestroyed = 0;

    // GameSceneStages.cpp: scenery, the end of a stage, the bonus phase and the change of theme.

    void addScenery(SceneryPlace place);
    void initCrow() { addScenery(SceneryPlace::OnScreen); }
    void updateCrow() { addScenery(SceneryPlace::AboveScreen); }
    void crowLogic();
    void startSeagull();
    void callhaier(); ///< Sends the seagull over again.
    void flySeagull(int endLeft, int endRange, float rest);

    void advanceStage();
    void startSpecialStage();
    void newBlend(); ///< One frame of the bonus phase.
    void endBonusPhase();
    void chijingbi(); ///< One frame of the change to the next stage.
    void enterNextStage();
    void clearRiver();
    static void silenceGuns();

    void restartFlash();

    /// One frame of a flash's way to white, in which nothing spawns; false once it is there.
    bool whiten();

    /// One frame of the white's stay of `holdFrames`, or of its fading.
    void fadeFlash(int holdFrames);

    engine::Sprite* seagull = nullptr;
    int stageChangeFrames = 0; ///< Counts while the end of a stage is being announced.
    int bonusFrames = 0;
    engine::Node* flashLayer = nullptr;
    int flashIn = 0;   ///< Its opacity on the way to white.
    int flashOut = 0;  ///< Its opacity on the way back.
    int flashHold = 0; ///< Frames since it became white.

    // GameSceneBoss.cpp.

    void startBossFight();
    void newBosss(); ///< One frame of the fight.
    void bringBossIn();
    void feijidiaoluo() { bossActive = true; } ///< The end of its entry.
    void dropWaves();
    void dropObstacleWave(int y);
    void updateBoss();
    void refillBossHealth();
    void showBossHealth() const;
    void GameBossZha(); ///< Blows it up.
    void callClearBoss(engine::Node* explosion);

    engine::Sprite* bossWarning = nullptr;
    bool bossDying = false; ///< Its health has run out.
    float bossHp = 0;
    float bossHpMax = 0;
    float bossHpShown = 0; ///< What the trailing bar shows.
    int bossAttackMark = 0;

    // GameSceneRevive.cpp: the revive offer and the end of the race.

    void buyZuanshi();                ///< The offer's buy button.
    void fuhuox() { callgameover(); } ///< Its cancel button.
    void callgameover();              ///< Its time has run out.
    void gameOver();
    void zantingOver(); ///< The curtains have closed.

    ReviveOffer* reviveOffer = nullptr;
    int reviveCount = 0;

    // GameSceneBanner.cpp: announcing and paying achievements.

    void checkBanner();
    void playBannerStage(int stage, void (GameScene::*end)());

    // The ends of the banner's three stages.
    void callchengjiu0();
    void callchengjiu1();
    void callchengjiu2();

    int bannerWait = 0;
    int bannerIndex = -1; ///< The achievement on the banner; -1 while there is none.

    // GameSceneTutorial.cpp: the lessons of the first race.

    void beginTutorial();
    void advanceLessons();
    void advanceButtonLessons();
    void openDashLesson();
    void openWeaponLesson();
    void watchLessonActors();
    void layOutLesson();
    void layOutCoinLesson();
    void layOutRivalLesson();
    void placeLessonObstacles(const PatternGrid& grid, int firstY, bool rocksOnly = false);
    void placeItemRow(Daoju::Kind kind);
    void finishTutorial();

    // What the player's actions mean to the lessons. One that returns false forbids the action.
    void lessonOnLaneStep();
    bool lessonOnLeftButton();
    bool lessonOnRightButton();
    bool lessonOnSwipe();
    bool lessonOnDashButton();
    bool lessonOnWeaponButton();
    void lessonOnTouch();

    void openTip(const char* text);
    void closeTip(engine::Vec2 destination = {540, 500});
    void pointAt(engine::Vec2 point);

    /// Counts the frames between the button lessons up to 0, and then tells how far the jump lesson is.
    int teachTimer = -240;
    bool tiltDone = false;
    ButtonLesson buttonLesson = ButtonLesson::None;
    RivalLesson rivalLesson = RivalLesson::NotSent;
    engine::Sprite* tipHand = nullptr;
};
