#pragma once

#include <string>
#include <vector>

// The game's call mix through HAProxy on a local cluster (scripts/cluster: durable PostgreSQL,
// PgBouncer, N instances) for each instance count, as one table.
void RunClusterTable(const std::vector<int>& instanceCounts, int clients, double seconds,
                     const std::string& content);
