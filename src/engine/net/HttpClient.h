#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class HttpWorker;

struct HttpResponse {
    bool succeeded = false;  ///< The whole reply arrived, with a 2xx status.
    long statusCode = 0;     ///< 0 when no status was received.
    std::string body{};      ///< Empty unless the exchange succeeded.
    std::string error{};     ///< Why it did not. Quotes neither body.
};

/// A form post to an http or https address. Redirections are not followed.
struct HttpRequest {
    std::string url;
    std::string body;
    std::function<void(const HttpResponse&)> onResponse;
};

/// An exchange that goes beyond either of these fails.
struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(30);
    size_t replyBytes = 1 << 20;
};

/// Runs requests side by side on a thread of its own, which the first request starts.
/// Certificates are verified. Call it from the main thread only.
class HttpClient {
public:
    HttpClient();
    /// Abandons the unfinished requests at once, without calling them back.
    ~HttpClient();

    /// Returns at once. Whatever the outcome, `onResponse` runs on the main thread in a later frame.
    void send(HttpRequest request);
    /// Calls back the requests that have finished. The engine calls it once a frame.
    void deliverResponses();

    HttpLimits limits;  ///< For the requests sent from now on.

private:
    std::unique_ptr<HttpWorker> worker;
    int undelivered = 0;
};

HttpClient& httpClient();

}  // namespace engine
