#pragma once

#include "ShopItems.h"
#include "WalletScreen.h"

#include <array>

/// The hangar's last screen: boards afloat on the river sell items for the next race, which starts from here.
class BuyGood : public WalletScreen {
public:
    static BuyGood* create() { return engine::makeInitialized<BuyGood>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

private:
    template <class T>
    using PerBoard = std::array<T, kBoardCount>;

    // Layout.
    void addBoard(int board);
    void addBoardContents(int board);
    void addCountLabels(int board);
    void addItemStrip();
    static engine::MenuItem* makeBuyButton(engine::Callback handler);

    // Idling.
    void step();
    void callyidong(); ///< The boards have arrived, and the water comes to life.
    void shuibo0();    ///< Starts the left ripple again, elsewhere.
    void shuibo1();    ///< And the right one.
    void spreadRipple(engine::Node* ripple, void (BuyGood::*restart)());
    void bob(int board);
    void callmuban1(engine::Node* board); ///< The bob is over.
    void callmuban(engine::Node* board);  ///< And so is the rest after it.

    // Buying.
    void callbackBuyCar(engine::Node* button) { buy(button->tag()); }
    void buy(int board);
    void drawOutcome(); ///< Every press on a coin board draws what the random item turns out to be.
    static bool hasRoomFor(int board); ///< Each stock that the board may raise can be saved one higher.
    void sellItem(int board);
    void sellRandomItem();
    void reveal();
    void takeOutOfIdling(int board);
    void refreshLabels();
    void onExit() override;

    /// Slides a board into its slot and lets it settle.
    static engine::Action* arrive(int board);
    void callmubandong(engine::Node* board); ///< A board has settled after a purchase.

    // Leaving.
    void callbackPlayer(); ///< Start: closes the curtains.
    void stopListening();
    void initLoding(); ///< The curtains have met.
    void backCallback() override;

    // Tutorial: buy the random item, then start.
    void callbackBuy0();
    void callbackBuy1();
    void callbackBuyCar1();
    void callbackBuy2();

    engine::Sprite* leftRipple = nullptr;
    engine::Sprite* rightRipple = nullptr;
    engine::Sprite* plusOneSprite = nullptr;

    PerBoard<engine::Sprite*> boardSprites{};
    PerBoard<engine::Sprite*> splashSprites{};
    PerBoard<engine::Sprite*> flashSprites{};
    PerBoard<engine::MenuItem*> buyButtons{};
    PerBoard<bool> idleBusy{};  ///< Bobbing, resting after it, or not yet arrived.
    PerBoard<bool> swapBusy{};  ///< On its way out or in, or waiting outside after a purchase.
    PerBoard<bool> m_sentFor{}; ///< The latest purchase in its slot has called it in.

    std::array<engine::Label*, kStockCount> countLabels{};
    std::array<engine::Sprite*, kStockCount> stripIcons{};
    std::array<engine::Sprite*, kStockCount> stripIconsGray{};

    /// The first random item of a visit shows at once; for later ones the board leaves and comes back.
    enum class RandomBoard { Untouched, Revealed, Fetching };

    RandomBoard randomBoardState = RandomBoard::Untouched;
    int pendingOutcome = 0; ///< The stock that the next reveal raises.
    engine::Sprite* randomOverlay = nullptr;
    engine::Sprite* randomNamePicture = nullptr;
    engine::Sprite* randomItemPicture = nullptr;
    engine::Sprite* revealSprite = nullptr;
};
