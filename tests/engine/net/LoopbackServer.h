#pragma once

#include "support/FramePump.h"

#include <httplib.h>

#include <chrono>
#include <thread>

// A cpp-httplib server on 127.0.0.1 and a free port, listening on its own thread for the test's
// lifetime. Routes are added to `server` before Start().
class LoopbackServer {
public:
    ~LoopbackServer() { Stop(); }

    void Start() {
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        (void)support::PumpUntil([this] { return server.is_running(); },
                                 [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    }
    void Stop() {
        server.stop();
        if (thread.joinable()) {
            thread.join();
        }
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }

    httplib::Server server;
    int port = 0;

private:
    std::thread thread;
};
