#pragma once

#include "services/scores/MPServer.h"
#include "support/AppTest.h"
#include "support/loopback/LoopbackServer.h"

/// A game's client, whose hooks write what happens to them into `events`.
class RecordingClient : public MPServer {
public:
    static constexpr const char* kSecret = "s3cret";

    RecordingClient(const std::string& address, std::vector<std::string>& record)
        : MPServer(address), events(record) {}

    std::string MPGetCodeSuffix() override { return kSecret; }
    void MPOnStartSessionFailed() override;
    void MPOnPlayerDataChanged() override { events.push_back("changed"); }
    void MPOnDailyRewardsProcessData(const std::string& body) override {
        events.push_back("rewards " + body);
    }
    void MPOnDailyRewardsFailed(const std::string& body) override { events.push_back("no rewards " + body); }

private:
    std::vector<std::string>& events;
};

/// The app with a client for the player "u42", and a server on loopback.
class Scores : public AppTest {
public:
    using Events = std::vector<std::string>;

    /// Callbacks that write their result into `events`.
    MPServer::Callback Done();
    MPServer::NumberCallback Number();

    static void SetFriends(std::initializer_list<std::string> ids);

    Events events;
    std::unique_ptr<RecordingClient> client;

protected:
    Scores() { NewClient(); }

    /// Replaces the client, and forgets the events.
    void NewClient();
    /// Runs frames until no command is in flight, and hands over the events so far.
    Events Finish();
    /// Has the server give `answer` to what `request` sends, and finishes.
    Events Exchange(const LoopbackServer::Answer& answer, const std::function<void()>& request);
    std::string LastForm() { return server.Posts().at(server.Posts().size() - 1).body; }
    /// The end of a form whose signed values, joined, are `input`.
    static std::string Signature(const std::string& input);

    LoopbackServer server;
};
