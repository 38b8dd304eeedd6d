/*
 * Plays the race game for the benchmark, with a `RaceBot` at the helm until a wanted state comes
 * up. Each busy moment is first driven to, then announced through `begin`, then kept going for a
 * while. The round visits the menus and drives up to a wreck. The state lies in static fields of
 * `GameScene`, which the tours read and also set.
 */
#include "Tours.h"

#include "GameScene.h"
#include "RaceBot.h"

namespace {

/// Keeps the boat whole and well supplied, since only the frames are of interest.
void raceUntil(Player& player, const std::function<bool()>& done, const std::string& what) {
    GameScene::teacheIsOver = 1;
    // Fills the blood up before each look at `done`, so damage cannot add up from one look to the
    // next.
    const auto sustained = [&] {
        GameScene::bird0->setBlood(Hero::maxBlood);
        return done();
    };
    require(RaceBot(player).playUntil(sustained, 600), what);
}

// `frames` is this call's own copy and counts down once per look: with 3, `done` is false three
// times and true at the fourth.
void raceFor(Player& player, int frames) {
    raceUntil(
        player, [&] { return --frames < 0; }, "the end of its frames");
}

void boostThroughBonus(Player& player, const std::function<void()>& begin) {
    // Waits until no boost is running, so that the boost awaited below is the one that the tap
    // sets off.
    raceUntil(
        player, [] { return GameScene::gameLayer->bonusPhase && !GameScene::bird0->boostActive; },
        "a bonus phase");
    GameScene::daoju4Count = 1;
    player.run();
    player.tap(RaceBot::kDashButton);
    raceUntil(
        player, [] { return GameScene::bird0->boostActive; }, "a boost");
    begin();
    raceFor(player, 400);
}

void shootAtBoss(Player& player, const std::function<void()>& begin) {
    raceUntil(
        player, [] { return GameScene::gameLayer->bossActive && GameScene::bird0->firing; }, "the boss");
    begin();
    raceFor(player, 300);
}

void browseShop(Player& player, const std::function<void()>& begin) {
    begin();
    player.wait(8);
}

} // namespace

std::vector<BusyMoment> busyRaceMoments() {
    return {{"bonus phase under boost", {Game::Race, "MainScene"}, boostThroughBonus},
            {"boss under fire", {Game::Race, "MainScene"}, shootAtBoss},
            {"item shop", {Game::Race, "BuyGood"}, browseShop}};
}

void playRaceRound(Player& player) {
    GameScene::teacheIsOver = GameScene::buyCar[0] = 1;
    reach(player, "MainMenuScene");
    for (const auto& [button, scene] : {std::pair{"ach01.png", "Chengjiu"},
                                        {"fengmian (18).png", "HelpScene"},
                                        {"fengmian (10).png", "AboutScene"}}) {
        tapThrough(player, button, scene);
        player.back();
        // The next button is on the main menu, so the tour must be back there before it taps
        // again.
        reach(player, "MainMenuScene");
    }
    tapThrough(player, "fengmian (17).png", "HeroType");
    tapThrough(player, "modify01.png", "Build");
    tapThrough(player, "next01.png", "BuyGood");
    tapThrough(player, "next01.png", "MainScene");

    // Stages count from 0, so 3 is the fourth.
    raceUntil(
        player, [] { return GameScene::levelID == 3; }, "the fourth stage");
    // Runs outside `raceUntil`, which would keep refilling the blood and so work against a wreck.
    require(RaceBot(player).wreck(), "a wreck");
    player.wait(16);
    tapThrough(player, "back_button01.png", "HeroType");
    player.back();
}
