/*
 * Shows the offer to revive and runs its clock, reporting through callbacks whether the player
 * bought, declined or let the time run out. It displays the price and the wallet but takes nothing
 * from the wallet itself.
 */
#include "ReviveOffer.h"

#include "Engine.h"
#include "GameScene.h"
#include "RaceEffects.h"

using namespace engine;

namespace {

constexpr float kOfferSeconds = 10;
constexpr Vec2 kGaugeCenter(270, 522);

} // namespace

// The first revive costs 200 of moneys, the second 5 of baoshi and later ones 20 of it. The wallet
// refers to the counter itself, not to a copy.
ReviveOffer::Price ReviveOffer::priceAfter(int revivesBought) {
    if (revivesBought == 0)
        return {200, GameScene::moneys, "jinbi_shadow.png"};
    return {revivesBought == 1 ? 5 : 20, GameScene::baoshi, "zuanshi_shadow.png"};
}

ReviveOffer::ReviveOffer(const Price& price, Callback onBuy, Callback onDecline, Callback onTimeOut) {
    reviveDim = addChild(ColorLayer::create(kBlack, 200));
    addChildAt(Sprite::fromFrame("fuhuo_board.png"), {270, 480});
    addChildAt(Sprite::fromFrame("fuel.png"), kGaugeCenter);

    reviveMenu = addChild(Menu::onBoard());
    reviveMenu->addChildAt(MenuItem::fromFrames("fuhuo_buy_01.png", "fuhuo_buy_02.png", std::move(onBuy)),
                           {280, 401});
    reviveMenu->addChildAt(MenuItem::fromFrames("fuhuoquxiao.png", "fuhuoquxiao.png", std::move(onDecline)),
                           {375, 605});

    addChildAt(Sprite::fromFrame("fuhuo_circle-board.png"), kGaugeCenter);
    addAmount(price.amount, price.icon, {242, 390}, {279, 398});
    addAmount(price.wallet, price.icon, {142, 618}, {175, 620});

    reviveTimer = addChildAt(ProgressTimer::radial(Sprite::fromFile("fuhuo_high-light.png")), kGaugeCenter);
    // Gauge and deadline are one chain of actions, so the time runs out just as the ring fills.
    reviveTimer->run(sequence(progressTo(kOfferSeconds, 100), call(std::move(onTimeOut))));
}

void ReviveOffer::addAmount(int amount, const char* icon, Vec2 iconPosition, Vec2 labelPosition) {
    addChildAt(Sprite::fromFrame(icon), iconPosition)->setScale(0.8f);
    addChildAt(anchored(BitmapLabel::create(std::to_string(amount), "price_num.fnt"), {0, 0.5f}),
               labelPosition);
}

void ReviveOffer::withdraw() {
    reviveMenu->setEnabled(false);
    // Dropping the chain also drops its last step, so onTimeOut cannot come after this.
    reviveTimer->stopAllActions();
    reviveDim->setVisible(false);
}
