#pragma once

#include "Achievements.h"
#include "MainScene.h"
#include "ui/BitmapLabel.h"

/// Which screen of the race game is up.
enum class GameState { MainMenu = 0, Paused = 1, Racing = 2, RaceOver = 3, OtherScreen = 5, About = 6 };

/// The race layer. Its statics are the state that all screens of the race game share.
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
    static inline bool isDIanhua = false;  ///< The race takes steering and skills.
    static inline bool intoGame = false;   ///< A race has been built since the main menu last showed.
    static inline bool yicijiazai = false; ///< The animation packs are loaded.
    static inline engine::BitmapLabel* MoneyLabel = nullptr; ///< The coins of this race, on the HUD.
};
