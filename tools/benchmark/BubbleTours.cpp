#include "Tours.h"

#include "GameLayer.h"
#include "XmlManager.h"
#include "core/Environment.h"
#include "core/Log.h"

using namespace engine;

namespace {

/// Ten full rows of one animal, which a single shot brings down all at once.
void prepareFullBoard(const TempDirectory& data) {
    std::string level = "<Level><MinCol>1</MinCol><MaxCol>10</MaxCol>";
    for (int cell = 8; cell < 88; ++cell) {
        level += formatted(
            "<SpriteNode><Row>%d</Row><Col>%d</Col><Flags><Flag>2</Flag><Flag>9</Flag></Flags></SpriteNode>",
            cell / 8, cell % 8);
    }
    data.write("Forest_1.xml", level + "</Level>");
}

void dropFullBoard(Player& player, const std::function<void()>& begin) {
    player.wait(40);
    begin();
    player.tap({270, 600});
    require(player.waitUntil([] { return GameLayer::running()->outcome() == GameLayer::Outcome::Won; }),
            "a victory");
}

} // namespace

std::vector<BusyMoment> busyBubbleMoments() {
    return {{"full board in mid-drop", {Game::Bubble, "GameLayer"}, dropFullBoard, prepareFullBoard}};
}

void playBubbleRound(Player& player) {
    reach(player, "StartLayer");
    tapThrough(player, "Start.png", "RoomLayer");
    player.tapOn("Shop.png");
    player.wait(1);
    player.back();
    player.drag({400, 500}, {100, 500});
    player.wait(1);
    player.tap({270, 500});
    player.wait(1);
    player.back();
    player.drag({100, 500}, {400, 500});
    player.wait(1);
    player.tap({270, 500});
    reach(player, "LevelLayer");

    // The last world has every special cell.
    XmlManager::shareXmlManager()->storyId = 6;
    tapThrough(player, "1.png", "GameLayer");
    while (GameLayer::running()->outcome() == GameLayer::Outcome::Open) {
        player.tap({50 + randomBelow(400), 600});
        player.wait(1);
    }
    player.wait(3);
    player.tap({160, 360});
    reach(player, "LevelLayer");
    tapThrough(player, "Back.png", "RoomLayer");
    player.back();
}
