/*
 * Sends five requests a round through one client to servers that answer, fail or stay silent, and
 * collects in `heard` what the callbacks say. The client lives through all twenty rounds, so a
 * response left over from one round would spoil the list of the next.
 */
#include "LogCapture.h"
#include "LoopbackServer.h"
#include "net/HttpClient.h"

#include <gmock/gmock.h>

using namespace engine;

TEST(HttpClientTest, AnswersInOrderOnTheMainThreadAndNotAfterACancel) {
    const LogCapture log;
    const LoopbackServer good(LoopbackServer::ok("hello"));
    const LoopbackServer bad("HTTP/1.1 500 Sorry\r\nContent-Length: 0\r\n\r\n");
    const LoopbackServer silent("");
    HttpClient client;
    std::vector<std::string> heard;
    const auto send = [&](const LoopbackServer& server, int tag) {
        client.send({.url = "http://" + server.host(), .tag = std::to_string(tag)},
                    [&, sender = std::this_thread::get_id()](const HttpResponse& response) {
                        EXPECT_EQ(std::this_thread::get_id(), sender);
                        heard.push_back(response.request.tag + (response.succeeded ? response.body : "!"));
                    });
    };

    for (int round = 0; round < 20; ++round) {
        heard.clear();
        send(good, 1);
        client.setTimeouts(30 + round, 60);
        send(bad, 2);
        client.deliverResponses();
        send(good, 3);
        send(silent, 4);
        send(good, 5);
        // Each poll delivers first and counts afterwards. The fourth request gets no answer, so
        // the list stops at three.
        ASSERT_TRUE(eventually([&] { return client.deliverResponses(), heard.size() >= 3; }));
        // Requests 4 and 5 are still open here; a callback from either would make a fourth entry.
        client.cancelAll();
        client.deliverResponses();
        ASSERT_THAT(heard, testing::ElementsAre("1hello", "2!", "3hello"));
    }
}
