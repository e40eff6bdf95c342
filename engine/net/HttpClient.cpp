/*
 * Sends HTTP requests from a small pool of worker threads and brings the outcome back through the
 * dispatcher. Send queues a job, a worker takes it in Work, Perform makes the blocking call with a
 * client of its own, and Deliver posts the one matching callback. One mutex guards the queue, the
 * counters, the stop flag and the list of clients in use. Closing relies on two flags: "stopping"
 * ends the workers, and "alive" silences callbacks already posted.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

namespace engine {

namespace {

struct Target {
    std::string schemeHostPort; // "http://127.0.0.1:8080"
    std::string prefix;         // "" or "/game"
    std::string problem;        // why the URL cannot be used
};

// Splits the base URL into the part the HTTP library connects to and a path put before each
// request's own. A base ending in "/game/" gives the prefix "/game", so "/v1/events" is sent as
// "/game/v1/events". The scheme must be lower case, as the comparison is exact.
Target ParseBaseUrl(const std::string& url) {
    Target t;
    const auto scheme = url.find("://");
    if (scheme == std::string::npos ||
        (url.compare(0, scheme, "http") != 0 && url.compare(0, scheme, "https") != 0)) {
        t.problem = "the base URL must start with http:// or https://";
        return t;
    }
    // The search starts behind "://", whose slashes would otherwise match: with "https" the colon
    // is at 5 and the host begins at 8. Without a slash, substr takes the whole rest and the
    // prefix stays empty.
    const auto slash = url.find('/', scheme + 3);
    t.schemeHostPort = url.substr(0, slash);
    if (slash != std::string::npos) {
        t.prefix = url.substr(slash);
        while (!t.prefix.empty() && t.prefix.back() == '/') {
            t.prefix.pop_back();
        }
    }
    if (t.schemeHostPort.size() == scheme + 3) {
        t.problem = "the base URL has no host";
    }
    return t;
}

std::string WithoutQuery(const std::string& path) {
    // Query values may be private and this text ends up in error messages. Without a "?", find
    // gives npos and the whole path is kept.
    return path.substr(0, path.find('?'));
}

} // namespace

struct HttpClient::Shared {
    struct Job {
        HttpRequest request;
        ResponseCallback onResponse;
        ErrorCallback onError;
    };

    Target target;
    std::shared_ptr<Dispatcher> dispatcher;
    // Read by the callbacks on the main thread; cleared by the destructor (main thread too).
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::vector<httplib::Client*> inFlight;
    std::size_t busy = 0; // jobs taken from the queue and not yet delivered
    bool stopping = false;
    std::vector<std::thread> workers;
    int running = 0;
    std::condition_variable finished;

    // Moves the callbacks out of the job, which must not be delivered a second time. The posted
    // function owns all it needs, including a share of the flag, so it does not depend on Shared
    // still existing.
    void Deliver(Job& job, std::variant<HttpResponse, HttpError> outcome) {
        if (!dispatcher) {
            return;
        }
        dispatcher->Post([alive = alive, onResponse = std::move(job.onResponse),
                          onError = std::move(job.onError), outcome = std::move(outcome)] {
            if (!alive->load()) {
                return;
            }
            if (const auto* response = std::get_if<HttpResponse>(&outcome)) {
                if (onResponse) {
                    onResponse(*response);
                }
            } else if (onError) {
                onError(std::get<HttpError>(outcome));
            }
        });
    }

    std::variant<HttpResponse, HttpError> Perform(const HttpRequest& request) {
        httplib::Client client(target.schemeHostPort);
        if (!client.is_valid()) {
            return HttpError{.message = "the base URL " + target.schemeHostPort + " is not usable"};
        }
        {
            std::lock_guard lock(mutex);
            // Checked under the same lock that adds the client to the list. The destructor sets
            // the flag and walks the list under that lock too, so a request either sees the flag
            // here or has its client in the list.
            if (stopping) {
                return HttpError{.message = "the client was closed"};
            }
            inFlight.push_back(&client);
        }
        // Microseconds keep the fraction: a timeout of 1500 ms is passed on as 1,500,000 and not
        // cut to one second.
        const auto seconds = std::chrono::duration_cast<std::chrono::microseconds>(request.timeout);
        client.set_connection_timeout(seconds);
        client.set_read_timeout(seconds);
        client.set_write_timeout(seconds);
        client.set_keep_alive(false);

        httplib::Request req;
        req.method = request.method;
        req.path = target.prefix + request.path;
        for (const auto& [name, value] : request.headers) {
            req.headers.emplace(name, value);
        }
        if (request.body) {
            req.body = *request.body;
            req.headers.emplace("Content-Type", request.contentType);
        }
        httplib::Result result = client.send(req);
        {
            std::lock_guard lock(mutex);
            // The list holds plain pointers to local objects. This one must be gone before the
            // client is destroyed, or the destructor could call stop() on a dead object.
            std::erase(inFlight, &client);
        }
        // Only a missing answer ends up here; a 404 or 500 is a result and goes on as an
        // HttpResponse.
        if (!result) {
            return HttpError{.message = request.method + " " + WithoutQuery(request.path) + ": " +
                                        httplib::to_string(result.error())};
        }
        HttpResponse response{result->status, std::move(result->body), {}};
        for (const auto& [name, value] : result->headers) {
            response.headers.emplace_back(name, value);
        }
        return response;
    }

    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !queue.empty(); });
                // Stopping comes before the queue, so a closing client starts no further jobs.
                if (stopping) {
                    return;
                }
                job = std::move(queue.front());
                queue.pop_front();
                // Raised under the lock that shortens the queue, so pendingCount does not miss a
                // job on its way from one to the other.
                ++busy;
            }
            auto outcome = Perform(job.request);
            Deliver(job, std::move(outcome));
            std::lock_guard lock(mutex);
            --busy;
        }
    }
};

HttpClient::HttpClient(std::string baseUrl, std::shared_ptr<Dispatcher> dispatcher, int workers)
    : url(std::move(baseUrl)), shared(std::make_shared<Shared>()) {
    shared->target = ParseBaseUrl(url);
    if (!shared->target.problem.empty()) {
        LogWarning("HttpClient: " + shared->target.problem + " (got '" + url + "'); every request will fail");
    }
    if (!dispatcher && World::Current()) {
        dispatcher = World::Current()->sharedDispatcher();
    }
    if (!dispatcher) {
        LogWarning(
            "HttpClient: no dispatcher and no World; answers cannot reach the main thread and are dropped");
    }
    shared->dispatcher = std::move(dispatcher);
    // Zero or a negative number still gives one worker. The count is set before the threads start,
    // because each takes itself off it when it ends.
    shared->running = std::max(1, workers);
    for (int i = 0; i < shared->running; ++i) {
        // Each worker keeps the shared state alive, so one the destructor leaves behind (see
        // there) finishes safely on its own.
        shared->workers.emplace_back([s = shared] {
            s->Work();
            std::lock_guard lock(s->mutex);
            --s->running;
            s->finished.notify_all();
        });
    }
}

HttpClient::~HttpClient() {
    shared->alive->store(false);
    {
        std::lock_guard lock(shared->mutex);
        shared->stopping = true;
        shared->queue.clear();
        for (httplib::Client* c : shared->inFlight) {
            c->stop();
        }
    }
    shared->wake.notify_all();
    // A request still connecting cannot be aborted; rather than hold the frame loop (or the
    // game's exit) for its whole timeout, such workers are let go to finish by themselves.
    std::unique_lock lock(shared->mutex);
    // Waiting releases the mutex, which the workers need to count themselves out.
    const bool done =
        shared->finished.wait_for(lock, std::chrono::milliseconds(300), [&] { return shared->running == 0; });
    lock.unlock();
    for (auto& t : shared->workers) {
        // A std::thread destroyed while joinable terminates the program, so each is joined or
        // detached. If even one worker is late, all are detached.
        if (done) {
            t.join();
        } else {
            t.detach();
        }
    }
}

void HttpClient::Send(HttpRequest request, ResponseCallback onResponse, ErrorCallback onError) {
    Shared::Job job{std::move(request), std::move(onResponse), std::move(onError)};
    // Goes through the dispatcher like other failures, so onError is not called from inside Send.
    // Such a request is not queued and does not show in pendingCount.
    if (!shared->target.problem.empty()) {
        shared->Deliver(job, HttpError{.message = shared->target.problem});
        return;
    }
    {
        std::lock_guard lock(shared->mutex);
        shared->queue.push_back(std::move(job));
    }
    shared->wake.notify_one();
}

std::size_t HttpClient::pendingCount() const {
    std::lock_guard lock(shared->mutex);
    return shared->queue.size() + shared->busy;
}

} // namespace engine
