#include "RoomLayer.h"

#include "Engine.h"
#include "LevelLayer.h"
#include "MenuParts.h"
#include "MyMenu.h"
#include "StartLayer.h"
#include "UserData.h"

using namespace engine;

namespace {

constexpr int kUnlockPrice = 600;
constexpr const char* kPriceLine = "只需要六百大洋哦！";
/// The unlock box's line when the unlock cannot be saved just now.
constexpr const char* kCannotSaveLine = "进度暂时存不了，请稍后再试！";
constexpr int kUnlockBoxTag = 2001;
constexpr int kDimTag = 2002;

constexpr Size kPageSize(540, 960);
constexpr float kPageTurnTravel = 61;
constexpr float kScrollSpeed = 1600;
constexpr Vec2 kFirstPageDot(212.5f, 260);
constexpr float kPageDotSpacing = 23;

/// Where a number stands on the slash: a lone digit by its centre, two by their left edges.
struct DigitPlaces {
    float lone, tens, units;
};
constexpr DigitPlaces kWonPlaces{48, 0, 33};
constexpr DigitPlaces kCountPlaces{96, 78, 111};

void addNumber(Node& slash, int number, const DigitPlaces& places) {
    number = std::clamp(number, 0, 99);
    if (number < 10) {
        slash.addChildAt(anchoredFrame(digitFrame(number), {0.5f, 0}), {places.lone, 0});
    } else {
        slash.addChildAt(anchoredFrame(digitFrame(number / 10), {0, 0}), {places.tens, 0});
        slash.addChildAt(anchoredFrame(digitFrame(number % 10), {0, 0}), {places.units, 0});
    }
}

} // namespace

bool RoomLayer::init() {
    initData();
    initAnimation();
    initScrollView();
    initMenu();
    adjustScrollView();
    return true;
}

void RoomLayer::refreshCoinLabel() {
    mirrorCoins();
    SelectionLayer::refreshCoinLabel();
}

void RoomLayer::initData() {
    setKeysEnabled(true);
    setTouchEnabled(true);
    loadStories();
    m_page = progress().currentStory() ? progress().storyId - 1 : 0;
}

void RoomLayer::initAnimation() {
    Node* body = addSky(*this);
    body->setOpacity(0);
    body->run(forever(rotateBy(1.0f, 100)));
    body->run(blink(4.0f, 10));
    body->run(fadeTo(3.0f, 100));
    body->run(tintTo(2.5f, {255, 255, 0}));
}

void RoomLayer::initScrollView() {
    Layer* container = Layer::create();
    container->setSize({kPageSize.width * progress().stories.size(), kPageSize.height});
    for (const structStory& story : progress().stories)
        addPage(*container, story, kPageSize.width * (m_storyItems.size() + 0.5f));
    container->addChild(MyMenu::create(m_storyItems));
    m_scrollView = addChild(ScrollView::create(kPageSize, container, ScrollView::Axis::Horizontal), 1);

    addChildAt(Sprite::fromFrame("Point.png"), {270, kFirstPageDot.y}, 1);
    m_pageMarker = addChildAt(Sprite::fromFrame("Pointed.png"), kFirstPageDot, 1);
}

MenuItem* RoomLayer::storyItem(const structStory& story, float x) {
    Sprite* picture = Sprite::fromFrame(story.locked ? story.lockedFrame : story.openFrame);
    if (story.locked)
        picture->addChildAt(Sprite::fromFrame("Story_Lock.png"), {270, 50});
    MenuItem* item = MenuItem::create(picture, nullptr, {this, &RoomLayer::menuLevelCallback});
    item->setPosition({x, 507});
    return item;
}

void RoomLayer::addPage(Node& container, const structStory& story, float x) {
    m_storyItems.push_back(storyItem(story, x));

    container.addChildAt(anchoredFrame(story.titleFrame, {0.5f, 0}), {x, 675})->run(pulse());

    Node* slash = container.addChildAt(Sprite::fromFrame("Slash.png"), {x, 310});
    addNumber(*slash, story.clearedLevels, kWonPlaces);
    addNumber(*slash, story.levelCount, kCountPlaces);
}

void RoomLayer::initMenu() {
    addCoins(*this);
    MenuItem* shop = shopButton();
    shop->run(pulse(1.1f, 0.9f, 1.0f));
    MenuItem* back = namedButton("Back", {40, 70}, {this, &RoomLayer::menuBackCallback});
    back->run(pulse(1.2f, 1.0f, 0.8f));
    addChild(Menu::create({shop, back}), 1);
}

void RoomLayer::adjustScrollView(float travel) {
    if (travel >= kPageTurnTravel && m_page > 0)
        --m_page;
    else if (travel <= -kPageTurnTravel && m_page + 1 < std::ssize(m_storyItems))
        ++m_page;

    m_pageMarker->setPosition(kFirstPageDot + Vec2(kPageDotSpacing * m_page, 0));
    if (!m_storyItems.empty())
        m_storyItems[m_page]->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1.0f)));

    const Vec2 offset(-kPageSize.width * m_page, 0);
    m_scrollView->setContentOffset(offset, std::abs(std::trunc(m_scrollView->contentOffset().x - offset.x)) /
                                               kScrollSpeed);
}

void RoomLayer::openUnlockBox(const char* line) {
    setOverlayOpen(true);
    addChild(ColorLayer::create(kBlack, 200), 0, kDimTag);
    addChild(messageBox(line, {this, &RoomLayer::menuConfirmCallback},
                        Callback(this, &RoomLayer::menuCancelCallback)),
             2, kUnlockBoxTag);
}

void RoomLayer::closeUnlockBox() {
    setOverlayOpen(false);
    removeChildByTag(kUnlockBoxTag);
    removeChildByTag(kDimTag);
}

void RoomLayer::menuLevelCallback(Node* item) {
    if (!takesChoices())
        return;
    progress().storyId = static_cast<int>(std::ranges::find(m_storyItems, item) - m_storyItems.begin()) + 1;
    if (const structStory* story = progress().currentStory())
        story->locked ? openUnlockBox(kPriceLine) : leaveFor(LevelLayer::scene());
}

void RoomLayer::menuConfirmCallback() {
    if (g_iCoin < kUnlockPrice)
        return refreshCoinLabel();
    // The player database is held before the unlock is written, and takes the coins once it is on disk, so
    // that neither another program's lock nor a progress file that this start cannot write leaves a story
    // open for nothing or its coins spent on a story that the next start shows locked; only a kill between
    // the two writes can leave it open unpaid. What cannot be written now is not sold, and the player may
    // try again.
    const auto unlock = [this] {
        if (!progress().openTheStoryForGood())
            return false;
        loadStories();
        const structStory* story = progress().currentStory();
        return story && !story->locked;
    };
    if (!UserData::payFor(kUnlockPrice, unlock)) {
        logLine("the unlock of story %d cannot be saved now, so it is not sold", progress().storyId);
        closeUnlockBox();
        openUnlockBox(kCannotSaveLine);
        return refreshCoinLabel();
    }
    logLine("run open");
    showOpened();
    closeUnlockBox();
    adjustScrollView();
    refreshCoinLabel();
}

void RoomLayer::showOpened() {
    // The player has just paid for this story, so its page loses the padlock and the price at once.
    const structStory* story = progress().currentStory();
    if (!story || progress().storyId > std::ssize(m_storyItems))
        return;
    MenuItem*& item = m_storyItems[progress().storyId - 1];
    MenuItem* opened = storyItem(*story, item->position().x);
    item->parent()->addChild(opened);
    item->removeFromParent();
    item = opened;
}

void RoomLayer::menuBackCallback() {
    // The store hides this button and has a back button of its own elsewhere.
    if (!g_bAllowedExit || store())
        return;
    progress().storyId = 1;
    leaveFor(StartLayer::scene());
}

void RoomLayer::setOverlayOpen(bool open) {
    SelectionLayer::setOverlayOpen(open);
    // The pages hold still under the unlock box and the store, which are about the story that showed.
    m_scrollView->setTouchEnabled(!open);
}

void RoomLayer::onTouchEnded(const Touch& touch) {
    // Any finger may have dragged the pages, but only the first turns them, and none while they hold still.
    adjustScrollView(touch.id == 0 && !isOverlayOpen() ? touch.location.x - touch.start.x : 0);
}

void RoomLayer::onBackKey() {
    if (!g_bAllowedExit)
        return;
    if (store())
        dismissStore();
    else if (isOverlayOpen())
        closeUnlockBox();
    else
        menuBackCallback();
}
