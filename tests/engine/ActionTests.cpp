/*
 * Checks the actions, selectors and easings of nodes by letting a given number of frames pass on a
 * Stage and looking at what has changed. The expected values count on sixty frames a second, so
 * run(30) is half a second. Calls leave their mark in `heard`, and Object::liveCount() shows
 * whether nodes were let go. Its value of 1 stands for the scene alone.
 */
#include "Stage.h"

using ActionTest = Stage;

TEST_F(ActionTest, SequencesAndRepeatsCarryLeftOverTimeAndSkipNoCall) {
    Node* node = scene->addChild(make<Node>());
    // The null actions, also the one inside forever(), have to be passed over without ending the
    // sequence or taking time.
    node->run(sequence(repeat(10, sequence(delay(0.005f), call(note("tick")))), nullptr, forever(nullptr),
                       moveBy(1.0f, {600, 0})));
    run(1);
    // One frame lasts 16.7 ms, which has room for the ticks at 5, 10 and 15 ms.
    EXPECT_EQ(heard.size(), 3u);
    run(5);
    EXPECT_EQ(heard.size(), 10u);
    // Six frames make 100 ms, of which the ten ticks took 50. The move has had the other 50 ms,
    // and 600 * 0.05 = 30.
    EXPECT_NEAR(node->x(), 30, 0.1);

    node->run(forever(call(note("endless"))));
    run(1);
    // An endless repeat of something that takes no time must not trap the frame. Ten ticks were
    // heard before, so fewer than ten more calls are allowed.
    EXPECT_LT(heard.size(), 20u);
}

TEST_F(ActionTest, TweensEndExactlyAndOnTime) {
    Node* node = scene->addChildAt(make<Node>(), {0.1f, 0.7f});
    node->setRotation(350);
    node->setOpacity(40);
    node->run(together(moveTo(0.1f, {110, 33})->eased(ease::elasticOut), rotateTo(0.1f, 10), fadeOut(0.1f),
                       scaleTo(0.1f, 2, 3), tintTo(0.1f, {1, 2, 3}), blink(0.1f, 3)));
    run(3);
    // From 350 to 10 degrees the shorter way is 20 forwards, and half of it ends at 360. The
    // remainder makes that 0.
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 0.01) << "the shorter way";
    // Half of 255 is 127.5, while a fade from the present 40 would be at 20.
    EXPECT_NEAR(node->opacity(), 127, 1) << "from 255, whatever it was";
    run(3);
    EXPECT_FALSE(node->hasActions());
    EXPECT_EQ(node->position(), Vec2(110, 33));
    EXPECT_EQ(node->scale(), Vec2(2, 3));
    EXPECT_EQ(node->color(), (Color{1, 2, 3}));
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, PathsPassThroughTheirMiddles) {
    const std::pair<Action*, Vec2> cases[] = {
        {jumpTo(1, {100, 0}, 30, 1), {50, 30}},
        {bezierTo(1, {0, 80}, {100, 80}, {100, 0}), {50, 60}},
        {splineThrough(1, {{0, 0}, {20, 70}, {100, 0}}), {20, 70}},
        {together(moveBy(1, {100, 40}), moveBy(1, {0, -40})), {50, 0}},
    };
    for (const auto& [action, middle] : cases)
        scene->addChild(make<Node>())->run(action);
    run(30);
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_LT((scene->children()[index]->position() - cases[index].second).length(), 0.01) << index;
    run(30);
    for (Node* node : scene->children())
        EXPECT_LT((node->position() - Vec2(100, 0)).length(), 0.01);
}

TEST_F(ActionTest, TimeWaitsForTheStageAndPausingSparesChildren) {
    Ref<Node> parent = make<Node>();
    Node* child = parent->addChild(make<Node>());
    // The parent is not on the stage yet, so this action has to wait without losing any of its
    // time.
    child->run(moveBy(1, {60, 0}));
    run(10);
    EXPECT_EQ(child->x(), 0);

    scene->addChild(parent.get())->pause();
    parent->run(moveBy(1, {60, 0}));
    run(10);
    EXPECT_EQ(parent->x(), 0);
    // Ten frames of a move by 60 a second give 10, although the parent is paused.
    EXPECT_NEAR(child->x(), 10, 0.01);
    parent->resume();
    run(10);
    EXPECT_NEAR(parent->x(), 10, 0.01);
}

TEST_F(ActionTest, ACallMayRemoveAnyNodeAndKeepsItsOwnerAlive) {
    Node* first = scene->addChild(make<Node>());
    Node* second = scene->addChild(make<Node>());
    // The call removes the node whose sequence is running. Neither the rest of that sequence nor
    // the call of the second node, due in the same frame, may be heard after it.
    first->run(sequence(call(scene, [this] { scene->removeAllChildren(); }), call(note("after removal"))));
    second->run(call(note("removed")));

    // This node is never added to the scene, so only the call that names it as its owner keeps it
    // alive for the 0.1 seconds. It has to be gone once the call is done.
    Node* stranger = make<Node>();
    stranger->setTag(7);
    scene->run(sequence(delay(0.1f),
                        call(stranger, [=, this] { heard.push_back(std::to_string(stranger->tag())); })));
    run(10);
    EXPECT_THAT(heard, ElementsAre("7"));
    EXPECT_EQ(Object::liveCount(), 1);
}

TEST_F(ActionTest, ANodeThatNobodyOwnsIsNotKeptAliveByItsOwnCallbacks) {
    Layer* layer = Layer::create();
    // The layer owns the action and, through its menu, the button, and both point back at the
    // layer. If they kept it alive, the circle would never be freed.
    layer->run(call(layer, [] {}));
    layer->addChild(Menu::create({MenuItem::create(nullptr, nullptr, {layer, [] {}})}));
    run();
    EXPECT_EQ(Object::liveCount(), 1);
}

TEST_F(ActionTest, SelectorsRunOnceEachAtTheirInterval) {
    struct Counter : Node {
        int frames = 0, seconds = 0, once = 0;
        void frame(float) {
            // Unschedules the selector from within its own call, so the count must stop at 100.
            if (++frames == 100)
                unschedule(&Counter::frame);
        }
        void second() { ++seconds; }
        void later() { ++once; }
    };
    auto* counter = scene->addChild(make<Counter>());
    counter->schedule(&Counter::frame);
    // Scheduling the same selector twice must not make it run twice a frame, or 29 frames would
    // count 58.
    counter->schedule(&Counter::frame);
    counter->schedule(&Counter::second, 1);
    counter->scheduleOnce(&Counter::later, 0.5f);
    // 29 frames are 0.483 seconds, just short of the 0.5 that the single call waits for. With the
    // next 571 it makes ten full seconds.
    run(29);
    EXPECT_EQ(std::tuple(counter->frames, counter->seconds, counter->once), std::tuple(29, 0, 0));
    run(571);
    EXPECT_EQ(std::tuple(counter->frames, counter->seconds, counter->once), std::tuple(100, 10, 1));
}

TEST_F(ActionTest, InstantStepsAndFrameAnimationsLeaveTheirMark) {
    const auto frame = [](const char* name) { return std::make_shared<const Frame>(Frame{name}); };
    Sprite* sprite = scene->addChild(Sprite::create());
    sprite->run(
        sequence(hide(), flipX(true), flipY(true), place({7, 8}), fadeTo(0.1f, 100), rotateBy(0.1f, -450),
                 animate(std::make_shared<Animation>(Animation{{frame("a"), frame("b"), frame("c")}, 0.05f})),
                 show()));
    scene->addChild(make<Node>())->run(sequence(delay(0.1f), removeSelf()));
    // The instant steps take no time, so the first frame gets through all four of them and into
    // the fade.
    run();
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_TRUE(sprite->isFlippedX() && sprite->isFlippedY());
    EXPECT_EQ(sprite->position(), Vec2(7, 8));
    run(16);
    // 17 frames are 0.283 seconds. The fade and the rotation took 0.2, and the remaining 0.083
    // lies in the second picture's time, from 0.05 to 0.1.
    EXPECT_EQ(sprite->frame()->name, "b");
    run(14);
    // The rotation is kept as -450 and not brought into a single turn.
    EXPECT_EQ(std::tuple(sprite->opacity(), sprite->rotation(), sprite->frame()->name, sprite->isVisible()),
              std::tuple(100, -450.0f, "c", true));
    EXPECT_THAT(scene->children(), ElementsAre(sprite));
}

TEST_F(ActionTest, EasingsStartAndEndOnTheWayAndBendItAsNamed) {
    struct Case {
        Easing easing;
        float middle, lowest, highest; ///< At half time, and the extremes on the way.
    };
    const Case cases[] = {
        {ease::quadraticOut, 0.75f, 0, 1},       {ease::squareRootOut, 0.7071f, 0, 1},
        {ease::sineIn, 0.2929f, 0, 1},           {ease::sineOut, 0.7071f, 0, 1},
        {ease::sineInOut, 0.5f, 0, 1},           {ease::backIn, -0.0877f, -0.1f, 1},
        {ease::backOut, 1.0877f, 0, 1.1f},       {ease::backInOut, 0.5f, -0.1f, 1.1f},
        {ease::elasticOut, 1.0156f, 0, 1.3731f},
    };
    for (const Case& each : cases) {
        float lowest = 0, highest = 0;
        for (int step = 0; step <= 1000; ++step) {
            // Easings that overshoot leave the range from 0 to 1, so the whole way is sampled in a
            // thousand steps to find how far.
            lowest = std::min(lowest, each.easing(step / 1000.0f));
            highest = std::max(highest, each.easing(step / 1000.0f));
        }
        EXPECT_NEAR(each.easing(0), 0, 1e-3) << each.middle;
        EXPECT_NEAR(each.easing(1), 1, 1e-3) << each.middle;
        EXPECT_NEAR(each.easing(0.5f), each.middle, 1e-3);
        EXPECT_NEAR(lowest, each.lowest, 1e-3) << each.middle;
        EXPECT_NEAR(highest, each.highest, 1e-3) << each.middle;
    }
}
