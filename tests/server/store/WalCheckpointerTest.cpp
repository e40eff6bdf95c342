// A failed checkpoint (a broken connection) is tried again on a fresh connection when the next
// commit reports the log past its limit.

#include "server/store/WalCheckpointer.h"
#include "server/store/StoreError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace server {
namespace {

// Counts the checkpoints asked of it; the first `failures` of them fail.
struct Checkpoints {
    // Guards the counters, which the test and the checkpointer's thread both use.
    std::mutex mutex;
    std::condition_variable changed;
    int asked = 0;
    int connections = 0;
    int failures = 0;

    // Counts from the start, so a checkpoint made before the call is enough. Returns false after
    // ten seconds.
    bool WaitFor(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return asked >= count; });
    }
};

class FakeConnection : public SqlConnection {
public:
    explicit FakeConnection(Checkpoints& seen) : seen(seen) {}
    SqlResult Execute(std::string_view sql, const std::vector<SqlParam>&) override {
        EXPECT_EQ(sql, "PRAGMA wal_checkpoint(PASSIVE)");
        std::lock_guard lock(seen.mutex);
        // Compared before counting: with one failure set, the first call (0 < 1) fails and the
        // second (1 < 1) succeeds.
        const bool fail = seen.asked < seen.failures;
        ++seen.asked;
        seen.changed.notify_all();
        if (fail) {
            // From now on the connection reports itself broken, which is the checkpointer's cue to
            // open another.
            healthy = false;
            throw StoreError("disk I/O error");
        }
        return {};
    }
    void ExecuteScript(const std::string&) override {}
    bool Healthy() override { return healthy; }

private:
    Checkpoints& seen;
    bool healthy = true;
};

TEST(WalCheckpointer, AFailedCheckpointIsTriedAgainOnAFreshConnection) {
    // Declared before the checkpointer, so it outlives the connections that refer to it.
    Checkpoints seen;
    seen.failures = 1;
    WalCheckpointer checkpointer(100);
    checkpointer.Start([&] {
        std::lock_guard lock(seen.mutex);
        ++seen.connections;
        return std::make_unique<FakeConnection>(seen);
    });
    EXPECT_FALSE(checkpointer.Committed(100)) << "left to the checkpointer's thread"; // fails
    ASSERT_TRUE(seen.WaitFor(1));
    // With a limit of 100, a log of 150 is still below twice the limit and goes to the thread; 250
    // is beyond 200.
    EXPECT_FALSE(checkpointer.Committed(150));
    ASSERT_TRUE(seen.WaitFor(2));
    EXPECT_TRUE(checkpointer.Committed(250)) << "past twice the limit the committer catches up";
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.connections, 2) << "the failed connection is replaced";
}

} // namespace
} // namespace server
