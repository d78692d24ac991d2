/*
 * Sends real requests to a server on this machine and checks what the HTTP client reports back. A
 * request returns at once and its callback comes later, on the main thread, while frames run; the
 * helpers therefore send, run frames until a reply is in, and then look at it. Limits are set on
 * the shared client and hold for the requests that follow.
 */
#include "engine/net/HttpClient.h"

#include <filesystem>

#include "support/EngineTest.h"
#include "support/loopback/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;

namespace {

class Http : public EngineTest {
protected:
    void Send(const std::string& url, const std::string& body = "a=1") {
        httpClient().send({url, body, [this](const HttpResponse& response) {
                               EXPECT_EQ(std::this_thread::get_id(), mainThread);
                               responses.push_back(response);
                           }});
    }

    // Old replies are cleared first, so the one returned belongs to this request. None may be
    // there right after sending, as that would mean the callback ran inside send.
    HttpResponse Exchange(const std::string& url, const std::string& body = "a=1") {
        responses.clear();
        Send(url, body);
        EXPECT_TRUE(responses.empty());
        RunUntil(*this, [&] { return !responses.empty(); });
        return responses.at(0);
    }

    // Waits until the server has the post, so that the request is truly under way and has its held
    // answer before a test sets another.
    void SendAndHold() {
        server.AnswerWith({.body = "slow", .held = true});
        Send(server.Address());
        RunUntil(*this, [&] { return !server.Posts().empty(); });
    }

    // A failure keeps the status if one was received, and 0 otherwise, but hands out no body, even
    // when part of it had come in.
    void ExpectFailure(const std::string& url, long status, const char* error) {
        const HttpResponse response = Exchange(url);
        EXPECT_FALSE(response.succeeded) << error;
        EXPECT_EQ(response.statusCode, status) << error;
        EXPECT_EQ(response.body, "") << error;
        EXPECT_THAT(response.error, HasSubstr(error));
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    LoopbackServer server;
    std::vector<HttpResponse> responses;
};

TEST_F(Http, CarriesAnyBytesBothWays) {
    server.AnswerWith({"re\0ply\xff"s, 201});
    const HttpResponse response = Exchange(server.Address() + "/some/path", "a=\0\xfe&b"s);

    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.statusCode, 201);
    EXPECT_EQ(response.body, "re\0ply\xff"s);
    EXPECT_THAT(server.Posts(), testing::ElementsAre(testing::FieldsAre(
                                    "/some/path", "application/x-www-form-urlencoded", "a=\0\xfe&b"s)));
}

// A redirect is not followed, so 302 counts as a failure. The cut reply fails in spite of its
// status 200.
TEST_F(Http, OnlyAWholeReplyWithASuccessStatusSucceeds) {
    for (const int status : {302, 404, 500}) {
        server.AnswerWith({"OK", status});
        ExpectFailure(server.Address(), status, "HTTP status");
    }
    server.AnswerWith({.body = "OK", .cut = true});
    ExpectFailure(server.Address(), 200, "remaining");
    server.Stop();
    ExpectFailure(server.Address(), 0, "connect");
}

// The limit itself is still allowed: 100,000 bytes pass and one more fails.
TEST_F(Http, KeepsToItsLimits) {
    httpClient().limits.replyBytes = 100'000;
    server.AnswerWith({std::string(100'000, 'x')});
    EXPECT_EQ(Exchange(server.Address()).body.size(), 100'000u);
    server.AnswerWith({std::string(100'001, 'x')});
    ExpectFailure(server.Address(), 200, "exceeds");

    httpClient().limits.time = 20ms;
    server.AnswerWith({.held = true});
    ExpectFailure(server.Address(), 0, "timed out");
}

TEST_F(Http, RefusesOtherSchemesAndUntrustedCertificates) {
    ExpectFailure("file:///etc/passwd", 0, "Protocol \"file\"");

    LoopbackServer impostor(LoopbackServer::SelfSignedHttps);
    ExpectFailure(impostor.Address(), 0, "certificate");
    // The connection is given up before the form is sent, so the impostor sees none of it.
    EXPECT_TRUE(impostor.Posts().empty());
}

TEST_F(Http, ASlowServerHoldsUpNeitherFramesNorOtherRequests) {
    SendAndHold();
    RunFrames(100);
    EXPECT_TRUE(responses.empty());

    server.AnswerWith({"quick"});
    EXPECT_EQ(Exchange(server.Address()).body, "quick");

    server.Release();
    // Exchange cleared the list, so the quick reply is first and the slow one makes two.
    RunUntil(*this, [&] { return responses.size() == 2; });
    EXPECT_EQ(responses.back().body, "slow");
}

TEST_F(Http, TheEngineEndsWithoutWaitingForAReply) {
    // With a day to go, the time limit cannot be what ends the request.
    httpClient().limits.time = 24h;
    SendAndHold();
    StopEngine();
    EXPECT_TRUE(responses.empty());
}

// Linux lists one entry per thread in this directory. The first count is taken with server and
// engine stopped, so a thread started along with the engine would show.
TEST_F(Http, HasNoThreadBeforeItsFirstRequest) {
    const auto countThreads = [] {
        return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"));
    };
    server.Stop();
    StopEngine();
    const auto threads = countThreads();
    StartEngine();
    RunFrames(2);
    EXPECT_LE(countThreads(), threads);
}

}  // namespace
