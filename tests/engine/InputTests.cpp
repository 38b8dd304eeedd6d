/*
 * Sends touches and keys through the director's input and compares the order in which listeners
 * and menu items add their names to `heard`. The fixture builds listeners and buttons that write
 * to that one list, and `std::exchange` empties it between the steps of a test. Standard listeners
 * named "below" stand behind menus and scroll views to show which touches get past them. Where
 * motion matters, nodes move 60 units a second, which is one unit for each frame of `run`.
 */
#include "Stage.h"
#include "ui/ScrollView.h"

namespace {

class Listener : public Layer {
public:
    Listener(std::vector<std::string>& heard, std::string name, TouchMode mode, int priority)
        : m_heard(heard), m_name(std::move(name)) {
        setTouchMode(mode, priority);
        setTouchEnabled(true);
        setKeysEnabled(true);
    }

    // Runs inside the dispatch of a touch, after the name is recorded, so a test can change the
    // listeners while the touch is still going round.
    std::function<void()> whenTouched;

private:
    bool onTouchBegan(const Touch&) override {
        m_heard.push_back(m_name);
        if (whenTouched)
            whenTouched();
        // Claims the touch, so that this listener is also told when the touch is cancelled.
        return true;
    }
    void onTouchCancelled(const Touch&) override { m_heard.push_back(m_name + " cancelled"); }
    void onBackKey() override { m_heard.push_back(m_name + " back"); }
    // Only a listener named "arriving" records this, which keeps the lists of the other tests to
    // touches and keys.
    void onTransitionFinished() override {
        if (m_name == "arriving")
            m_heard.push_back("arrived");
    }

    std::vector<std::string>& m_heard;
    std::string m_name;
};

class InputTest : public Stage {
protected:
    // Without a parent the listener joins the running scene; among equal priorities, the order of
    // these calls decides who hears first.
    Listener* listen(const std::string& name, TouchMode mode, int priority = 0, Node* parent = nullptr) {
        return (parent ? parent : scene)->addChild(make<Listener>(heard, name, mode, priority));
    }

    // The pressed picture is smaller and black, and becomes the second child of the item, where
    // the menu test looks for it.
    MenuItem* button(const std::string& name, Vec2 position) {
        MenuItem* item = MenuItem::create(Sprite::plain({100, 100}, kWhite, 255),
                                          Sprite::plain({80, 80}, kBlack, 255), note(name));
        item->setPosition(position);
        return item;
    }
};

} // namespace

TEST_F(InputTest, TouchesGoByPriorityThenLastRegisteredUntilSwallowed) {
    // Even a priority of -500 does not bring a standard listener before the targeted ones.
    listen("standard", TouchMode::Standard, -500);
    listen("late", TouchMode::Targeted, 5);
    Listener* older = listen("older", TouchMode::Targeted);
    Listener* newer = listen("newer", TouchMode::Targeted);
    tap({1, 1});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("newer", "older", "late", "standard"));

    listen("greedy", TouchMode::Swallowing, 1);
    // `older` would be next at priority 0, but is removed while the touch is on its way and must
    // not hear it. "greedy" at 1 then swallows the touch before "late" at 5 and the standard
    // listener.
    newer->whenTouched = [&] { older->removeFromParent(); };
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("newer", "greedy"));
}

TEST_F(InputTest, AMenuFiresTheItemUnderTheFingerOnRelease) {
    MenuItem* left = button("left", {100, 100});
    MenuItem* right = button("right", {300, 100});
    Node* holder = scene->addChild(make<Node>());
    holder->addChild(Menu::create({left, right}));
    listen("below", TouchMode::Standard);

    // The finger goes down on one item and is lifted on the other: nothing fires on the way, and
    // only the item under the release does. The menu holds the touch throughout, so "below" stays
    // silent.
    director.input().touchBegan(0, {100, 100});
    EXPECT_TRUE(left->children()[1]->isVisible()) << "the pressed picture";
    director.input().touchMoved(0, {300, 100});
    EXPECT_THAT(heard, IsEmpty());
    director.input().touchEnded(0, {300, 100});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("right"));

    right->setEnabled(false);
    tap({300, 100});
    // The menu's parent is hidden, not the menu itself, so the menu has to heed its ancestors to
    // let this tap through.
    holder->setVisible(false);
    tap({100, 100});
    EXPECT_THAT(heard, ElementsAre("below", "below"));
}

TEST_F(InputTest, AMenuIgnoresTheBarsBesideTheDesignArea) {
    // The surface is twice as wide as the design area, which leaves a bar of 270 on either side.
    // "edge" reaches from 470 to 570: a tap at 530 fires it, while one at 560 is on its picture
    // but past 540 and goes to "below".
    director.setSurfaceSize({1080, 960});
    scene->addChild(Menu::create({button("edge", {520, 100}), button("beyond", {600, 100})}));
    listen("below", TouchMode::Standard);
    for (const float x : {530, 560, 600})
        tap({x, 100});
    EXPECT_THAT(heard, ElementsAre("edge", "below", "below"));
}

TEST_F(InputTest, AScrollViewClipsItsButtonsAndSpringsBackIntoRange) {
    Layer* content = Layer::create();
    content->addChild(Menu::create({button("item", {100, 200})}));
    auto* view = scene->addChild(ScrollView::create({540, 200}, content, ScrollView::Axis::Vertical));
    listen("below", TouchMode::Standard);
    // The button reaches from 150 to 250 but the view ends at 200, so 220 is on the hidden part
    // and 180 on the part that shows.
    tap({100, 220});
    tap({100, 180});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("below", "item"));

    // A pull of 300 goes past the start and returns to 0. A pull of -2000 comes to rest at -760,
    // which is the view's height of 200 less 960. The 50 units sideways leave no trace, since the
    // view scrolls vertically only.
    for (const auto& [pull, rest] : {std::pair{300, 0}, std::pair{-2000, -760}}) {
        director.input().touchBegan(0, {400, 100});
        director.input().touchMoved(0, {450, 100 + pull});
        director.input().touchEnded(0, {450, 100 + pull});
        run(30);
        EXPECT_EQ(view->contentOffset(), Vec2(0, rest));
    }
    EXPECT_THAT(heard, ElementsAre("below", "below")) << "a scroll view swallows nothing";
}

TEST_F(InputTest, InATransitionBothScenesRunAndNeitherGetsInput) {
    Listener* old = listen("leaving", TouchMode::Standard);
    old->run(moveBy(1, {60, 0}));
    Scene* next = Scene::create("second");
    Listener* fresh = listen("arriving", TouchMode::Standard, 0, next);
    fresh->run(moveBy(1, {60, 0}));

    // This finger is still down when the scene is replaced, which is why "leaving" hears a
    // cancellation.
    director.input().touchBegan(0, {1, 1});
    director.replaceScene(next, Transition::fade(0.5f));
    EXPECT_EQ(director.runningScene(), scene);
    // The fade lasts 30 frames. After 16 of them both nodes have moved and input reaches neither;
    // 15 more take it past its end, and the next key goes to the new scene.
    run(16);
    tap({1, 1});
    director.input().keyPressed(Key::Back);
    EXPECT_GT(old->x(), 10);
    EXPECT_GT(fresh->x(), 10);
    run(15);
    director.input().keyPressed(Key::Back);
    EXPECT_THAT(heard, ElementsAre("leaving", "leaving cancelled", "arrived", "arriving back"));
}

TEST_F(InputTest, APushedSceneFreezesTheOneBelowUntilPopped) {
    Listener* below = listen("below", TouchMode::Standard);
    below->run(moveBy(1, {60, 0}));
    director.pushScene(Scene::create("above"));
    // The lower scene moves for one frame and then stands still for 19. After the pop, 11 frames
    // bring it only 10 units further, so a change of scene costs one frame before it shows.
    run(20);
    tap({1, 1});
    EXPECT_NEAR(below->x(), 1, 0.01);

    director.popScene();
    run(11);
    tap({1, 1});
    EXPECT_NEAR(below->x(), 11, 0.01);
    EXPECT_THAT(heard, ElementsAre("below"));
}

TEST_F(InputTest, MenusSwallowAtTheirPriorityAndRegisteringAgainInMidTouchIsHarmless) {
    Listener* first = listen("first", TouchMode::Targeted, -300);
    listen("before", TouchMode::Targeted, Menu::kTouchPriority - 1);
    Listener* after = listen("after", TouchMode::Targeted, Menu::kTouchPriority + 1);
    scene->addChild(Menu::create({button("menu", {100, 100})}));
    // The stranger is never added to a scene, so switching its touches off concerns a listener
    // that was not registered. The `Ref` keeps it alive for the lambda.
    const Ref stranger = make<Listener>(heard, "stranger", TouchMode::Targeted, -200);
    // Acts on the first tap only; otherwise the second would add another newcomer.
    first->whenTouched = [&, once = true]() mutable {
        if (std::exchange(once, false)) {
            stranger->setTouchEnabled(false);
            first->setTouchEnabled(true);
            after->setTouchEnabled(true);
            listen("newcomer", TouchMode::Targeted, -250);
        }
    };
    // The newcomer's -250 lies ahead of "before", yet it must not hear the touch that was under
    // way when it registered. The second tap misses the menu and shows each listener once, so
    // registering again makes no duplicate.
    tap({100, 100});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("first", "before", "menu"));
    tap({400, 400});
    EXPECT_THAT(heard, ElementsAre("first", "newcomer", "before", "after"));
}

TEST_F(InputTest, ADialogsMenuHoldsEveryTouchOnItsBoardWhileTheBoardShows) {
    scene->addChild(Menu::create({button("beneath", {100, 100})}));
    listen("below", TouchMode::Standard);
    Sprite* board = scene->addChildAt(Sprite::plain({300, 300}, kWhite, 255), {150, 150});
    Menu* dialog = board->addChild(Menu::onBoard({button("ok", {250, 250})}));

    // The board covers 0 to 300 both ways, so the first tap is held by the dialog although it lies
    // over "beneath"; the second falls outside the board.
    tap({100, 100});
    tap({400, 400});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("below"));

    // A second finger on the board neither presses nor takes the press of the first.
    director.input().touchBegan(0, {250, 250});
    director.input().touchBegan(1, {50, 50});
    director.input().touchMoved(1, {250, 250});
    director.input().touchEnded(1, {250, 250});
    director.input().touchMoved(0, {240, 240});
    director.input().touchEnded(0, {240, 240});
    // A press that begins on the bare board does not fire the item it slides onto, unlike one that
    // begins on another item.
    director.input().touchBegan(0, {50, 50});
    director.input().touchMoved(0, {250, 250});
    director.input().touchEnded(0, {250, 250});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ok"));

    // A disabled dialog still holds the touches on its board, so neither tap is heard; hiding the
    // board is what frees "beneath".
    dialog->setEnabled(false);
    tap({100, 100});
    tap({250, 250});
    board->setVisible(false);
    tap({100, 100});
    EXPECT_THAT(heard, ElementsAre("beneath"));
}
