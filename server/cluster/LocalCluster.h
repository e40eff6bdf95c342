#pragma once
// scripts/cluster as a child process, for the fault tests and the cluster benchmark: PostgreSQL,
// PgBouncer, N halvane-server instances and HAProxy on loopback, stopped when this object goes.
//
//   LocalCluster cluster({script, serverBinary, contentDir, 2});
//   if (!cluster.Ready()) skip or fail with cluster.WhyNot();
//   httplib::Client client("127.0.0.1", cluster.FrontPort());
//   kill(cluster.InstancePids()[0], SIGKILL);
//   cluster.StopPostgres(); cluster.StartPostgres();

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

struct LocalClusterOptions {
    std::string script;       // scripts/cluster
    std::string serverBinary; // the halvane-server to run
    std::string contentDir;
    int instances = 2;
    std::chrono::seconds startLimit{120};
};

class LocalCluster {
public:
    explicit LocalCluster(LocalClusterOptions options);
    ~LocalCluster();
    LocalCluster(const LocalCluster&) = delete;
    LocalCluster& operator=(const LocalCluster&) = delete;

    bool Ready() const { return ready; }
    // The script said PostgreSQL, PgBouncer or HAProxy is not installed here.
    bool Unavailable() const { return unavailable; }
    const std::string& WhyNot() const { return whyNot; }

    int FrontPort() const { return frontPort; }
    // The database on its unix socket, without PgBouncer: for checks from outside the instances.
    const std::string& DatabaseUrl() const { return databaseUrl; }
    const std::vector<pid_t>& InstancePids() const { return instancePids; }
    const std::vector<int>& InstancePorts() const { return instancePorts; }

    // Fault drills: a fast shutdown of PostgreSQL, and starting it again.
    bool StopPostgres() { return RunScript("stop-postgres"); }
    bool StartPostgres() { return RunScript("start-postgres"); }

    // Everything the script printed so far.
    std::string Output();

private:
    bool RunScript(const std::string& command);
    void ReadLine(const std::string& line);

    LocalClusterOptions options;
    pid_t pid = -1;
    bool ready = false, unavailable = false;
    std::string whyNot, dir, databaseUrl;
    int frontPort = 0;
    std::vector<pid_t> instancePids;
    std::vector<int> instancePorts;
    std::mutex outputMutex;
    std::string output;
    std::atomic<bool> stopDraining{false};
    std::thread drain;
};

} // namespace server
