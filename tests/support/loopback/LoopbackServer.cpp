/*
 * Runs a real HTTP or HTTPS server on a free local port, which records each POST and answers as
 * the test has set. The server handles requests on other threads than the test's, so the answer,
 * the posts and the release count are shared under one mutex, and `changed` wakes requests that
 * are held back. Stopping first frees those, then ends the server and joins its thread. The wait
 * functions at the end poll until something has happened.
 */
#include "support/loopback/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>

using namespace std::chrono_literals;

namespace {

constexpr const char* kHost = "127.0.0.1";

/// Its certificate is in date and names the host, but nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    // The certificate is valid from an hour ago until an hour from now.
    constexpr long kValidSeconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(kHost), -1, -1, 0);
    // An issuer equal to the subject makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// Making a server sets SIGPIPE to be ignored. A Java VM has a handler for it and wants that back.
std::unique_ptr<httplib::Server> MakeServer(LoopbackServer::Scheme scheme) {
    struct sigaction before = {};
    sigaction(SIGPIPE, nullptr, &before);
    auto server =
        scheme == LoopbackServer::Http ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    // A handler that was there before is put back. With the default action the signal stays
    // ignored, since a client that hangs up early would otherwise end the process.
    if (before.sa_handler != SIG_DFL) sigaction(SIGPIPE, &before, nullptr);
    return server;
}

void Write(const LoopbackServer::Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    if (!answer.cut) return response.set_content(answer.body, "text/plain");
    // Promises one byte more than is sent: for "abc" the length says 4, three bytes go out, and
    // returning false breaks off. The body is copied, because the provider runs after the handler
    // has returned.
    response.set_content_provider(answer.body.size() + 1, "text/plain",
                                  [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

}  // namespace

LoopbackServer::LoopbackServer(Scheme scheme) : server(MakeServer(scheme)) {
    // Keeps a proxy set on this machine from catching the requests.
    setenv("no_proxy", kHost, true);
    server->set_keep_alive_max_count(1);  // An idle connection would hold up stopping.
    server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Write(RecordAndWait({request.path, request.get_header_value("Content-Type"), request.body}),
              response);
    });
    // Binding comes before the thread starts, so the port is known and the address complete when
    // the constructor returns.
    const int port = server->bind_to_any_port(kHost);
    address = std::string(scheme == Http ? "http://" : "https://") + kHost + ":" + std::to_string(port);
    if (port < 0) {
        ADD_FAILURE() << "Cannot listen on " << kHost;
        // No thread has been started, and `Stop` then has nothing to do.
        return;
    }
    thread = std::thread([this] { server->listen_after_bind(); });
    // From here on a test can post or stop without racing the start of the thread.
    WaitUntil([this] { return server->is_running(); });
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::AnswerWith(Answer value) {
    const std::scoped_lock lock(mutex);
    answer = std::move(value);
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(mutex);
    // A count, not a flag: it frees the requests waiting now, and a later one waits for the next
    // release.
    ++releases;
    changed.notify_all();
}

std::vector<LoopbackServer::Post> LoopbackServer::Posts() {
    const std::scoped_lock lock(mutex);
    return posts;
}

void LoopbackServer::Stop() {
    // Makes a second call harmless, as when the destructor follows a test that has already stopped
    // the server.
    if (!thread.joinable()) return;
    {
        // Held requests must be woken first, or the join would wait for them without end. The lock
        // ends with this block, because they need the mutex to go on.
        const std::scoped_lock lock(mutex);
        stopped = true;
        changed.notify_all();
    }
    server->stop();
    thread.join();
}

LoopbackServer::Answer LoopbackServer::RecordAndWait(Post post) {
    std::unique_lock lock(mutex);
    posts.push_back(std::move(post));
    // The answer is copied when the post arrives, so a later `AnswerWith` does not change one that
    // is being held.
    const Answer given = answer;
    // `before` is taken under the same lock that recorded the post. A test that sees the post in
    // `Posts` can thus release it without the release being missed.
    changed.wait(lock, [&, before = releases] { return !given.held || releases != before || stopped; });
    return given;
}

void WaitUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        // A failed assertion leaves only this function, so the caller goes on after the 60
        // seconds.
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "It never happened";
        std::this_thread::sleep_for(200us);
    }
}

void RunUntil(harness::HeadlessEngine& game, const std::function<bool()>& done) {
    WaitUntil([&] {
        // A step comes before each look, so the game takes at least one even if the condition
        // already holds.
        game.Step(0);
        return done();
    });
}
