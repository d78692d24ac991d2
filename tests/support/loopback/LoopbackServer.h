#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "harness/HeadlessEngine.h"

namespace httplib {
class Server;
}

/// A real HTTP server on 127.0.0.1, which records the posts that it gets and answers as it is told.
class LoopbackServer {
public:
    enum Scheme { Http, SelfSignedHttps };

    struct Post {
        std::string path;
        std::string contentType;
        std::string body;
    };

    struct Answer {
        std::string body{};
        int status = 200;
        bool cut = false;   ///< Promise more than the body, then hang up.
        bool held = false;  ///< Stay silent until `Release`.
    };

    explicit LoopbackServer(Scheme scheme = Http);
    ~LoopbackServer();

    /// Scheme, host and port.
    const std::string& Address() const { return address; }
    /// For the posts that arrive from now on.
    void AnswerWith(Answer value);
    /// Lets the answers go that are held at this moment.
    void Release();
    std::vector<Post> Posts();
    /// From here on, connections are refused.
    void Stop();

private:
    Answer RecordAndWait(Post post);

    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread thread;

    std::mutex mutex;  ///< Guards all that follows.
    std::condition_variable changed;
    Answer answer;
    std::vector<Post> posts;
    int releases = 0;
    bool stopped = false;
};

/// Asks again and again until `done` holds. Fails the test if it never does.
void WaitUntil(const std::function<bool()>& done);
/// The same, with a frame that takes no game time before each asking.
void RunUntil(harness::HeadlessEngine& game, const std::function<bool()>& done);
