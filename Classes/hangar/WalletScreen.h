#pragma once

#include "MenuScreen.h"
#include "ui/Menu.h"

#include <span>

class TutorialGuide;

/// A screen with the player's coins and gems at the top and its buttons at the bottom: the three of the
/// hangar and the achievements. A subclass adds these parts among its own, in the order in which they are to
/// be drawn.
class WalletScreen : public MenuScreen {
protected:
    /// Tells the shared state that no race is on, and makes the empty `mainMenu`.
    WalletScreen();

    /// The title bar and the bottom bar, which take `seconds` to slide in.
    void addBars(float seconds);

    /// The screen's name, which drops in from above.
    void addSign(const std::string& frame, int z = 0);

    void addWallet();
    void refreshWallet();

    void slideInBackButton();

    /// `position` and `handler` are those of the rocking button that leads on.
    void addNextAndBackButtons(engine::Vec2 position, engine::Callback handler);
    static engine::MenuItem* makeNextButton(engine::Callback handler);

    /// Switches the back key on. Until the tutorial is over it adds the guide instead, and disables next,
    /// back and the screen's `buttons`.
    void awaitPlayer(std::span<engine::MenuItem* const> buttons);

    /// Clicks and fades over to another screen of the hangar.
    static void leaveFor(engine::Scene* (*screen)());

    engine::Menu* mainMenu;
    engine::MenuItem* backButton = nullptr;
    engine::MenuItem* nextButton = nullptr;
    TutorialGuide* m_guide = nullptr; ///< Null once the tutorial is over.

private:
    engine::BitmapLabel* addCounter(int amount, engine::Vec2 position);

    engine::BitmapLabel* heroMoney = nullptr;   ///< The coin counter.
    engine::BitmapLabel* baoshiMoney = nullptr; ///< The gem counter.
};
