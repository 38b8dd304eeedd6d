/*
 * Plays the title intro as a chain. bringIn records the present step in m_introStep, and a figure
 * whose sequence ends in actionFinished brings in its successors by its tag. StopCurrentAction
 * leaves the chain at the present step and puts the remaining figures in place. Either way
 * startIdling clears the step and starts the endless movements.
 */
#include "StartLayer.h"

#include "Engine.h"
#include "MenuParts.h"

using namespace engine;

namespace {

struct FigureLook {
    const char* frame;
    int z;
    Vec2 skippedPlace; ///< Where it stands when the intro is skipped.
};

/// In the order of `StartLayer::Figure`.
constexpr FigureLook kFigures[] = {
    {"Bird_Start_0001.png", 0, {168, 168}}, {"Dolphin_Start.png", 1, {440, 142}},
    {"Rabbit_Start.png", 0, {400, 292}},    {"Pig_Start.png", 0, {120, 436}},
    {"Name_Start.png", 0, {270, 740}},      {"Name_Mark.png", 0, {320, 807}},
};

constexpr float kTiny = 0.01f;
constexpr float kInstant = 0.01f;
constexpr Vec2 kTall(0.5f, 1.05f);
constexpr Vec2 kWide(1.05f, 0.5f);

/// Grows from nothing at `from` into a `stretched` shape and hops to `to`.
Action* popIn(Vec2 from, Vec2 stretched, Vec2 to, Action* whileHopping = nullptr) {
    // One pop takes 0.41 seconds: 0.01 to jump to the start, 0.2 to stretch, 0.1 to hop and 0.1 to
    // settle at full size.
    return sequence(moveTo(kInstant, from), scaleTo(0.2f, stretched.x, stretched.y),
                    together(moveTo(0.1f, to), scaleTo(0.1f, 1.05f), whileHopping), scaleTo(0.1f, 1.0f));
}

Action* breath(float depth) {
    return sequence(scaleTo(1.0f, depth), scaleTo(1.0f, 1.0f));
}

Action* breathing() {
    return forever(breath(1.01f));
}

} // namespace

Sprite* StartLayer::figure(Figure which) {
    if (auto* present = childByTag<Sprite>(which))
        return present;
    // Tags count up from Bird, so Rabbit, 1214, finds row 2. The enum and the table must keep the
    // same order.
    const FigureLook& look = kFigures[which - Bird];
    return addChild(Sprite::fromFrame(look.frame), look.z, which);
}

Sprite* StartLayer::bringIn(Figure which, Vec2 position) {
    m_introStep = which;
    Sprite* sprite = figure(which);
    sprite->setPosition(position);
    // Name slides in at full size, while the others grow: Mark from a tenth, the animals from
    // almost nothing.
    sprite->setScale(which == Name ? 1.0f : which == Mark ? 0.1f : kTiny);
    return sprite;
}

void StartLayer::initAnimation() {
    Sprite* bird = bringIn(Bird, {0, 0});
    bird->run(sequence(delay(kInstant), rotateTo(kInstant, 45),
                       popIn({0, 0}, kTall, {168, 168}, rotateTo(0.1f, 30))));

    // The first visit calls actionFinished at once, so the dolphin sets out together with the
    // bird. On later visits the step is still Bird, so the skip places the whole cast.
    if (std::exchange(isFirstIn, false)) {
        audio::playMusic("music/Music_Back.mp3");
        actionFinished(bird);
    } else {
        StopCurrentAction();
    }
}

void StartLayer::actionFinished(Node* landed) {
    Action* next = call(this, &StartLayer::actionFinished);
    switch (landed->tag()) {
    case Bird: bringIn(Dolphin, {440, -86})->run(sequence(popIn({440, 0}, kTall, {440, 142}), next)); break;
    case Dolphin:
        bringIn(Rabbit, {440, 140})->run(sequence(popIn({430, 198}, kTall, {400, 292}), breathing()));
        bringIn(Pig, {-83, 436})->run(sequence(popIn({0, 524}, kWide, {120, 524}), breathing()));
        // Name must come last here: it carries the chain on, and a skip stops the actions of the
        // latest step alone.
        bringIn(Name, {270, 1051})->run(sequence(moveTo(1.0f, {270, 740})->eased(ease::elasticOut), next));
        break;
    case Name:
        bringIn(Mark, {350, 807})
            ->run(sequence(scaleTo(0.8f, 1.0f)->eased(ease::elasticOut),
                           scaleTo(0.2f, 1.0f)->eased(ease::sineIn), next));
        break;
    case Mark:
        figure(Name)->run(breathing());
        startIdling();
        break;
    }
}

void StartLayer::StopCurrentAction() {
    if (!m_introStep)
        return;
    // Stopping comes first, or the pending call at the end of the sequence would still bring in
    // the next figure.
    figure(*m_introStep)->stopAllActions();
    for (int tag = *m_introStep; tag <= Mark; ++tag) {
        Sprite* sprite = figure(static_cast<Figure>(tag));
        sprite->setPosition(kFigures[tag - Bird].skippedPlace);
        sprite->setScale(1.0f);
        if (tag == Bird)
            sprite->setRotation(45);
        if (tag == Name)
            sprite->run(breathing());
    }
    startIdling();
}

void StartLayer::startIdling() {
    // With no step left, later taps return early from StopCurrentAction.
    m_introStep.reset();
    for (const Figure animal : {Dolphin, Rabbit, Pig}) {
        // Whole-number division: 99 gives 0 and 150 gives 1. The delay lies inside the endless
        // loop, so it recurs each round and keeps the animals out of step.
        const int secondsLate = randomBelow(200) / 100;
        Action* sway = sequence(delay(secondsLate), rotateBy(4.0f, 10), rotateBy(4.0f, -10));
        figure(animal)->run(forever(together(breath(1.02f), sway)));
    }
    figure(Bird)->run(
        forever(sequence(repeat(2, animate(numberedFrames("Bird_Start_", 8), 0.03f)), delay(2.0f))));
}
