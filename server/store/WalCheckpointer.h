#pragma once
// Copies SQLite's write-ahead log back into the database file from a thread of its own.
//
// Left to itself, SQLite checkpoints inside the COMMIT that fills the log past its limit: that
// writer copies about a thousand pages into the database file and syncs it while every caller of
// its batch (and every write queued behind it) waits. Here each commit only reports the size of
// the log; once it passes the limit this thread checkpoints on its own connection, in PASSIVE
// mode, beside the writer and the readers, after every commit that reports it.
//
// The log starts over only once every page in it has been copied, which a checkpoint beside a
// steady stream of writes never quite reaches (the log then grows without end): so when the log
// passes twice the limit, this thread stands aside and the committing connection copies what is
// left itself (the pages of the last commits, the rest having been copied here), and its next
// write starts the log over.

#include "server/store/SqlConnection.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace server {

class WalCheckpointer {
public:
    using Connect = std::function<std::unique_ptr<SqlConnection>()>;

    // pages: the log's size that starts a checkpoint (SQLite's own default is 1000).
    explicit WalCheckpointer(int pages = 1000);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Starts the thread, which opens its connection with connect.
    void Start(Connect connect);
    // Told after a commit how many pages the log holds; cheap, from the committing thread.
    // True when the committing connection should checkpoint now itself.
    bool Committed(int pages);

private:
    void Loop(Connect connect);

    const int limit;
    std::mutex mutex;
    std::condition_variable wake;
    bool due = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace server
