/*
 * Builds the recording that the score tests compare. The client's hooks and the callbacks from
 * Done and Number append to one shared events list, which preserves the order between them; Finish
 * runs the app until no request is open and empties that list.
 */
#include "scores/ScoresTest.h"

#include "services/social/FacebookManager.h"
#include "util/HashString.h"

void RecordingClient::MPOnStartSessionFailed() {
    MPServer::MPOnStartSessionFailed();
    events.push_back("session failed");
}

MPServer::Callback Scores::Done() {
    return [this](bool succeeded) { events.push_back(succeeded ? "true" : "false"); };
}

MPServer::NumberCallback Scores::Number() {
    return [this](int number) { events.push_back(std::to_string(number)); };
}

void Scores::SetFriends(std::initializer_list<std::string> ids) {
    auto& friends = FacebookManager::Get().friends;
    friends.clear();
    for (const std::string& id : ids) {
        friends.push_back(std::make_unique<FacebookUserDetails>(id, "", "", "", 0, true, -1));
    }
}

void Scores::NewClient() {
    client = std::make_unique<RecordingClient>(server.Address(), events);
    client->userId = "u42";
    // Cleared last, so that nothing written while the clients change places remains.
    events.clear();
}

Scores::Events Scores::Finish() {
    RunUntil(*this, [&] { return !client || !client->IsMPAnyProcessInProgress(); });
    return std::exchange(events, {});
}

Scores::Events Scores::Exchange(const LoopbackServer::Answer& answer, const std::function<void()>& request) {
    // The answer is in place before the request can reach the server.
    server.AnswerWith(answer);
    request();
    return Finish();
}

std::string Scores::Signature(const std::string& input) {
    return std::string("&code=") + HashString(input, RecordingClient::kSecret);
}
