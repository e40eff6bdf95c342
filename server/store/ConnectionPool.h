#pragma once

#include "server/store/SqlConnection.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace server {

// A bounded set of connections shared by the request threads. A lease gives one connection to one
// thread and hands it back when it ends; a connection found broken is dropped and a fresh one
// opened on the next demand, so a database restart heals without restarting the server.
class ConnectionPool {
public:
    using Connect = std::function<std::unique_ptr<SqlConnection>()>;

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection)
            : pool(&pool), connection(std::move(connection)) {}
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease();
        SqlConnection& operator*() const { return *connection; }
        SqlConnection* operator->() const { return connection.get(); }
        // Closes the connection instead of handing it back: its session state is unknown.
        void Discard();

    private:
        ConnectionPool* pool;
        std::unique_ptr<SqlConnection> connection;
    };

    ConnectionPool(Connect connect, std::size_t maxConnections,
                   std::chrono::milliseconds waitLimit = std::chrono::seconds(10));

    Lease Acquire();

private:
    void Release(std::unique_ptr<SqlConnection> connection);
    void Forget();

    Connect connect;
    std::size_t maxConnections;
    std::chrono::milliseconds waitLimit;
    std::mutex mutex;
    std::condition_variable available;
    std::vector<std::unique_ptr<SqlConnection>> idle;
    std::size_t open = 0;
};

} // namespace server
