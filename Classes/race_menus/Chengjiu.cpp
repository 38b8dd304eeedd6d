/*
 * Shows the achievements as a scrolling list whose parts fade in by waves. `ChengjiuLayer` holds
 * the scroll position: this screen gives it one row per achievement, passes on the arrows' steps,
 * and in `step` moves the knob to where the list says. Flags and rewards are read once, while the
 * rows are built, so a later change shows on the next visit.
 */
#include "Chengjiu.h"

#include "ChengjiuLayer.h"
#include "Engine.h"
#include "GameScene.h"
#include "HeroLevel.h"
#include "HeroType.h"
#include "MainMenuScene.h"
#include "Motions.h"
#include "iTools.h"

using namespace engine;

namespace {

constexpr Vec2 kWindowCenter(265, 445);
constexpr float kTrackX = 520;
constexpr float kArrowStep = 100;

// The screen fades in in waves: the boards, what is on and around them, and the small print.
constexpr float kFirstWave = 1.0f;
constexpr float kSecondWave = 1.2f;
constexpr float kThirdWave = 1.5f;

void appearIn(float wave, Node* node) {
    appearLate(node, wave, 0.6f);
}

} // namespace

bool Chengjiu::init() {
    appearLate(addFile(this, "ui_bg.png", kScreenCenter), 0.8f, 1.0f);
    addBars(0.6f);
    addWallet();
    appearIn(kFirstWave, addFrame(this, "maskboard_bottom.png", kWindowCenter));
    addSign("chengjiu_top.png");

    // The list goes in before the masks and the track, which are therefore drawn over its rows.
    m_list = addChildAt(ChengjiuLayer::create(), {50, 160});
    for (int achievement = 0; achievement < kAchievementCount; ++achievement)
        addRow(achievement);

    appearIn(kSecondWave, addFrame(this, "mask_board-black.png", kWindowCenter));
    appearIn(kSecondWave, addFrame(this, "mask_board.png", kWindowCenter));
    appearIn(kSecondWave, addFrame(this, "dizuo_huatiao.png", {kTrackX, 455}));
    // `knobY` measures the first row, so the rows have to be in the list by now.
    m_knob = addFrame(this, "huakuai.png", {kTrackX, m_list->knobY()});
    appearIn(kSecondWave, m_knob);
    slideInBackButton();
    addArrow({512, 677}, false, {this, &Chengjiu::callbackLeftButton});
    addArrow({512, 266}, true, {this, &Chengjiu::callbackRightButton});

    schedule(&Chengjiu::step);
    setKeysEnabled(true);
    MainMenuScene::preload();
    return true;
}

// Index 0 uses the pictures numbered 01.
void Chengjiu::addRow(int achievement) {
    Sprite* board = Sprite::fromFrame("chengjiu_board.png");
    m_list->addRow(board);
    appearIn(kFirstWave, board);
    appearIn(kSecondWave, addFrame(board, formatted("name_%02d.png", achievement + 1), {228, 117}));
    appearIn(kThirdWave, addFrame(board, formatted("neirong_%02d.png", achievement + 1), {224, 57}));
    appearIn(kSecondWave, addFrame(board, "jiangbei_single.png", {53, 59}));
    appearIn(kSecondWave, addFrame(board, "jinbi_small.png", {347, 53}));
    appearIn(kSecondWave, addPrice(board, kAchievementRewards[achievement], {360, 59}));

    // Both flags count: a reached achievement whose `isxianshiChenjiu` is not 0 gets the same mark
    // as one that has not been reached.
    const bool awarded = isChengjiu[achievement] == 1 && GameScene::isxianshiChenjiu[achievement] == 0;
    appearIn(kSecondWave, awarded ? addFrame(board, "weiwanchen.png", {320, 89})
                                  : addFrame(board, "weiwanchen_blackBG.png", {240, 79}));
}

void Chengjiu::addArrow(Vec2 position, bool pointsDown, Callback handler) {
    Sprite* normal = Sprite::fromFrame("up_huatiao01.png");
    Sprite* pressed = Sprite::fromFrame("up_huatiao02.png");
    // One picture serves both arrows; the lower one is turned over.
    normal->setFlipY(pointsDown);
    pressed->setFlipY(pointsDown);
    appearIn(kFirstWave,
             mainMenu->addChildAt(MenuItem::create(normal, pressed, std::move(handler)), position));
}

void Chengjiu::step() {
    m_knob->setY(m_list->knobY());
}

void Chengjiu::callbackLeftButton() {
    // Lowering the rows brings those further up the list into the window.
    m_list->nudge(-kArrowStep);
}

void Chengjiu::callbackRightButton() {
    m_list->nudge(kArrowStep);
}

void Chengjiu::callbackPlayer() {
    if (!isBoatOwned(HeroType::heroType))
        return;
    // `payLevel` chooses only the transition; the stage select follows either way.
    Director::shared().replaceScene(HeroLevel::scene(), GameScene::payLevel == 0
                                                            ? Transition::tilesAtRandom(0.5f)
                                                            : Transition::slideFromRight(0.5f));
    iTools::playEffect("Sound/carsure1.ogg");
}

void Chengjiu::backCallback() {
    iTools::playClick();
    Director::shared().replaceScene(MainMenuScene::scene(), Transition::fade(0.2f));
}
