/*
 * Carries every command to the server: it builds the form, signs it, posts it to one address and
 * passes the reply on. BareForm, GameForm and SignedForm each extend the one before. Send marks
 * the command as in flight but does not test the flag, which is the caller's part. Its handler
 * receives the body, or nothing if the exchange failed or brought binary data.
 */
#include "services/scores/MPServer.h"

#include "app/AppConfig.h"
#include "app/GameManagerBase.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "util/HashString.h"
#include "util/PercentEncode.h"

using namespace engine;

namespace {

constexpr const char* kScriptPath = "/scripts/mpserver.php";
constexpr int kLastGameWithWord = 2;

}  // namespace

MPServer::MPServer(std::string address) : url(std::move(address) + kScriptPath) {}

std::string MPServer::MPGetGameParam() {
    const int gameId = AppConfig::Get().getGameID();
    for (const deployment::Title& title : deployment::kTitles) {
        if (title.number == gameId && gameId <= kLastGameWithWord) return title.word;
    }
    return "";
}

bool MPServer::MPProcessResponse(const HttpResponse* response) {
    if (!response) return false;
    log("response code: %li", response->statusCode);
    if (!response->succeeded) log("http request failed, error buffer: %s", response->error.c_str());
    return response->succeeded;
}

double MPServer::Now() {
    return GameManagerBase::GetTimeIntervalSinceOSRefDate();
}

int MPServer::OsCode(int otherwise) {
    switch (Hub().GetAndroidPlatform()) {
        case AndroidPlatformGooglePlay: return MPUserDetails::OsGooglePlay;
        case AndroidPlatformAmazon: return MPUserDetails::OsAmazon;
        default: return otherwise;
    }
}

std::string MPServer::FormField::Encode() const {
    return std::string("&") + name + "=" + PercentEncode(value);
}

std::string MPServer::BareForm(const char* word) {
    return std::string("cmd=") + word;
}

std::string MPServer::GameForm(const char* word) {
    return BareForm(word) + FormField("game", MPGetGameParam()).Encode() +
           FormField("build", GameManagerBase::GetAppBuildString()).Encode();
}

// The code covers the raw values, joined in field order with nothing between them: 12 and 50 are
// signed as "1250". Reordering the fields therefore changes the code. The command, game and build
// are not part of it.
std::string MPServer::SignedForm(const char* word, std::initializer_list<FormField> fields) {
    std::string form = GameForm(word);
    std::string signedInput;
    for (const FormField& field : fields) {
        form += field.Encode();
        signedInput += field.value;
    }
    return form + FormField("code", HashString(signedInput, MPGetCodeSuffix())).Encode();
}

void MPServer::Send(Command command, std::string form, std::function<void(const Reply&)> onReply) {
    inFlight[command] = true;
    auto onResponse = [this, client = std::weak_ptr(lifetime), command,
                       onReply = std::move(onReply)](const HttpResponse& response) {
        // Touches no member of the client, so the outcome is logged even when the client is gone.
        const bool received = MPProcessResponse(&response) && replies::IsText(response.body);
        if (client.expired()) return;
        // A season request made from its own callback would delete the rows that the callback is reading.
        const bool staysInFlight = command == CommandWarSeason;
        // For the other commands the flag falls before the handler runs, so a callback may send
        // the same command again at once.
        inFlight[command] = staysInFlight;
        onReply(received ? Reply(response.body) : std::nullopt);
        // The handler may have destroyed the client, so this is checked again before the flag is
        // touched.
        if (staysInFlight && !client.expired()) inFlight[command] = false;
    };
    httpClient().send({url, std::move(form), std::move(onResponse)});
}
