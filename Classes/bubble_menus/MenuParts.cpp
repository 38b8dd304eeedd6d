/*
 * Builds the buttons, boxes and animations that the menu screens have in common, and handles
 * leaving a screen and mirroring the coins.
 */
#include "MenuParts.h"

#include "Engine.h"
#include "SavePoint.h"
#include "Text.h"
#include "UserData.h"
#include "io/UserDefaults.h"

using namespace engine;

Sprite* anchoredFrame(const std::string& name, Vec2 anchor) {
    Sprite* sprite = Sprite::fromFrame(name);
    sprite->setAnchor(anchor);
    return sprite;
}

MenuItem* namedButton(const std::string& name, Vec2 position, Callback handler, Vec2 anchor) {
    // The suffix is appended as it is, so "Shop" needs the frames "Shop.png" and "Shoped.png".
    MenuItem* button = MenuItem::fromFrames(name + ".png", name + "ed.png", std::move(handler));
    button->setAnchor(anchor);
    button->setPosition(position);
    return button;
}

Action* pulse(float first, float second, float third) {
    return forever(sequence(scaleTo(0.2f, first), scaleTo(0.4f, second), scaleTo(0.4f, third)));
}

std::vector<std::string> numberedFrames(const char* prefix, int count) {
    std::vector<std::string> names;
    // Numbers start at 1 and are padded to four digits: "logo_" with a count of 10 ends at
    // "logo_0010.png".
    for (int number = 1; number <= count; ++number)
        names.push_back(formatted("%s%04d.png", prefix, number));
    return names;
}

std::string digitFrame(int digit) {
    return formatted("%d.png", digit);
}

Sprite* messageBox(const std::string& text, Callback confirm, std::optional<Callback> cancel,
                   int confirmTag) {
    constexpr Vec2 kPlace(270, 580);
    constexpr Color kInk{24, 132, 197};
    constexpr float kTextRise = 30;
    constexpr float kTextMargin = 30;
    constexpr float kButtonY = 40;
    constexpr Vec2 kBottomCenter(0.5f, 0);

    Sprite* box = Sprite::fromFrame("MsgBox.png");
    box->setPosition(kPlace);
    const float width = box->size().width;

    auto* label = box->addChildAt(TextLabel::create(getUtf8(text.c_str()), "Arial", 24),
                                  box->size().center() + Vec2(0, kTextRise));
    label->setColor(kInk);
    fitWidth(*label, width - 2 * kTextMargin);

    Menu* buttons = box->addChild(Menu::create());
    // A lone confirm button stands in the middle; with a cancel button it moves to three quarters
    // of the width, and cancel takes the first quarter.
    const Vec2 confirmPlace(width * (cancel ? 0.75f : 0.5f), kButtonY);
    buttons->addChild(namedButton("Confirm", confirmPlace, std::move(confirm), kBottomCenter), 0, confirmTag);
    if (cancel)
        buttons->addChild(namedButton("Cancel", {width * 0.25f, kButtonY}, *cancel, kBottomCenter));
    return box;
}

void fitWidth(Node& node, float width) {
    // A width of zero or less leaves the node as it is, which avoids a zero or negative scale. A
    // node 300 wide that may take 240 is scaled to 0.8.
    if (width > 0 && node.size().width > width)
        node.setScale(width / node.size().width);
}

void leaveFor(Scene* next) {
    // Cleared before anything else, so that no tap or back key starts a second change of screen.
    // SelectionLayer::onTransitionFinished sets it again.
    g_bAllowedExit = false;
    SavePoint::saveChanges();
    Director::shared().replaceScene(next, Transition::fade(1.0f));
}

int mirrorCoins() {
    UserDefaults::shared().setInteger("num", g_iCoin);
    // The value read back also replaces g_iCoin, so the game goes on with what the user defaults
    // return.
    return g_iCoin = UserDefaults::shared().integer("num", g_iCoin);
}
