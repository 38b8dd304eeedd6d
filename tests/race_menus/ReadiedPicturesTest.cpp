#include "Engine.h"
#include "GameScene.h"
#include "HelpScene.h"
#include "HeroLevel.h"
#include "OffscreenSurface.h"
#include "Player.h"
#include "RaceBot.h"
#include "TempDirectory.h"
#include "io/Files.h"
#include "render/Texture.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

/// Smaller pictures, such as the race's buttons and digits, decode in a small part of a frame.
constexpr int kLongDecodePixels = 540 * 960 / 10;

/// A picture that an arriving screen opens itself gets at most the hidden half of a fade of a second, 30
/// frames; one that the screen before, or the white of a stage, readies gets longer than this.
constexpr unsigned kReadiedFrames = 45;

/// A player on a phone, which draws every frame.
class DrawingPlayer : public Player {
public:
    using Player::Player;

private:
    void runFrame() override {
        Player::runFrame();
        Director::shared().draw();
    }
};

class ReadiedPictures : public Test {
protected:
    ReadiedPictures() { GameScene::teacheIsOver = 1; }

    /// Starts the race game on `screen`, whose own first frame has nothing before it to ready its pictures.
    void start(const std::string& screen) {
        ASSERT_TRUE(useOffscreenSurface({540, 960}));
        Director::shared().prepareToDraw();
        player.reset();
        player.emplace(Options{.start = {Game::Race, screen}, .dataDirectory = directory.path()});
        player->run();
        Texture::takeHeadStarts();
    }

    /// The pictures of a long decode first drawn since the last call that were opened too late to have been
    /// readied.
    static std::vector<std::string> drawnUnready() {
        std::vector<std::string> late;
        for (const auto& [name, headStart] : Texture::takeHeadStarts()) {
            const auto header = Image::measure(files::fullPath(name));
            if (headStart < kReadiedFrames && header && header->width * header->height >= kLongDecodePixels)
                late.push_back(name);
        }
        return late;
    }

    void raceUntil(const std::function<bool()>& done) { ASSERT_TRUE(RaceBot(*player).playUntil(done, 60)); }

    void raceFor(float seconds) {
        int frames = static_cast<int>(seconds * 60);
        raceUntil([&] { return --frames < 0; });
    }

    TempDirectory directory;
    std::optional<DrawingPlayer> player;
};

TEST_F(ReadiedPictures, EachMenuReadiesTheBackdropOfTheScreenThatItLeadsTo) {
    start("logoScene");
    ASSERT_TRUE(player->waitForScene("MainMenuScene"));
    EXPECT_THAT(drawnUnready(), IsEmpty()) << "from the logos";
    player->wait(1);

    for (const auto& [button, screen] : {std::pair{"fengmian (18).png", "HelpScene"},
                                         {"fengmian (10).png", "AboutScene"},
                                         {"ach01.png", "Chengjiu"},
                                         {"fengmian (17).png", "HeroType"}}) {
        player->tapOn(button);
        ASSERT_TRUE(player->waitForScene(screen));
        EXPECT_THAT(drawnUnready(), IsEmpty()) << "to " << screen;
        player->wait(1);
        player->tapOn("back01.png");
        ASSERT_TRUE(player->waitForScene("MainMenuScene"));
        EXPECT_THAT(drawnUnready(), IsEmpty()) << "back from " << screen;
        player->wait(1);
    }
}

TEST_F(ReadiedPictures, EachWayIntoTheRaceReadiesItsWaterAndCovers) {
    for (const auto& [screen, stage] : {std::pair{"lodingScene", 0}, {"HeroLevel", 1}, {"levleHelp", 2}}) {
        GameScene::levelID = 0;
        GameScene::passLevel = 2;
        HeroLevel::levelType = stage;
        start(screen);
        player->wait(1);
        drawnUnready();
        if (screen != std::string("lodingScene"))
            player->tapOn("63.png");
        ASSERT_TRUE(player->waitForScene("MainScene")) << screen;
        EXPECT_EQ(GameScene::levelID, stage);
        player->wait(1);
        EXPECT_THAT(drawnUnready(), IsEmpty()) << "from " << screen;
    }
}

// The next stage's water is readied as the white comes up; a page pushed over the race meanwhile must not
// take it away. No button of the pause layer pushes one, so the test pushes the help page itself, as the
// pause layer's unbound help handler would.
TEST_F(ReadiedPictures, EachNewStageFindsItsWaterReadyAlsoAfterAPageReadOverTheRace) {
    GameScene::levelID = 0;
    start("MainScene");
    player->wait(5);
    for (const int stage : {1, 2}) {
        GameScene::gameLayer->stageStart = GameScene::score - 40'000;
        raceUntil([] { return GameScene::gameLayer->bonusPhase; });
        raceUntil([] { return !GameScene::gameLayer->bonusPhase; });
        if (stage == 1) {
            Director::shared().pushScene(HelpScene::scene());
            player->wait(1);
            player->back();
            ASSERT_TRUE(player->waitUntil([&] { return player->sees("continue01.png"); }, 1));
            player->tapOn("continue01.png");
            drawnUnready();
        }
        raceUntil([=] { return GameScene::levelID == stage; });
        player->run();
        EXPECT_THAT(drawnUnready(), IsEmpty()) << "stage " << stage;
        raceFor(4);
    }
}

} // namespace
