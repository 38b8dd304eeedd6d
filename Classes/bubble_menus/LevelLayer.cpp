/*
 * Builds the grid of level buttons for the current story, and leaves for the game or back to the
 * story selection. The content layer is made first, since the sky, the coins and both menus are
 * added to it, and the stories and stars are read before the buttons that show them.
 */
#include "LevelLayer.h"

#include "Engine.h"
#include "GameLayer.h"
#include "MenuParts.h"
#include "MyMenu.h"
#include "RoomLayer.h"
#include "UserData.h"

using namespace engine;

namespace {

constexpr int kContentTag = 1313;

constexpr int kColumns = 5;
constexpr Vec2 kFirstButton(122, 650);
constexpr Vec2 kButtonSpacing(74, -95);

void addMark(Node& button, Sprite* mark, Vec2 position) {
    button.addChildAt(mark, position)->inheritParentPaint();
}

void addLevelNumber(Node& button, int level) {
    // Holds for levels below 100: level 12 puts digit 1 at x 19 and digit 2 at x 47, while a lone
    // digit stands between them at 35.
    if (level < 10) {
        addMark(button, Sprite::fromFrame(digitFrame(level)), {35, 60});
    } else {
        addMark(button, Sprite::fromFrame(digitFrame(level / 10)), {19, 60});
        addMark(button, Sprite::fromFrame(digitFrame(level % 10)), {47, 60});
    }
}

void addStars(Node& button, int level) {
    const std::vector<int>& stars = progress().levelStars;
    // A level past the end of levelStars shows no stars. That goes for all levels when
    // SetLevelInfo has failed, as the list is then empty.
    const int count = level <= std::ssize(stars) ? std::min(stars[level - 1], kMostStars) : 0;
    for (int star = 0; star < count; ++star)
        addMark(button, anchoredFrame("Star_Small.png", {0, 0}), {4 + 16 * star, 2});
}

} // namespace

bool LevelLayer::init() {
    m_content = addChild(Layer::create(), 0, kContentTag);
    initData();
    initAnimation();
    initMenu();
    return true;
}

void LevelLayer::initData() {
    setKeysEnabled(true);
    loadStories();
    if (!progress().SetLevelInfo())
        logLine("Load Level Error!");
}

void LevelLayer::initAnimation() {
    addSky(*m_content)->run(forever(rotateBy(1.0f, 10)));
}

void LevelLayer::initMenu() {
    addCoins(*m_content);
    const std::vector<MenuItem*> buttons = {
        shopButton(), namedButton("Back", {460, 70}, {this, &LevelLayer::menuBackCallback})};
    for (MenuItem* button : buttons)
        button->run(pulse());
    m_content->addChild(Menu::create(buttons), 1);

    // Without a current story the screen still has its shop and back buttons, but no grid.
    if (const structStory* story = progress().currentStory())
        addLevelButtons(std::min(story->levelCount, kMostLevels), story->clearedLevels);
}

void LevelLayer::addLevelButtons(int count, int cleared) {
    Menu* menu = m_content->addChild(MyMenu::create({}), 1);
    for (int index = 0; index < count; ++index) {
        MenuItem* button =
            MenuItem::create(Sprite::fromFrame("UnLock.png"), nullptr, Sprite::fromFrame("Lock.png"),
                             {this, &LevelLayer::menuLevelCallback});
        // Rows fill from the left and go downwards. Level 7 has index 6, so column 1 and row 1,
        // and stands at (122 + 74, 650 - 95) = (196, 555).
        const Vec2 offset(kButtonSpacing.x * (index % kColumns), kButtonSpacing.y * (index / kColumns));
        m_levelButtons.emplace_back(menu->addChildAt(button, kFirstButton + offset));

        // The won levels and the one after them are open: with 3 cleared, indices 0 to 3 pass,
        // which are levels 1 to 4.
        button->setEnabled(index <= cleared);
        if (button->isEnabled())
            addLevelNumber(*button, index + 1);
        addStars(*button, index + 1);
    }
}

void LevelLayer::menuLevelCallback(Node* item) {
    // This also stops a second pick during the fade, because leaveFor clears g_bAllowedExit.
    if (!takesChoices())
        return;
    // Buttons were stored in level order, so the place in the list plus one is the level.
    const auto isPicked = [&](const Ref<MenuItem>& button) { return button.get() == item; };
    const int level =
        static_cast<int>(std::ranges::find_if(m_levelButtons, isPicked) - m_levelButtons.begin()) + 1;

    // A copy outside the content takes the button's place, so that it keeps its size while the rest shrinks.
    Sprite* copy = addChildAt(Sprite::fromFrame("UnLock.png"), item->position(), 1);
    addLevelNumber(*copy, level);
    addStars(*copy, level);
    copy->run(together(sequence(scaleTo(0.08f, 1.2f), scaleTo(0.08f, 1.0f)), moveTo(0.9f, {270, 400})));
    for (MenuItem* button : m_levelButtons)
        button->run(fadeOut(1.0f));
    item->removeFromParent();
    m_content->run(scaleTo(1.0f, 0.1f));

    // Set before GameLayer::scene() is called below, so that the new scene finds the picked level
    // in the shared progress.
    progress().levelId = level;
    audio::stopMusic();
    leaveFor(GameLayer::scene());
}

void LevelLayer::menuBackCallback() {
    if (takesChoices())
        leaveFor(RoomLayer::scene());
}

void LevelLayer::onBackKey() {
    // Nothing happens during a change of screen, or while the store has a box open and so refuses
    // to be dismissed.
    if (!g_bAllowedExit || (store() && !dismissStore()))
        return;
    logLine("level exit!!!!!!!!!!!");
    leaveFor(RoomLayer::scene());
}
