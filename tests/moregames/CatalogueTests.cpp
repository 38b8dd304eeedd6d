/*
 * Tests the catalogue screen from the request it sends to the download it hands to the host.
 * Responses come from a loopback server or are passed straight to the shared RequestManager, whose
 * static lists the screen shows. Tests that need entries fill these lists before they create the
 * player, because the screen shows its cells as it opens.
 */
#include "LogCapture.h"
#include "LoopbackServer.h"
#include "Player.h"
#include "RequestManager.h"
#include "TempDirectory.h"
#include "io/Files.h"
#include "net/HttpClient.h"
#include "scene/Director.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CatalogueTest : public testing::Test {
protected:
    Options options(const std::string& host = "") const {
        // The saves lie one level below the temporary directory, so a file that escapes them can
        // still be found.
        return {.start = {.screen = "MoreGameLayer"}, .dataDirectory = data / "saves", .catalogueHost = host};
    }

    static void fillLists() {
        // The entries try the edges: counts just below, at and above 10,000, an empty name, and a
        // huge one with percent signs, a byte that is not UTF-8 and a line break.
        RequestManager::m_gameList = {
            {"Boats", 9999, 999}, {std::string(100000, '%') + "s\xFF\n", 25000, 1500}, {"", 10000, 0}};
        RequestManager::m_urlList = {"http://a/0", "http://a/1", "http://a/2"};
        respond("DownLoad_Info");
    }

    static void respond(const std::string& tag, bool succeeded = true) {
        const HttpResponse response{.request = {.tag = tag}, .succeeded = succeeded, .body = "body"};
        RequestManager::sharedRequestManager()->onHttpRequestCompleted(nullptr, &response);
    }

    static MoreGameLayer* layer() {
        // The cast holds only while the running scene is the catalogue's, with the layer as its
        // first child.
        return static_cast<MoreGameLayer*>(Director::shared().runningScene()->children()[0].get());
    }

    TempDirectory data;
};

} // namespace

TEST_F(CatalogueTest, TheRequestArrivesLetterForLetterAndQuittingDoesNotWaitForIt) {
    const LogCapture log;
    // Accepts the request but sends no answer, so it is still open when the player goes.
    const LoopbackServer silent("");
    {
        Player player(options(silent.host()));
        const std::string request = silent.awaitRequest();
        EXPECT_THAT(request, testing::StartsWith("POST /Topicapps.json HTTP/1.1\r\n"));
        EXPECT_THAT(request,
                    testing::HasSubstr(
                        "\r\nContent-Type:application/x-www-from-urlencoded\r\nclient_id:003\r\nuip:\r\n"
                        "version:1\r\nmodel:x903\r\nmsize:480_800\r\nlang:zh_cn\r\nuid:-1\r\n"));
        EXPECT_THAT(request, testing::EndsWith("\r\n\r\n{\"pn\":1,\"ps\":10,\"tid\":3}"));
        EXPECT_TRUE(player.sees("Loading.png"));
    }
    EXPECT_FALSE(log.has("failed")) << "a request that was waited for ends in a time-out";
}

TEST_F(CatalogueTest, WithoutAHostNothingIsSent) {
    // Any request of the screen's would reach the proxy before the test's own.
    const LoopbackServer proxy(LoopbackServer::ok(""));
    setenv("http_proxy", proxy.host().c_str(), 1);
    const Player player(options());
    HttpClient::shared().send({.url = "http://" + proxy.host() + "/first"});
    // The first request to arrive is the test's own, so the screen sent none before it.
    EXPECT_THAT(proxy.awaitRequest(), testing::StartsWith("GET /first"));
}

TEST_F(CatalogueTest, AnIconResponseBecomesItsFileAndShowsInItsCell) {
    ASSERT_TRUE((Image{8, 8, true, std::vector<std::uint8_t>(256, 255)}.save(data / "icon.png")));
    const LoopbackServer server(LoopbackServer::ok(data.read("icon.png")));
    // The first 50 bytes keep the PNG signature and header, but not the whole picture.
    data.write("saves/Get_Icon_0.png", data.read("icon.png").substr(0, 50));
    fillLists();
    Player player(options());

    HttpClient::shared().send(
        {.url = "http://" + server.host(), .tag = "Get_Icon_1"}, [](const HttpResponse& response) {
            RequestManager::sharedRequestManager()->onHttpRequestCompleted(nullptr, &response);
        });
    // The player runs on between the looks, as the response is handled while the game goes on.
    ASSERT_TRUE(eventually([&] { return player.run(), data.has("saves/Get_Icon_1.png"); }));
    layer()->finishedRefresh();

    ASSERT_EQ(player.all("Get_Icon_1.png").size(), 1u);
    // The icon is 8 by 8 pixels and is stretched to the 72 by 72 of its place.
    EXPECT_EQ(player.all("Get_Icon_1.png")[0].box, Rect::around({165, 607}, {72, 72}));
    EXPECT_FALSE(player.sees("Get_Icon_0.png")) << "damaged";
    EXPECT_EQ(player.all("DownLoad.png").size(), 3u);
    EXPECT_TRUE(player.picture());
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

TEST_F(CatalogueTest, ResponsesAreHandledByTagAndCannotLeaveTheWritableDirectory) {
    const Player player(options());
    const RequestManager& manager = *RequestManager::sharedRequestManager();
    // Written as it stands, this tag would put a file next to "saves" instead of inside it.
    respond("../Get_Icon_0");
    respond("Get_Icon_1", false);
    // An address with no entry to match makes even a successful response count as failed.
    RequestManager::m_urlList = {"an address without an entry"};
    respond("DownLoad_Info");
    EXPECT_FALSE(data.has("Get_Icon_0.png") || data.has("saves/Get_Icon_1.png") || manager.m_isReady);
    EXPECT_TRUE(manager.m_isFailed);
}

TEST_F(CatalogueTest, CellsAskBeforeTheyHandADownloadToTheHost) {
    fillLists();
    Player player(options());
    // Counts from 10,000 on are shown in whole ten thousands, cut and not rounded: 25000 gives 2万.
    // Sizes are cut as well, so 999 gives 0M. The long name is shortened, with its percent signs
    // intact.
    for (const char* text : {"《Boats》", "下载：9999次", "下载：2万次", "下载：1万次", "大小：0M",
                             "大小：1M", "《%%%%%%%%%%%%%%%…》"})
        EXPECT_TRUE(player.sees(text)) << text;
    const Vec2 firstButton = player.all("DownLoad.png")[0].box.center();

    player.tap(firstButton);
    EXPECT_TRUE(player.sees("确定下载？"));
    player.tapOn("Cancel.png");
    player.tap(firstButton);
    player.tapOn("Confirm.png");
    const auto calls = player.takeHostCalls();
    // One call in all: the cancelled question must not have started a download.
    ASSERT_EQ(std::ranges::count(calls, "startCustomService", &HostCall::method), 1);
    EXPECT_THAT(calls.back().arguments, ElementsAre("http://a/0", "Boats"));

    // The host now reports this entry as the one being downloaded, so the tap gives a notice
    // without a choice.
    player.setReply("getDownLoadFileName", HostReply{.text = "Boats"});
    player.tap(firstButton);
    EXPECT_TRUE(player.sees("《Boats》正在下载中……"));
    EXPECT_FALSE(player.sees("Cancel.png"));
    player.tapOn("Confirm.png");
    EXPECT_FALSE(player.sees("MsgBox.png"));
    // The question to the host is the last call, so confirming the notice started nothing.
    EXPECT_EQ(player.takeHostCalls().back().method, "getDownLoadFileName");
}

TEST_F(CatalogueTest, AFarPullRefreshesAndEmptiesTheLists) {
    fillLists();
    Player player(options());
    player.drag({120, 800}, {120, -100}, 20);
    EXPECT_TRUE(player.sees("Loading.png"));
    // Stands in for the answer, which cannot come without a host. The lists are empty by now, so
    // no cells return.
    layer()->finishedRefresh();
    EXPECT_FALSE(player.sees("Loading.png") || player.sees("DownLoad.png"));
}

TEST_F(CatalogueTest, TheInfoPageScrollsFromItsTopToItsBottom) {
    Player player({.start = {.screen = "InfoLayer"}, .dataDirectory = data.path()});
    EXPECT_EQ(player.all("LogoLayer.png").at(0).box.y, -460);
    // The drag of 800 is longer than the 460 the page can move, so it must stop at 0.
    player.drag({270, 100}, {270, 900});
    player.wait(1);
    EXPECT_EQ(player.all("LogoLayer.png").at(0).box.y, 0);
}
