/*
 * Runs a downloader against small loopback servers and checks the files left in a temporary
 * directory and the callbacks that arrive. The fixture is its own delegate: start() resets the
 * recorded outcome and percentages and launches the transfer, and fetch() then polls until a
 * callback has stored a result. The outcome is atomic, so a callback may store it from another
 * thread while the test polls. Each test begins with an old package in place, which shows whether
 * a transfer replaced it or left it alone.
 */
#include "FullDisk.h"
#include "GameDownLoad.h"
#include "LogCapture.h"
#include "LoopbackServer.h"
#include "TempDirectory.h"

#include <atomic>
#include <filesystem>
#include <gmock/gmock.h>

namespace {

// Differs from the failure codes expected here, 0 and 1, so one integer can hold either result; -1
// means that no callback has come yet.
constexpr int kSucceeded = 100;

class DownloadTest : public testing::Test, private GameDownLoadDelegate {
protected:
    DownloadTest() { data.write("game.apk", "old"); }

    std::unique_ptr<GameDownLoad> start(const std::string& url, const std::string& name = "game.apk") {
        // Must come before download(): a result left over from an earlier fetch would end the wait
        // in fetch() at once.
        outcome = -1;
        percents.clear();
        auto downloader = std::make_unique<GameDownLoad>(url, data / name);
        downloader->setDelegate(this);
        downloader->setConnectionTimeout(1);
        downloader->download();
        return downloader;
    }

    /// `kSucceeded` or the code of the failure.
    int fetch(const std::string& url, const std::string& name = "game.apk") {
        // Held until the outcome is in, because destroying the downloader ends its transfer.
        const auto downloader = start(url, name);
        eventually([&] { return outcome >= 0; });
        return outcome;
    }

    /// The old package, and no draft beside it.
    void expectUntouched() {
        EXPECT_EQ(data.read("game.apk"), "old");
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with("game.apk.")) << entry.path();
    }

    TempDirectory data;
    std::vector<int> percents;
    std::atomic<int> outcome = -1;

private:
    void downloadProgress(int percent) override { percents.push_back(percent); }
    void downloadSucceeded() override { outcome = kSucceeded; }
    void downloadFailed(int code) override { outcome = code; }
};

} // namespace

TEST_F(DownloadTest, FetchesAFileWithProgressThatIsZeroWhileTheSizeIsUnknown) {
    const std::string package(3'000'000, 'p');
    EXPECT_EQ(fetch("http://" + LoopbackServer(LoopbackServer::ok(package)).host()), kSucceeded);
    // Compared inside EXPECT_TRUE so that a mismatch does not print three million characters.
    EXPECT_TRUE(data.read("game.apk") == package);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_EQ(percents.back(), 100);

    // Without a Content-Length the body ends when the connection closes, so there is no total to
    // work a percentage from.
    EXPECT_EQ(fetch("http://" + LoopbackServer("HTTP/1.1 200 OK\r\n\r\nendless").host()), kSucceeded);
    EXPECT_EQ(data.read("game.apk"), "endless");
    EXPECT_THAT(percents, testing::Each(0));
}

TEST_F(DownloadTest, EveryFailureIsReportedAndLeavesTheOldFile) {
    data.write("secret", "secret");
    // An error status, a body of 7 bytes where 100 were promised, and a redirect from http to a
    // local file.
    const std::string replies[] = {
        "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone",
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ncut off",
        "HTTP/1.1 302 Found\r\nLocation: file://" + data / "secret" + "\r\nContent-Length: 0\r\n\r\n",
    };
    for (const std::string& reply : replies)
        EXPECT_EQ(fetch("http://" + LoopbackServer(reply).host()), 1) << reply;
    EXPECT_EQ(fetch("file://" + data / "secret"), 1);
    EXPECT_EQ(fetch("https://" + LoopbackServer("").host() + "/never-shakes-hands"), 1)
        << "the connection time-out";

    // The directory "nowhere" does not exist, and this failure has code 0 where the others here
    // have 1.
    const LoopbackServer server(LoopbackServer::ok("new"));
    EXPECT_EQ(fetch("http://" + server.host(), "nowhere/game.apk"), 0);
    {
        const FullDisk disk;
        EXPECT_EQ(fetch("http://" + LoopbackServer(LoopbackServer::ok("a new package")).host()), 1)
            << "a full disk";
    }
    expectUntouched();
}

TEST_F(DownloadTest, AHandleThatCannotBeMadeIsAFailure) {
    // Static, so the lambda can use it without a capture and still convert to the plain function
    // pointer curl takes.
    static std::atomic<bool> outOfMemory = false;
    const auto allocate = [](size_t count, size_t size) {
        return outOfMemory ? nullptr : std::calloc(count, size);
    };
    ASSERT_EQ(
        curl_global_init_mem(CURL_GLOBAL_DEFAULT, std::malloc, std::free, std::realloc, strdup, allocate),
        CURLE_OK);
    const LogCapture log;
    outOfMemory = true;
    EXPECT_EQ(fetch("http://127.0.0.1:1"), 1);
    // curl keeps the allocator after this test, so later transfers need the flag cleared.
    outOfMemory = false;
    EXPECT_TRUE(log.has("can not init curl"));
    expectUntouched();
}

TEST_F(DownloadTest, DestroyingTheDownloaderEndsATransferThatWouldNeverEnd) {
    const LoopbackServer silent("");
    auto downloader = start("http://" + silent.host());
    // Makes sure the transfer is under way before the downloader is destroyed.
    ASSERT_NE(silent.awaitRequest(), "");
    downloader.reset();
    EXPECT_EQ(outcome, -1);
    expectUntouched();
}
