#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Text.h"

namespace engine {
namespace {

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

/// One request and its reply. It must not move once started, since curl points into it.
class Exchange {
public:
    Exchange(HttpRequest given, const HttpLimits& givenLimits)
        : request(std::move(given)), limits(givenLimits) {}

    bool start(CURLM* transfers) {
        handle.reset(curl_easy_init());
        return handle && configure() && curl_multi_add_handle(transfers, handle.get()) == CURLM_OK;
    }

    void finish(CURLM* transfers, CURLcode result) {
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &response.statusCode);
        curl_multi_remove_handle(transfers, handle.get());
        handle.reset();
        response.error = describeFailure(result);
        response.succeeded = response.error.empty();
        if (!response.succeeded) response.body.clear();
    }

    bool isRunBy(const CURL* other) const { return handle.get() == other; }

    void deliver() const {
        if (request.onResponse) request.onResponse(response);
    }

private:
    template <class Value>
    bool set(CURLoption option, Value value) {
        return curl_easy_setopt(handle.get(), option, value) == CURLE_OK;
    }

    bool configure() {
        // clang-format off
        return set(CURLOPT_URL, request.url.c_str()) &&
               set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               set(CURLOPT_SSL_VERIFYHOST, 2L) &&
               set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())) &&
               set(CURLOPT_POSTFIELDS, request.body.data()) &&
               set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count())) &&
               set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_QUICK_EXIT, 1L) &&  // Giving up does not wait for a name look-up.
               set(CURLOPT_ERRORBUFFER, curlError) &&
               set(CURLOPT_WRITEFUNCTION, &receive) &&
               set(CURLOPT_WRITEDATA, this);
        // clang-format on
    }

    /// Taking fewer bytes than offered makes curl end the exchange with a write error.
    static size_t receive(char* bytes, size_t, size_t count, void* receiver) {
        auto& exchange = *static_cast<Exchange*>(receiver);
        if (exchange.response.body.size() + count > exchange.limits.replyBytes) return 0;
        exchange.response.body.append(bytes, count);
        return count;
    }

    /// Empty for a success.
    std::string describeFailure(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return format("The reply exceeds %zu bytes", limits.replyBytes);
        if (result != CURLE_OK) return *curlError ? curlError : curl_easy_strerror(result);
        if (response.statusCode / 100 != 2) return format("HTTP status %li", response.statusCode);
        return {};
    }

    HttpRequest request;
    HttpLimits limits;
    HttpResponse response;
    char curlError[CURL_ERROR_SIZE] = {};
    EasyHandle handle{nullptr, curl_easy_cleanup};
};

/// Exchanges are spliced from list to list, so they stay in place, and are made and destroyed, with what
/// their callbacks hold, on the main thread.
using Exchanges = std::list<Exchange>;

MultiHandle createTransfers() {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return {started ? curl_multi_init() : nullptr, curl_multi_cleanup};
}

}  // namespace

/// The network thread. It sleeps until a socket, a time limit or the main thread wakes it.
class HttpWorker {
public:
    ~HttpWorker() {
        stopping = true;
        curl_multi_wakeup(transfers.get());
        thread.join();
    }

    void add(HttpRequest request, const HttpLimits& limits) {
        const std::scoped_lock lock(mutex);
        queued.emplace_back(std::move(request), limits);
        // Without curl's set of transfers there is nothing to run it.
        if (!transfers) {
            queued.back().finish(nullptr, CURLE_FAILED_INIT);
            finished.splice(finished.end(), queued);
        }
        curl_multi_wakeup(transfers.get());
    }

    Exchanges takeFinished() { return takeAll(finished); }

private:
    void run() {
        constexpr int kLongestSleepMs = 60'000;
        while (transfers && !stopping) {
            startQueued();
            advanceRunning();
            curl_multi_poll(transfers.get(), nullptr, 0, kLongestSleepMs, nullptr);
        }
    }

    void startQueued() {
        for (Exchanges fresh = takeAll(queued); !fresh.empty();) {
            const auto exchange = fresh.begin();
            running.splice(running.end(), fresh, exchange);
            if (!exchange->start(transfers.get())) finish(exchange, CURLE_FAILED_INIT);
        }
    }

    void advanceRunning() {
        int remaining = 0;
        curl_multi_perform(transfers.get(), &remaining);
        while (const CURLMsg* done = curl_multi_info_read(transfers.get(), &remaining)) {
            const auto isDone = [done](const Exchange& each) { return each.isRunBy(done->easy_handle); };
            finish(std::ranges::find_if(running, isDone), done->data.result);
        }
    }

    void finish(Exchanges::iterator exchange, CURLcode result) {
        exchange->finish(transfers.get(), result);
        const std::scoped_lock lock(mutex);
        finished.splice(finished.end(), running, exchange);
    }

    Exchanges takeAll(Exchanges& guarded) {
        const std::scoped_lock lock(mutex);
        return std::exchange(guarded, {});
    }

    MultiHandle transfers = createTransfers();
    Exchanges running;  ///< The thread's own.
    std::mutex mutex;   ///< Guards the next two.
    Exchanges queued;
    Exchanges finished;
    std::atomic<bool> stopping = false;
    std::thread thread{&HttpWorker::run, this};
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
    if (!worker) worker = std::make_unique<HttpWorker>();
    worker->add(std::move(request), limits);
    ++undelivered;
}

void HttpClient::deliverResponses() {
    if (undelivered == 0) return;
    for (const Exchange& exchange : worker->takeFinished()) {
        --undelivered;
        exchange.deliver();
    }
}

}  // namespace engine
