/*
 * Keeps three pages in a row and slides them all when one is turned. A swipe ends in
 * `onTouchEnded`, which picks the page and calls `turnTo`; that marks the turn as under way until
 * `call0` runs at its end, and swipes start no other turn meanwhile. The fourth picture is no page
 * of its own but shares the last page's place, so exactly one of the two is visible.
 */
#include "HelpScene.h"

#include "Engine.h"
#include "GameScene.h"
#include "iTools.h"

using namespace engine;

namespace {

constexpr int kPageZ = 9;
// Above the pages, so that they do not cover the back button.
constexpr int kMenuZ = 10;
constexpr float kSwipeTravel = 20;
constexpr float kTurnSeconds = 0.15f;

/// The place of a page that lies so many pages after the one on show.
Vec2 pagePosition(int pagesAhead) {
    return kScreenCenter + Vec2(kScreenSize.width * pagesAhead, 0);
}

std::string pagePicture(int page) {
    return formatted("help_%02d.png", page + 1);
}

} // namespace

void HelpScene::preload() {
    TextureCache::shared().preload(pagePicture(0));
}

bool HelpScene::init() {
    GameScene::gameState = GameState::OtherScreen;
    addFile(this, "ui_bg.png", kScreenCenter);
    addFrame(this, "ui_bottom.png", {kScreenCenter.x, 59});
    addFile(this, "help-tittle.png", {kScreenCenter.x, 865});

    // Pages two and three both wait one screen to the right; `turnTo` sends every page to its full
    // place, so the first turn spreads them out.
    for (int page = 0; page < kPageCount; ++page)
        m_pages[page] = addFile(this, pagePicture(page), pagePosition(std::min(page, 1)), kPageZ);
    helpPage4 = addFile(this, "help_04.png", m_pages[kLastPage]->position(), kPageZ);
    showFourthPage(false);

    for (int page = 0; page < kPageCount; ++page) {
        const Vec2 position(215 + 50 * page, 150);
        addFile(this, "select_point.png", position, kPageZ);
        pagePointsLit[page] = addFile(this, "select_point-yellow.png", position, kPageZ);
        pagePointsLit[page]->setVisible(page == pageIndex);
    }

    addBackButton(addChild(Menu::create(), kMenuZ));
    setTouchEnabled(true);
    setKeysEnabled(true);
    prepareToLeave();
    return true;
}

void HelpScene::onTouchEnded(const Touch& touch) {
    // More than 20 to the right goes back a page and more than 20 to the left goes on; anything
    // shorter is a tap, which matters only on the last page.
    const float travel = touch.location.x - touch.start.x;
    if (travel > kSwipeTravel) {
        iTools::playClick();
        if (!isMoving)
            turnTo(std::max(pageIndex - 1, 0));
    } else if (travel < -kSwipeTravel) {
        if (isMoving)
            return;
        turnTo(std::min(pageIndex + 1, kLastPage));
        iTools::playClick();
    } else if (pageIndex == kLastPage) {
        showFourthPage(!helpPage4->isVisible());
    }
}

void HelpScene::turnTo(int newPage) {
    // Set before the glide starts, since the places and the lit point are worked out from it. With
    // page 1 on show, page 0 goes one screen left and page 2 one screen right.
    pageIndex = newPage;
    isMoving = true;
    for (int page = 0; page < kPageCount; ++page) {
        m_pages[page]->run(moveTo(kTurnSeconds, pagePosition(page - pageIndex)));
        pagePointsLit[page]->setVisible(page == pageIndex);
    }
    // The fourth picture lies on the last page, so it turns away and back with it.
    helpPage4->run(moveTo(kTurnSeconds, pagePosition(kLastPage - pageIndex)));
    run(sequence(delay(kTurnSeconds), call(this, &HelpScene::call0)));
}

void HelpScene::showFourthPage(bool shown) {
    helpPage4->setVisible(shown);
    m_pages[kLastPage]->setVisible(!shown);
}

void HelpScene::backCallback() {
    iTools::playClick();
    // From the fourth picture, back leads first to the third page, and only from there out of the
    // help.
    if (pageIndex == kLastPage && helpPage4->isVisible())
        showFourthPage(false);
    else
        leave(0.01f);
}
