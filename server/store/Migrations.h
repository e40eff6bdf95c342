#pragma once

#include "server/store/ConnectionPool.h"
#include "server/store/GroupCommit.h"
#include "server/store/SqlDialect.h"

#include <cstdint>

namespace server {

// Brings the schema to the newest version, one transaction per version, recorded in
// schema_version. Versions are only ever appended: a released one is never edited.
void ApplyMigrations(ConnectionPool& pool, const SqlDialect& dialect, GroupCommit* writers);

std::int64_t LatestSchemaVersion();

} // namespace server
