/*
 * Closes the curtains over a race and then presents its results in timed steps. `initMoney` lays
 * out the board with hidden numbers, and `call0` follows to reveal them and start six stars, each
 * with its own delay and follow-up. The third star's follow-up schedules the count, which moves
 * the three tallies towards totals that live outside this layer. Both buttons disable the menu and
 * leave for another scene.
 */
#include "GameOverLayer.h"

#include "AnimationLibrary.h"
#include "BuyGood.h"
#include "Engine.h"
#include "GameScene.h"
#include "HeroType.h"
#include "RaceEffects.h"
#include "iTools.h"

using namespace engine;

void GameOverLayer::closeCurtains(Callback onClosed) {
    const auto addCurtain = [this](int y) {
        return addChildAt(ColorLayer::create(kBlack, 200, Size(640, 960)), {-50, y});
    };
    setVisible(true);
    addCurtain(960)->run(moveTo(1, {-50, 480}));
    // Only this curtain carries the callback, since both take one second; `onClosed` therefore
    // runs 1.5 seconds after the start.
    addCurtain(-960)->run(sequence(moveTo(1, {-50, -480}), delay(0.5f), call(std::move(onClosed))));
}

void GameOverLayer::initMoney() {
    addChildAt(Sprite::fromFrame("xuanzhuan01_01.png"), {270, 640})->run(forever(rotateBy(10, 360)));
    addChildAt(Sprite::fromFrame("score_board.png"), {270, 525});
    addChildAt(Sprite::fromFrame("langhua_basic.png"), {270, 717});

    menu = addChild(Menu::onBoard(), 2, 10);
    menu->addChildAt(MenuItem::fromFrames("again_button01.png", "again_button02.png",
                                          {this, &GameOverLayer::callbackreplay}),
                     {382, 139});
    menu->addChildAt(
        MenuItem::fromFrames("back_button01.png", "back_button02.png", {this, &GameOverLayer::callbackBack}),
        {160, 139});

    points = addTally({235, 518}, &GameScene::fenshu, 100);
    // This total belongs to the race layer, not to a static, so `gameLayer` must be set here and
    // must outlive the count.
    comboFrames = addTally({238, 410}, &GameScene::gameLayer->fullComboFrames, 100);
    coins = addTally({232, 285}, &GameScene::levelMoney, 50);

    // The hidden numbers shrink into place along with the rest; the delay below matches these 0.2
    // seconds, so the stars start when the board has settled.
    for (Node* child : children()) {
        child->setScale(1.2f);
        child->run(scaleTo(0.2f, 1));
    }
    run(sequence(delay(0.2f), call(this, &GameOverLayer::call0)));
}

GameOverLayer::Tally GameOverLayer::addTally(Vec2 position, const int* total, int stride) {
    // Anchored at the left edge, so that the number grows to the right as it gains digits.
    Label* label = anchored(BitmapLabel::create("0", "score_num.fnt"), {0, 0.5f});
    return {hidden(addChildAt(label, position, 10)), total, stride};
}

void GameOverLayer::call0() {
    static constexpr struct {
        Vec2 position;
        float scale;
        float rotation;
        float wait;
        void (GameOverLayer::*then)(Node*);
    } kStars[] = {
        {{100, 693}, 0.9f, -17, 0, &GameOverLayer::callxing0},
        {{73, 817}, 0.6f, -12, 0.2f, &GameOverLayer::callxing0},
        {{281, 913}, 0.5f, 0, 0.3f, &GameOverLayer::callxing1},
        {{419, 890}, 0.6f, 5, 0.4f, &GameOverLayer::callxing0},
        {{499, 764}, 0.8f, 15, 0.5f, &GameOverLayer::callxing0},
        {{429, 676}, 0.9f, -15, 0.6f, &GameOverLayer::callxing5},
    };
    for (const auto& look : kStars) {
        Sprite* star = hidden(addChildAt(Sprite::fromFrame("stars-big02_08.png"), look.position));
        star->setScale(look.scale);
        star->setRotation(look.rotation);
        star->run(sequence(delay(look.wait), show(), animation("xingxing"), call(this, look.then)));
    }
    for (const Tally* tally : {&points, &comboFrames, &coins})
        tally->label->setVisible(true);
}

void GameOverLayer::callxing0(Node* star) {
    star->run(forever(sequence(fadeIn(0.5f), fadeOut(0.5f))));
    // A separate action, because the endless one above would never let a following step in the
    // same sequence begin.
    star->run(forever(sequence(rotateBy(3, 360), rotateBy(3, -360))));
}

void GameOverLayer::callxing1(Node* star) {
    callxing0(star);
    schedule(&GameOverLayer::moneyShedule);
}

void GameOverLayer::callxing5(Node* star) {
    callxing0(star);
    addLooping(this, "saoguang_scre_01.png", "sao", {270, 600});
}

void GameOverLayer::moneyShedule() {
    for (Tally* tally : {&points, &comboFrames, &coins}) {
        // The last step is cut to what is left: 250 with a stride of 100 shows 100, 200, 250 and
        // then adds 0. As the count stays scheduled, a total that grows later is caught up with.
        tally->shown += std::min(tally->stride, *tally->total - tally->shown);
        tally->label->setText(std::to_string(tally->shown));
    }

    // Waits until the points have been counted to the end; merely equalling the target earns no
    // stamp. The flag keeps later frames from adding another.
    const bool isRecord = points.shown == GameScene::fenshu && points.shown > GameScene::mubiaoScore;
    if (isRecord && !std::exchange(stamped, true)) {
        Sprite* stamp = addChildAt(Sprite::fromFrame("record_basic.png"), {270, 682}, 1, 4);
        stamp->setScale(1.5f);
        stamp->run(scaleTo(0.5f, 1));
    }
}

void GameOverLayer::callbackreplay() {
    iTools::playClick();
    // Keeps a further tap on either button from leaving a second time.
    menu->setEnabled(false);
    MainScene::leaveFor(BuyGood::scene);
}

void GameOverLayer::callbackBack() {
    menu->setEnabled(false);
    MainScene::leaveFor(HeroType::scene);
}
