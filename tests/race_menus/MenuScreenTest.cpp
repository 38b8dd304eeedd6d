/*
 * Calls the menu's scene changes directly where no button leads to them, and checks the frame in
 * which each ends, its sounds and that no asset is missing. A second test checks that labels pick
 * their text by the device language.
 */
#include "Chengjiu.h"
#include "Engine.h"
#include "HeroType.h"
#include "MainMenuScene.h"
#include "ScreenTest.h"
#include "io/Files.h"

using namespace engine;
using namespace testing;

namespace {

using MenuScreens = ScreenTest;

TEST_F(MenuScreens, TheWaysThatHaveNoButtonLeadToCompleteScreens) {
    open("Chengjiu");
    Chengjiu::callbackPlayer();
    ASSERT_FALSE(Director::shared().isChangingScene()) << "the selected boat is not owned";

    // Owning the boat is what lets the same call, refused a moment ago, go through as the first
    // way below.
    GameScene::buyCar[0] = 1;
    const struct {
        void (*way)();
        const char* screen;
        int frames;
        std::vector<std::string> sounds;
    } ways[] = {{&Chengjiu::callbackPlayer, "HeroLevel", 31, {"Sound/carsure1.ogg"}},
                {&MainMenuScene::callShow1, "HeroType", 31, {}},
                {&HeroType::exitchu1, "BuyGood", 1, {}},
                {&MainMenuScene::callbackShop, "BuyGood", 31, {kClick}}};
    for (const auto& [way, screen, frames, sounds] : ways) {
        SCOPED_TRACE(screen);
        way();
        // Stopping one frame early pins the exact length: at 31, the change is still going on
        // after 30 frames and over after the next. At 1, no frame runs before the first check.
        player->run(frames - 1);
        EXPECT_TRUE(Director::shared().isChangingScene());
        player->run();
        EXPECT_FALSE(Director::shared().isChangingScene());
        EXPECT_EQ(player->sceneName(), screen);
        EXPECT_EQ(player->takeSounds(), sounds);
    }
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

TEST_F(MenuScreens, LabelsFollowTheDevicesLanguage) {
    start("AboutScene");
    // The cast to a reference throws std::bad_cast if the first child is not a MenuScreen.
    auto& screen = dynamic_cast<MenuScreen&>(*Director::shared().runningScene()->children().at(0));
    const Vec2 point(200, 300);
    for (const auto& [language, text] : {std::pair(Language::Chinese, "快艇"), {Language::Other, "BOAT"}}) {
        setDeviceLanguage(language);
        EXPECT_EQ(MenuScreen::setLabelString("快艇", "BOAT", 20)->text(), text);
        screen.setLabelAtlasString("快艇", "BOAT", point);
        EXPECT_EQ(boxOf(text).center(), point) << text;
    }
    // Four letters at size 20 measure 40 by 20, ten units a letter.
    EXPECT_EQ(boxOf("BOAT").size(), Size(40, 20));
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

} // namespace
